"""Process equipment: pipes, valves, fans, motors and pumps.

Pipes have one state in the colours of svg.PIPES and reach the picture's edges
at the middle, so that pieces placed side by side join. Valves have state 1
closed and state 2 open; fans, motors and pumps state 1 stopped and state 2
running (fans: states 2 to 4 are turning frames). Their colour variants are
the colour pairs of svg.STATE_SCHEMES."""
import math

from group import make_group
from svg import (DETAIL, OUTLINE, PIPES, STATE_SCHEMES, Picture, arc_path, circle, dark, ellipse, light, line,
                 mirror, path, polygon, polyline, rect, rotate)

STEEL = '#b8bec6'
PIPE_TOP, PIPE_BOTTOM = 32, 68


def _scheme_colour(state, scheme):
    return scheme[0] if state == 1 else scheme[1]


def _in_state_colour(shape, mirrored=False):
    """A drawing whose shape(p, colour) takes the colour of its state, facing
    right or, mirrored, left."""
    def draw(state, scheme):
        p = Picture()
        body = shape(p, _scheme_colour(state, scheme))
        p.add(mirror(body) if mirrored else body)
        return p.text()
    return draw


# --- pipes ---------------------------------------------------------------

def _fill(p, colour, vertical, start=0, end=100, top=PIPE_TOP, bottom=PIPE_BOTTOM):
    """The body of a straight pipe from start to end, without its outline."""
    if vertical:
        return rect(top, start, bottom - top, end - start, p.cylinder(colour, True, top, 0, bottom, 0, user=True),
                    None)
    return rect(start, top, end - start, bottom - top, p.cylinder(colour, False, 0, top, 0, bottom, user=True), None)


def _edges(*segments):
    return ''.join(line(*segment) for segment in segments)


def _run(p, colour, vertical, start=0, end=100, top=PIPE_TOP, bottom=PIPE_BOTTOM):
    """A straight pipe from start to end across the picture."""
    if vertical:
        return _fill(p, colour, True, start, end, top, bottom) + _edges((top, start, top, end),
                                                                        (bottom, start, bottom, end))
    return _fill(p, colour, False, start, end, top, bottom) + _edges((start, top, end, top),
                                                                     (start, bottom, end, bottom))


def _elbow(p, colour):
    """An elbow joining the right and the bottom edge; rotated for the others."""
    r0, r1 = 100 - PIPE_BOTTOM, 100 - PIPE_TOP
    k = r0 / r1
    # the same shading as the straight pieces, bent round the corner
    fill = p.radial([(k, dark(colour, 0.4)), ((1 + k) / 2, light(colour, 0.45)), (1, dark(colour, 0.4))], 100, 100,
                    r1, user=True)
    return (path('M100 %dA%d %d 0 0 0 %d 100H%dA%d %d 0 0 1 100 %dz' % (PIPE_TOP, r1, r1, PIPE_TOP, PIPE_BOTTOM, r0,
                                                                         r0, PIPE_BOTTOM), fill, None)
            + path(arc_path(100, 100, r1, 180, 270)) + path(arc_path(100, 100, r0, 180, 270)))


def _tee(p, colour):
    """A run from left to right with a branch down; rotated for the others."""
    t, b = PIPE_TOP, PIPE_BOTTOM
    return (_fill(p, colour, True, b, 100) + _fill(p, colour, False)
            + _edges((0, t, 100, t), (0, b, t, b), (b, b, 100, b), (t, b, t, 100), (b, b, b, 100)))


def _cross(p, colour):
    t, b = PIPE_TOP, PIPE_BOTTOM
    return (_fill(p, colour, True) + _fill(p, colour, False)
            + _edges((0, t, t, t), (b, t, 100, t), (0, b, t, b), (b, b, 100, b),
                     (t, 0, t, t), (b, 0, b, t), (t, b, t, 100), (b, b, b, 100)))


def _flanged(p, colour, vertical):
    flanges = (rect(8, 24, 8, 52, p.metal(colour, vertical=False), OUTLINE, DETAIL, rx=1)
               + rect(84, 24, 8, 52, p.metal(colour, vertical=False), OUTLINE, DETAIL, rx=1))
    return _run(p, colour, vertical) + (rotate(flanges, 90) if vertical else flanges)


def _reducer(p, colour):
    fill = p.cylinder(colour, False, 0, PIPE_TOP, 0, PIPE_BOTTOM, user=True)
    return (_run(p, colour, False, 0, 40) + _run(p, colour, False, 60, 100, 38, 62)
            + polygon([(40, PIPE_TOP), (60, 38), (60, 62), (40, PIPE_BOTTOM)], fill, None)
            + _edges((40, PIPE_TOP, 60, 38), (40, PIPE_BOTTOM, 60, 62)))


def _cap(p, colour):
    fill = p.cylinder(colour, False, 0, PIPE_TOP, 0, PIPE_BOTTOM, user=True)
    outline = 'M0 %dH70a12 18 0 0 1 0 %dH0' % (PIPE_TOP, PIPE_BOTTOM - PIPE_TOP)
    return path(outline, fill, None) + path(outline)


def pipe(shape, angle=0):
    """The drawing of one pipe piece, turned by angle degrees."""
    def draw(_state, colour):
        p = Picture()
        p.add(rotate(shape(p, colour), angle))
        return p.text()
    return draw


def pipes():
    def straight(vertical):
        return lambda p, colour: _run(p, colour, vertical)

    def flanged(vertical):
        return lambda p, colour: _flanged(p, colour, vertical)

    pieces = ([pipe(straight(False)), pipe(straight(True))] + [pipe(_elbow, a) for a in (0, 90, 180, 270)]
              + [pipe(_tee, a) for a in (0, 90, 180, 270)]
              + [pipe(_cross), pipe(flanged(False)), pipe(flanged(True)), pipe(_reducer), pipe(_cap)])
    return [make_group(draw, (1,), PIPES, bitmap=i < 6) for i, draw in enumerate(pieces)]


# --- valves --------------------------------------------------------------

def _bowtie(fill, cx=50, cy=55, half=30, height=18):
    return (polygon([(cx - half, cy - height), (cx - half, cy + height), (cx, cy)], fill)
            + polygon([(cx + half, cy - height), (cx + half, cy + height), (cx, cy)], fill))


def _stubs(cy=55):
    return line(2, cy, 20, cy, OUTLINE, 3) + line(80, cy, 98, cy, OUTLINE, 3)


def gate_valve(state, scheme):
    fill = _scheme_colour(state, scheme)
    p = Picture()
    p.add(_stubs(), _bowtie(fill), line(50, 55, 50, 24), rect(34, 18, 32, 7, fill, OUTLINE, DETAIL, rx=3))
    return p.text()


def gate_valve_vertical(state, scheme):
    fill = _scheme_colour(state, scheme)
    p = Picture()
    # the horizontal valve turned, its handwheel to the right
    p.add(rotate(_stubs(50) + _bowtie(fill, 50, 50) + line(50, 50, 50, 24) + rect(34, 18, 32, 7, fill, OUTLINE,
                                                                                    DETAIL, rx=3), 90))
    return p.text()


def ball_valve(state, scheme):
    fill = _scheme_colour(state, scheme)
    p = Picture()
    handle = 0 if state == 2 else 90
    p.add(_stubs(), _bowtie(fill), circle(50, 55, 9, '#ffffff', OUTLINE, DETAIL), line(50, 46, 50, 28),
          rotate(rect(48, 18, 34, 8, fill, OUTLINE, DETAIL, rx=3), -handle, 50, 22))
    return p.text()


def butterfly_valve(state, scheme):
    fill = _scheme_colour(state, scheme)
    p = Picture()
    open_ = state == 2
    p.add(rect(2, 40, 96, 30, p.cylinder(STEEL, False), OUTLINE),
          rect(30, 32, 10, 46, p.metal(STEEL, vertical=False), OUTLINE, DETAIL),
          rect(60, 32, 10, 46, p.metal(STEEL, vertical=False), OUTLINE, DETAIL),
          rect(40, 36, 20, 38, '#ffffff', OUTLINE, DETAIL))
    if open_:
        p.add(rect(41, 53, 18, 4, fill, OUTLINE, DETAIL, rx=2))
    else:
        p.add(ellipse(50, 55, 5, 17, fill, OUTLINE, DETAIL))
    p.add(line(50, 32, 50, 16), rect(36, 10, 28, 8, fill, OUTLINE, DETAIL, rx=3))
    return p.text()


def solenoid_valve(state, scheme):
    fill = _scheme_colour(state, scheme)
    p = Picture()
    p.add(_stubs(62), _bowtie(fill, cy=62, height=16), line(50, 62, 50, 36),
          rect(34, 8, 32, 28, '#ffffff', OUTLINE),
          polyline([(38, 22), (42, 14), (46, 30), (50, 14), (54, 30), (58, 14), (62, 22)], OUTLINE, DETAIL))
    return p.text()


def _m_letter(cx, cy, size, colour=OUTLINE, width=2.6):
    s = size
    return polyline([(cx - s, cy + s), (cx - s, cy - s), (cx, cy + s * 0.2), (cx + s, cy - s), (cx + s, cy + s)],
                    colour, width)


def motor_valve(state, scheme):
    fill = _scheme_colour(state, scheme)
    p = Picture()
    p.add(_stubs(64), _bowtie(fill, cy=64, height=16), line(50, 64, 50, 40), circle(50, 24, 16, '#ffffff', OUTLINE),
          _m_letter(50, 24, 7))
    return p.text()


def diaphragm_valve(state, scheme):
    fill = _scheme_colour(state, scheme)
    p = Picture()
    p.add(_stubs(64), _bowtie(fill, cy=64, height=16), line(50, 64, 50, 34),
          path('M24 34a26 24 0 0 1 52 0z', '#ffffff', OUTLINE))
    return p.text()


def check_valve(state, scheme):
    fill = _scheme_colour(state, scheme)
    p = Picture()
    p.add(_stubs(), rect(20, 33, 60, 44, '#ffffff', OUTLINE, DETAIL, rx=4),
          polygon([(30, 40), (30, 70), (62, 55)], fill), line(68, 38, 68, 72, OUTLINE, 3.5))
    return p.text()


def three_way_valve(state, scheme):
    fill = _scheme_colour(state, scheme)
    p = Picture()
    p.add(line(2, 42, 20, 42, OUTLINE, 3), line(80, 42, 98, 42, OUTLINE, 3), line(50, 80, 50, 98, OUTLINE, 3),
          _bowtie(fill, cy=42, height=16), polygon([(34, 80), (66, 80), (50, 42)], fill),
          line(50, 42, 50, 14), rect(36, 8, 28, 7, fill, OUTLINE, DETAIL, rx=3))
    return p.text()


def angle_valve(state, scheme):
    fill = _scheme_colour(state, scheme)
    p = Picture()
    p.add(line(2, 58, 20, 58, OUTLINE, 3), line(52, 90, 52, 98, OUTLINE, 3),
          polygon([(20, 42), (20, 74), (52, 58)], fill), polygon([(36, 90), (68, 90), (52, 58)], fill),
          line(52, 58, 52, 24), rect(38, 18, 28, 7, fill, OUTLINE, DETAIL, rx=3))
    return p.text()


def handwheel_valve(state, scheme):
    """A gate valve body with a rising stem: the stem is up when open."""
    fill = _scheme_colour(state, scheme)
    open_ = state == 2
    p = Picture()
    stem_top = 8 if open_ else 18
    p.add(rect(2, 64, 96, 22, p.cylinder(STEEL, False), OUTLINE),
          rect(14, 58, 8, 34, p.metal(STEEL, vertical=False), OUTLINE, DETAIL),
          rect(78, 58, 8, 34, p.metal(STEEL, vertical=False), OUTLINE, DETAIL),
          ellipse(50, 75, 24, 20, p.cylinder(STEEL, True), OUTLINE),
          rect(42, 34, 16, 24, p.metal(STEEL, vertical=False), OUTLINE, DETAIL),
          rect(47, stem_top, 6, 34 - stem_top, p.metal('#d5dae0', vertical=False), OUTLINE, DETAIL),
          ellipse(50, stem_top + 12, 30, 6, None, OUTLINE, 6), ellipse(50, stem_top + 12, 30, 6, None, fill, 3.5))
    return p.text()


def lever_ball_valve(state, scheme):
    fill = _scheme_colour(state, scheme)
    p = Picture()
    lever = rect(50, 30, 44, 8, fill, OUTLINE, DETAIL, rx=3)
    p.add(rect(2, 58, 96, 24, p.cylinder(STEEL, False), OUTLINE),
          rect(12, 52, 8, 36, p.metal(STEEL, vertical=False), OUTLINE, DETAIL),
          rect(80, 52, 8, 36, p.metal(STEEL, vertical=False), OUTLINE, DETAIL),
          circle(50, 70, 22, p.radial([(0, '#eef0f3'), (1, '#8f979f')], fx=0.4, fy=0.35), OUTLINE),
          rect(45, 36, 10, 14, p.metal(STEEL, vertical=False), OUTLINE, DETAIL),
          lever if state == 2 else rotate(lever, -70, 50, 34), circle(50, 34, 5, '#4a5058', OUTLINE, DETAIL))
    return p.text()


def valves():
    drawings = [gate_valve, gate_valve_vertical, ball_valve, butterfly_valve, solenoid_valve, motor_valve,
                diaphragm_valve, check_valve, three_way_valve, handwheel_valve, angle_valve, lever_ball_valve]
    bitmaps = (gate_valve, ball_valve, butterfly_valve, handwheel_valve)
    return [make_group(draw, (1, 2), STATE_SCHEMES, bitmap=draw in bitmaps) for draw in drawings]


# --- fans ----------------------------------------------------------------

def _blade(cx, cy, r):
    """One curved blade from the hub outwards, pointing up."""
    return ('M%s %sC%s %s %s %s %s %sC%s %s %s %s %s %sz'
            % (cx - r * 0.12, cy - r * 0.2, cx - r * 0.35, cy - r * 0.55, cx - r * 0.2, cy - r * 0.95, cx + r * 0.15,
               cy - r * 0.95, cx + r * 0.45, cy - r * 0.9, cx + r * 0.35, cy - r * 0.45, cx + r * 0.14, cy - r * 0.18))


def _rotor(p, colour, count, r, offset, cx=50, cy=50):
    fill = p.linear([(0, light(colour, 0.35)), (1, dark(colour, 0.2))])
    blades = ''.join(rotate(path(_blade(cx, cy, r), fill, OUTLINE, DETAIL), offset + i * 360 / count, cx, cy)
                     for i in range(count))
    return blades + circle(cx, cy, r * 0.22, p.dome('#6b7179'), OUTLINE, DETAIL)


def _frame_angle(state, count):
    return 0 if state == 1 else (state - 2) * 360 / count / 3


def _motion(state, cx=50, cy=50, r=44):
    if state == 1:
        return ''
    return (path(arc_path(cx, cy, r, -80, -20), None, '#ffffff', 2.5, ' stroke-opacity="0.8"')
            + path(arc_path(cx, cy, r, 100, 160), None, '#ffffff', 2.5, ' stroke-opacity="0.8"'))


def axial_fan(state, scheme):
    colour = _scheme_colour(state, scheme)
    p = Picture()
    p.add(circle(50, 50, 47, p.metal('#8d949c'), OUTLINE), circle(50, 50, 40, '#2b2f36', OUTLINE, DETAIL),
          _rotor(p, colour, 3, 38, _frame_angle(state, 3)), _motion(state, r=35))
    return p.text()


def frame_fan(state, scheme):
    colour = _scheme_colour(state, scheme)
    p = Picture()
    p.add(rect(3, 3, 94, 94, p.metal('#5a6068'), OUTLINE, rx=8), circle(50, 50, 43, '#1f2328', OUTLINE, DETAIL))
    for x, y in ((12, 12), (88, 12), (12, 88), (88, 88)):
        p.add(circle(x, y, 4, '#1f2328', OUTLINE, DETAIL))
    p.add(_rotor(p, colour, 5, 41, _frame_angle(state, 5)))
    return p.text()


def blower(state, scheme):
    colour = _scheme_colour(state, scheme)
    p = Picture()
    p.add(path('M50 8H96V34H84A40 40 0 1 1 50 8z', p.metal(STEEL), OUTLINE),
          rect(18, 84, 64, 12, '#4a5058', OUTLINE, DETAIL, rx=2),
          circle(50, 50, 30, '#2b2f36', OUTLINE, DETAIL), _rotor(p, colour, 6, 28, _frame_angle(state, 6)))
    return p.text()


def grille_fan(state, scheme):
    colour = _scheme_colour(state, scheme)
    p = Picture()
    p.add(circle(50, 50, 47, '#e3e6ea', OUTLINE), _rotor(p, colour, 3, 42, _frame_angle(state, 3)))
    for r in (44, 34, 24):
        p.add(circle(50, 50, r, None, '#5a6068', 1.3))
    for a in range(0, 180, 30):
        p.add(rotate(line(50, 6, 50, 94, '#5a6068', 1.1), a))
    p.add(circle(50, 50, 8, p.dome('#9aa1a9'), OUTLINE, DETAIL))
    return p.text()


def fan_symbol(state, scheme):
    colour = _scheme_colour(state, scheme)
    p = Picture()
    wings = polygon([(50, 50), (30, 16), (70, 16)], colour, OUTLINE, DETAIL) + polygon(
        [(50, 50), (30, 84), (70, 84)], colour, OUTLINE, DETAIL)
    p.add(circle(50, 50, 44, '#ffffff', OUTLINE, 2.6), rotate(wings, _frame_angle(state, 2)),
          circle(50, 50, 5, OUTLINE, None))
    return p.text()


def impeller(state, scheme):
    colour = _scheme_colour(state, scheme)
    p = Picture()
    p.add(_rotor(p, colour, 5, 46, _frame_angle(state, 5)), _motion(state, r=47))
    return p.text()


def ceiling_fan(state, scheme):
    colour = _scheme_colour(state, scheme)
    p = Picture()
    blades = ''.join(rotate(rect(45, 4, 10, 42, p.linear([(0, light(colour, 0.3)), (1, dark(colour, 0.2))], x2=1,
                                                              y2=0), OUTLINE, DETAIL, rx=5),
                            _frame_angle(state, 3) + i * 120) for i in range(3))
    p.add(blades, circle(50, 50, 11, p.dome('#6b7179'), OUTLINE), _motion(state, r=47))
    return p.text()


def box_fan(state, scheme):
    colour = _scheme_colour(state, scheme)
    p = Picture()
    p.add(rect(3, 3, 94, 94, p.metal(STEEL), OUTLINE, rx=4), circle(50, 50, 40, '#2b2f36', OUTLINE, DETAIL),
          _rotor(p, colour, 4, 38, _frame_angle(state, 4)), _motion(state, r=36))
    return p.text()


def fans():
    schemes = STATE_SCHEMES[:2]
    drawings = [axial_fan, frame_fan, blower, grille_fan, fan_symbol, impeller, ceiling_fan, box_fan]
    return [make_group(draw, (1, 2, 3, 4), schemes, bitmap=i < 2) for i, draw in enumerate(drawings)]


# --- motors --------------------------------------------------------------

def _motor_side(p, colour):
    body = p.cylinder(colour, False)
    fins = ''.join(line(x, 30, x, 72, dark(colour, 0.35), DETAIL) for x in range(34, 74, 6))
    return (rect(12, 84, 72, 6, '#4a5058', OUTLINE, DETAIL, rx=1)
            + rect(22, 74, 12, 12, '#4a5058', OUTLINE, DETAIL) + rect(62, 74, 12, 12, '#4a5058', OUTLINE, DETAIL)
            + rect(40, 16, 20, 12, p.metal(colour), OUTLINE, DETAIL, rx=1)
            + rect(4, 30, 16, 46, p.cylinder('#5a6068', False), OUTLINE, rx=5)
            + rect(18, 26, 62, 50, body, OUTLINE, rx=4) + fins
            + rect(80, 34, 8, 34, p.cylinder(colour, False), OUTLINE, DETAIL)
            + rect(88, 46, 10, 10, p.metal('#d5dae0'), OUTLINE, DETAIL))


def front_motor(state, scheme):
    colour = _scheme_colour(state, scheme)
    p = Picture()
    fins = ''.join(rotate(rect(47, 3, 6, 12, dark(colour, 0.2), OUTLINE, DETAIL, rx=1), a) for a in range(0, 360, 30))
    p.add(fins, circle(50, 50, 38, p.dome(colour), OUTLINE), circle(50, 50, 16, p.metal('#8d949c'), OUTLINE, DETAIL),
          circle(50, 50, 6, p.metal('#d5dae0'), OUTLINE, DETAIL), _motion(state, r=26))
    return p.text()


def motor_symbol(state, scheme):
    colour = _scheme_colour(state, scheme)
    p = Picture()
    p.add(circle(50, 50, 42, colour, OUTLINE, 2.6), _m_letter(50, 50, 16, OUTLINE, 4))
    return p.text()


def dc_motor_symbol(state, scheme):
    colour = _scheme_colour(state, scheme)
    p = Picture()
    p.add(circle(50, 50, 42, colour, OUTLINE, 2.6), _m_letter(50, 42, 13, OUTLINE, 3.6),
          line(36, 66, 64, 66, OUTLINE, 3), line(36, 73, 42, 73, OUTLINE, 3), line(47, 73, 53, 73, OUTLINE, 3),
          line(58, 73, 64, 73, OUTLINE, 3))
    return p.text()


def gear_motor(state, scheme):
    colour = _scheme_colour(state, scheme)
    p = Picture()
    p.add(rect(4, 20, 12, 34, p.cylinder('#5a6068', False), OUTLINE, rx=4),
          rect(14, 16, 44, 42, p.cylinder(colour, False), OUTLINE, rx=4),
          rect(56, 12, 36, 56, p.metal('#8d949c', vertical=False), OUTLINE, rx=3),
          rect(66, 68, 16, 14, p.metal('#8d949c', vertical=False), OUTLINE, DETAIL),
          rect(70, 82, 8, 14, p.metal('#d5dae0', vertical=False), OUTLINE, DETAIL),
          rect(26, 8, 16, 8, p.metal(colour), OUTLINE, DETAIL, rx=1))
    return p.text()


def servo_motor(state, scheme):
    colour = _scheme_colour(state, scheme)
    p = Picture()
    p.add(rect(6, 24, 58, 50, p.cylinder('#3a3f46', False), OUTLINE, rx=3),
          rect(10, 28, 50, 6, colour, None), rect(64, 18, 14, 62, p.metal('#8d949c', vertical=False), OUTLINE),
          rect(78, 42, 18, 14, p.metal('#d5dae0'), OUTLINE, DETAIL),
          rect(20, 10, 18, 14, '#4a5058', OUTLINE, DETAIL, rx=2), circle(29, 17, 4, colour, OUTLINE, DETAIL))
    return p.text()


def stepper_motor(state, scheme):
    colour = _scheme_colour(state, scheme)
    p = Picture()
    p.add(rect(10, 14, 70, 70, p.metal('#9aa1a9'), OUTLINE, rx=6), rect(10, 34, 70, 30, colour, OUTLINE, DETAIL),
          line(10, 40, 80, 40, dark(colour, 0.3), DETAIL), line(10, 58, 80, 58, dark(colour, 0.3), DETAIL),
          rect(80, 44, 16, 10, p.metal('#d5dae0'), OUTLINE, DETAIL))
    for x, y in ((18, 22), (72, 22), (18, 76), (72, 76)):
        p.add(circle(x, y, 3.5, '#4a5058', OUTLINE, DETAIL))
    return p.text()


side_motor = _in_state_colour(_motor_side)
side_motor_left = _in_state_colour(_motor_side, mirrored=True)


def motors():
    drawings = [side_motor, front_motor, motor_symbol, gear_motor, servo_motor, side_motor_left, dc_motor_symbol,
                stepper_motor]
    return [make_group(draw, (1, 2), STATE_SCHEMES, bitmap=i < 3) for i, draw in enumerate(drawings)]


# --- pumps ---------------------------------------------------------------

def _pump_symbol(p, colour):
    """A centrifugal pump: a round casing, the outlet leaving at the top."""
    return (polygon([(26, 92), (74, 92), (64, 72), (36, 72)], '#9aa1a9', OUTLINE, DETAIL)
            + path('M50 16H96V38H84', p.cylinder(colour, False), OUTLINE) + circle(50, 50, 36, colour, OUTLINE, 2.6)
            + path('M50 16H90', None, OUTLINE, 2.6)
            + polygon([(38, 36), (38, 64), (66, 50)], '#ffffff', OUTLINE, DETAIL))


pump_symbol = _in_state_colour(_pump_symbol)
pump_symbol_left = _in_state_colour(_pump_symbol, mirrored=True)


def pump_unit(state, scheme):
    colour = _scheme_colour(state, scheme)
    p = Picture()
    p.add(rect(4, 82, 92, 8, '#4a5058', OUTLINE, DETAIL, rx=1),
          rect(46, 34, 48, 40, p.cylinder(colour, False), OUTLINE, rx=4),
          rect(38, 44, 10, 22, p.metal('#8d949c'), OUTLINE, DETAIL),
          rect(16, 6, 16, 20, p.cylinder(STEEL, True), OUTLINE, DETAIL),
          circle(26, 54, 24, p.dome(STEEL), OUTLINE), circle(26, 54, 8, p.metal('#8d949c'), OUTLINE, DETAIL),
          rect(16, 72, 22, 12, '#6b7179', OUTLINE, DETAIL), rect(56, 74, 30, 10, '#6b7179', OUTLINE, DETAIL))
    return p.text()


def submersible_pump(state, scheme):
    colour = _scheme_colour(state, scheme)
    p = Picture()
    p.add(path('M62 10C80 10 84 22 84 40', None, OUTLINE, 2.4),
          rect(32, 8, 36, 16, p.cylinder(STEEL, True), OUTLINE, rx=3),
          rect(30, 24, 40, 48, p.cylinder(colour, True), OUTLINE, rx=4),
          rect(34, 72, 32, 14, p.metal('#8d949c', vertical=False), OUTLINE, DETAIL))
    for x in (38, 46, 54, 62):
        p.add(rect(x - 1.5, 75, 3, 8, '#2b2f36', None))
    p.add(rect(28, 86, 44, 8, '#4a5058', OUTLINE, DETAIL, rx=2))
    return p.text()


def gear_pump(state, scheme):
    colour = _scheme_colour(state, scheme)
    p = Picture()
    p.add(line(2, 50, 14, 50, OUTLINE, 3), line(86, 50, 98, 50, OUTLINE, 3), circle(50, 50, 36, colour, OUTLINE, 2.6),
          circle(50, 36, 11, '#ffffff', OUTLINE, DETAIL), circle(50, 64, 11, '#ffffff', OUTLINE, DETAIL),
          circle(50, 36, 2.5, OUTLINE, None), circle(50, 64, 2.5, OUTLINE, None))
    return p.text()


def dosing_pump(state, scheme):
    colour = _scheme_colour(state, scheme)
    p = Picture()
    p.add(line(2, 74, 22, 74, OUTLINE, 3), line(78, 74, 98, 74, OUTLINE, 3),
          rect(22, 58, 56, 32, colour, OUTLINE, 2.6, rx=3), polygon([(34, 66), (34, 82), (48, 74)], '#ffffff',
                                                                      OUTLINE, DETAIL),
          polygon([(52, 66), (52, 82), (66, 74)], '#ffffff', OUTLINE, DETAIL),
          line(50, 58, 50, 36), circle(50, 22, 15, '#ffffff', OUTLINE), _m_letter(50, 22, 7))
    return p.text()


def vacuum_pump(state, scheme):
    colour = _scheme_colour(state, scheme)
    p = Picture()
    p.add(line(2, 50, 14, 50, OUTLINE, 3), line(86, 50, 98, 50, OUTLINE, 3), circle(50, 50, 36, colour, OUTLINE, 2.6),
          polygon([(24, 34), (24, 66), (76, 50)], None, OUTLINE, DETAIL), line(24, 34, 76, 50), line(24, 66, 76, 50))
    return p.text()


def inline_pump(state, scheme):
    colour = _scheme_colour(state, scheme)
    p = Picture()
    p.add(rect(2, 40, 96, 20, p.cylinder(STEEL, False), OUTLINE), circle(50, 50, 30, colour, OUTLINE, 2.6),
          polygon([(40, 34), (40, 66), (68, 50)], '#ffffff', OUTLINE, DETAIL),
          rect(38, 4, 24, 16, p.cylinder(colour, True), OUTLINE, DETAIL, rx=2))
    return p.text()


def pumps():
    drawings = [pump_symbol, pump_unit, pump_symbol_left, submersible_pump, gear_pump, dosing_pump, vacuum_pump,
                inline_pump]
    return [make_group(draw, (1, 2), STATE_SCHEMES, bitmap=i < 3) for i, draw in enumerate(drawings)]
