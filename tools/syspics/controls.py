"""Operator controls: buttons, lamps, switches and knobs.

Buttons and lamps have state 1 off and state 2 on; switches and knobs have one
state per position. Colour variants follow svg.LIGHTS unless said otherwise."""
import math

from group import Group, make_group
from svg import (DETAIL, LIGHTS, OUTLINE, Picture, arc_path, circle, dark, ellipse, highlight, light, line, mix,
                 path, polygon, rect, ring_points, rotate, unlit)

BLACK_KNOB = '#353a41'
GREY = '#9aa1a9'
CHROME = '#d5dae0'
BRASS = '#d4a93c'


def _colours(count):
    return [c for _, c in LIGHTS[:count]]


def _cap(p, colour, on):
    return p.dome(colour, lit=True) if on else p.dome(unlit(colour))


def _flat(p, colour, on):
    """A lit or unlit flat lens, lighter at the top."""
    base = colour if on else unlit(colour)
    top = light(base, 0.55 if on else 0.25)
    return p.linear([(0, top), (0.5, base), (1, dark(base, 0.25))])


def _io_marks(x, y_i, y_o, colour='#ffffff', size=6):
    """The I (on) and O (off) marks of a control."""
    return line(x, y_i - size, x, y_i + size, colour, 2.2) + circle(x, y_o, size * 0.8, None, colour, 2.2)


# --- buttons -------------------------------------------------------------

def round_button(state, colour):
    on = state == 2
    p = Picture()
    if on:
        p.add(circle(50, 50, 50, p.glow(colour), None))
    p.add(circle(50, 50, 45, p.metal(), OUTLINE),
          circle(50, 50, 37, '#3a3f46', OUTLINE, DETAIL),
          circle(50, 50, 31 if on else 33, _cap(p, colour, on), OUTLINE, DETAIL),
          highlight(43, 38, 15, 8, 0.5 if on else 0.3))
    return p.text()


def square_button(state, colour):
    on = state == 2
    p = Picture()
    inset = 18 if on else 16
    p.add(rect(4, 4, 92, 92, p.metal(), OUTLINE, rx=14),
          rect(12, 12, 76, 76, '#3a3f46', OUTLINE, DETAIL, rx=10),
          rect(inset, inset, 100 - 2 * inset, 100 - 2 * inset, _flat(p, colour, on), OUTLINE, DETAIL, rx=8),
          rect(inset + 5, inset + 4, 90 - 2 * inset, 24, '#ffffff', None, extra=' fill-opacity="0.3"', rx=6))
    return p.text()


def wide_button(state, colour):
    on = state == 2
    p = Picture(120, 70)
    inset = 11 if on else 9
    p.add(rect(3, 3, 114, 64, p.metal(), OUTLINE, rx=12),
          rect(inset, inset, 120 - 2 * inset, 70 - 2 * inset, _flat(p, colour, on), OUTLINE, DETAIL, rx=8),
          rect(inset + 6, inset + 3, 108 - 2 * inset, 18, '#ffffff', None, extra=' fill-opacity="0.3"', rx=6))
    return p.text()


def emergency_stop(state, plate):
    pressed = state == 2
    p = Picture()
    red = '#d62d20'
    p.add(circle(50, 50, 47, p.linear([(0, light(plate, 0.3)), (1, dark(plate, 0.15))]), OUTLINE),
          circle(50, 50, 36, '#4a4f57', OUTLINE, DETAIL))
    if not pressed:
        p.add(circle(53, 55, 34, '#000000', None, extra=' fill-opacity="0.25"'))
    r = 30 if pressed else 34
    p.add(circle(50, 50, r, p.dome(red if not pressed else dark(red, 0.2)), OUTLINE),
          circle(50, 50, r - 9, None, dark(red, 0.35), DETAIL),
          highlight(42, 38, 13, 7, 0.25 if pressed else 0.45))
    return p.text()


def flat_key(state, colour):
    on = state == 2
    p = Picture()
    shift = 4 if on else 0
    base = colour if on else mix(colour, '#ffffff', 0.1)
    if not on:
        p.add(rect(8, 14, 84, 82, dark(colour, 0.35), OUTLINE, rx=12))
    p.add(rect(8, 8 + shift, 84, 84 - shift if on else 80, p.linear([(0, light(base, 0.25)), (1, base)]), OUTLINE,
               rx=12))
    if on:
        p.add(rect(12, 12 + shift, 76, 8, dark(colour, 0.3), None, extra=' fill-opacity="0.5"', rx=4))
    return p.text()


def ring_button(state, colour):
    on = state == 2
    p = Picture()
    if on:
        p.add(circle(50, 50, 50, p.glow(colour), None))
    ring = colour if on else unlit(colour)
    p.add(circle(50, 50, 45, p.metal(), OUTLINE),
          circle(50, 50, 36, None, ring, 8),
          circle(50, 50, 40, None, OUTLINE, DETAIL), circle(50, 50, 32, None, OUTLINE, DETAIL),
          circle(50, 50, 30 if on else 31, p.dome('#8d949c'), OUTLINE, DETAIL),
          highlight(44, 40, 12, 6, 0.4))
    return p.text()


def power_button(state, colour):
    on = state == 2
    p = Picture()
    if on:
        p.add(circle(50, 50, 50, p.glow(colour), None))
    mark = light(colour, 0.15) if on else '#8a9099'
    p.add(circle(50, 50, 45, p.metal(), OUTLINE),
          circle(50, 50, 36, p.radial([(0, '#5b626b'), (1, '#23272c')], fx=0.4, fy=0.35), OUTLINE, DETAIL),
          path(arc_path(50, 52, 16, -50, 230), None, mark, 6),
          line(50, 28, 50, 50, mark, 6))
    return p.text()


def pill_button(state, colour):
    on = state == 2
    p = Picture(120, 60)
    base = colour if on else unlit(colour)
    p.add(rect(3, 3, 114, 54, p.metal(), OUTLINE, rx=27),
          rect(9, 9, 102, 42, p.linear([(0, light(base, 0.45)), (0.5, base), (1, dark(base, 0.3))]), OUTLINE,
               DETAIL, rx=21),
          rect(18, 12, 84, 14, '#ffffff', None, extra=' fill-opacity="%s"' % (0.45 if on else 0.25), rx=7))
    return p.text()


def chrome_button(state, colour):
    on = state == 2
    p = Picture()
    ring = colour if on else unlit(colour)
    p.add(circle(50, 50, 46, ring, OUTLINE),
          circle(50, 50, 38, p.metal('#b8bec6'), OUTLINE, DETAIL),
          circle(50, 50, 28 if on else 31, p.radial([(0, '#ffffff'), (0.6, CHROME), (1, '#8f979f')], fx=0.4, fy=0.35),
                 OUTLINE, DETAIL))
    return p.text()


def led_key(state, colour):
    on = state == 2
    p = Picture()
    p.add(rect(6, 6, 88, 88, '#4a5058', OUTLINE, rx=12),
          rect(12, 12 if not on else 14, 76, 74, p.linear([(0, '#f3f4f6'), (1, '#c3c8ce')]), OUTLINE, DETAIL, rx=8))
    if on:
        p.add(circle(50, 32, 14, p.glow(colour, 50, 32, 14), None))
    p.add(circle(50, 32 if not on else 34, 7, _cap(p, colour, on), OUTLINE, DETAIL),
          rect(30, 56, 40, 4, '#9aa1a9', None, rx=2), rect(34, 66, 32, 4, '#9aa1a9', None, rx=2))
    return p.text()


def guarded_button(state, colour):
    on = state == 2
    p = Picture()
    p.add(circle(50, 50, 46, p.linear([(0, '#f4d03f'), (1, '#c9a20f')]), OUTLINE),
          circle(50, 50, 38, p.linear([(0, '#2b2f36'), (1, '#5a6068')]), OUTLINE, DETAIL),
          circle(50, 50, 25 if on else 27, _cap(p, colour, on), OUTLINE, DETAIL),
          highlight(45, 42, 10, 5, 0.45 if on else 0.25))
    return p.text()


def double_button(state, housing):
    """Start (I) and stop (O) in one housing: state 1 stop lit, state 2 start lit."""
    start_on = state == 2
    p = Picture()
    green, red = LIGHTS[1][1], LIGHTS[0][1]
    p.add(rect(14, 2, 72, 96, p.metal(housing, vertical=False), OUTLINE, rx=12))
    for cy, colour, on, mark in ((28, green, start_on, 'I'), (72, red, not start_on, 'O')):
        if on:
            p.add(circle(50, cy, 24, p.glow(colour, 50, cy, 24), None))
        p.add(circle(50, cy, 19, _cap(p, colour, on), OUTLINE, DETAIL))
        if mark == 'I':
            p.add(line(50, cy - 8, 50, cy + 8, '#ffffff', 3))
        else:
            p.add(circle(50, cy, 7, None, '#ffffff', 3))
    return p.text()


def buttons():
    six = _colours(6)
    return [make_group(round_button, (1, 2), six, bitmap=True),
            make_group(square_button, (1, 2), six, bitmap=True),
            make_group(wide_button, (1, 2), six),
            make_group(emergency_stop, (1, 2), ['#f2c200', '#b9bec5'], bitmap=True),
            make_group(flat_key, (1, 2), _colours(8), bitmap=True),
            make_group(ring_button, (1, 2), six),
            make_group(power_button, (1, 2), six),
            make_group(pill_button, (1, 2), six),
            make_group(chrome_button, (1, 2), six),
            make_group(led_key, (1, 2), six),
            make_group(guarded_button, (1, 2), six),
            make_group(double_button, (1, 2), ['#b9bec5', '#4a5058', '#4f7fb8'])]


# --- lamps ---------------------------------------------------------------

def pilot_lamp(state, colour):
    on = state == 2
    p = Picture()
    if on:
        p.add(circle(50, 50, 50, p.glow(colour), None))
    p.add(circle(50, 50, 45, '#4a5058', OUTLINE),
          circle(50, 50, 37, _cap(p, colour, on), OUTLINE, DETAIL),
          highlight(42, 37, 13, 7, 0.5 if on else 0.3))
    return p.text()


def ribbed_lamp(state, colour):
    on = state == 2
    p = Picture()
    if on:
        p.add(circle(50, 50, 50, p.glow(colour), None))
    rib = light(colour, 0.5) if on else light(unlit(colour), 0.25)
    p.add(circle(50, 50, 45, p.metal('#8d949c'), OUTLINE),
          circle(50, 50, 38, _cap(p, colour, on), OUTLINE, DETAIL))
    for r in (30, 22, 14):
        p.add(circle(50, 50, r, None, rib, 1.6, extra=' stroke-opacity="0.7"'))
    return p.text()


def bezel_lamp(state, colour):
    on = state == 2
    p = Picture()
    if on:
        p.add(circle(50, 50, 50, p.glow(colour), None))
    p.add(circle(50, 50, 46, p.metal(), OUTLINE),
          circle(50, 50, 38, p.metal('#aab1b9', vertical=True), OUTLINE, DETAIL),
          circle(50, 50, 32, _cap(p, colour, on), OUTLINE, DETAIL),
          highlight(43, 39, 14, 8, 0.55 if on else 0.3))
    return p.text()


def _framed_lens(p, width, height, colour, on, bezel_rx, lens_rx):
    """A rectangular lens in a metal bezel, with its reflection."""
    border, inset = (5, 15) if height >= 90 else (3, 11)
    return (rect(border, border, width - 2 * border, height - 2 * border, p.metal(), OUTLINE, rx=bezel_rx)
            + rect(inset, inset, width - 2 * inset, height - 2 * inset, _flat(p, colour, on), OUTLINE, DETAIL,
                   rx=lens_rx)
            + rect(inset + 5, inset + 4, width - 2 * inset - 10, (height - 2 * inset) * 0.3, '#ffffff', None,
                   extra=' fill-opacity="%s"' % (0.35 if on else 0.2), rx=lens_rx))


def square_lamp(state, colour):
    on = state == 2
    p = Picture()
    if on:
        p.add(rect(0, 0, 100, 100, p.glow(colour, r=70), None, rx=16))
    p.add(_framed_lens(p, 100, 100, colour, on, 10, 6))
    return p.text()


def led(state, colour):
    on = state == 2
    p = Picture()
    if on:
        p.add(circle(50, 38, 40, p.glow(colour, 50, 38, 40), None))
    body = colour if on else unlit(colour)
    lens = p.linear([(0, dark(body, 0.2)), (0.35, light(body, 0.55 if on else 0.2)), (1, dark(body, 0.35))],
                    x2=1, y2=0)
    p.add(line(42, 70, 42, 97, '#9aa1a9', 3), line(58, 70, 58, 92, '#9aa1a9', 3),
          rect(26, 62, 48, 8, dark(body, 0.15), OUTLINE, DETAIL, rx=2),
          path('M30 62V36a20 20 0 0 1 40 0v26z', lens, OUTLINE),
          highlight(40, 32, 4, 12, 0.5 if on else 0.3))
    return p.text()


def bulb(state, colour):
    on = state == 2
    p = Picture()
    if on:
        p.add(circle(50, 40, 46, p.glow(colour, 50, 40, 46), None))
    glass = p.radial([(0, '#ffffff'), (0.5, light(colour, 0.5)), (1, colour)], fx=0.45, fy=0.35) if on else \
        p.radial([(0, '#ffffff'), (1, '#d9dee3')], fx=0.4, fy=0.3)
    p.add(path('M36 66C36 56 20 50 20 34a30 30 0 0 1 60 0c0 16-16 22-16 32z', glass, OUTLINE),
          path('M43 66V50l-5-10M57 66V50l5-10', None, '#6b7179', DETAIL),
          path('M38 40l4 4 4-4 4 4 4-4 4 4 4-4', None, '#fff6c0' if on else '#7b8189', 1.8 if on else DETAIL),
          rect(36, 66, 28, 18, p.metal('#b8bec6', vertical=False), OUTLINE, DETAIL, rx=2),
          line(36, 72, 64, 72, OUTLINE, DETAIL), line(36, 78, 64, 78, OUTLINE, DETAIL),
          path('M42 84h16l-4 8h-8z', '#4a5058', OUTLINE, DETAIL))
    return p.text()


def stack_light(state, lit):
    """A signal tower: state 1 all off, state 2 one segment lit (by variant)."""
    p = Picture()
    colours = [LIGHTS[0][1], LIGHTS[2][1], LIGHTS[1][1], LIGHTS[4][1]]
    p.add(rect(36, 86, 28, 8, '#4a5058', OUTLINE, DETAIL, rx=1), rect(28, 92, 44, 6, '#3a3f46', OUTLINE, DETAIL, rx=2),
          rect(33, 2, 34, 6, '#4a5058', OUTLINE, DETAIL, rx=3))
    for i, colour in enumerate(colours):
        y = 8 + i * 19.5
        on = state == 2 and i == lit
        base = colour if on else unlit(colour)
        p.add(rect(33, y, 34, 19.5, p.linear([(0, dark(base, 0.25)), (0.4, light(base, 0.5 if on else 0.15)),
                                              (1, dark(base, 0.3))], x2=1, y2=0), OUTLINE, DETAIL))
    return p.text()


def beacon(state, colour):
    on = state == 2
    p = Picture()
    body = colour if on else unlit(colour)
    if on:
        p.add(circle(50, 48, 48, p.glow(colour, 50, 48, 48), None))
        for angle in (-150, -120, -90, -60, -30):
            a = math.radians(angle)
            p.add(line(50 + 36 * math.cos(a), 58 + 36 * math.sin(a), 50 + 46 * math.cos(a), 58 + 46 * math.sin(a),
                       colour, 3.5))
    p.add(path('M26 76V50a24 24 0 0 1 48 0v26z',
               p.linear([(0, dark(body, 0.2)), (0.35, light(body, 0.55 if on else 0.2)), (1, dark(body, 0.3))],
                        x2=1, y2=0), OUTLINE),
          line(26, 60, 74, 60, dark(body, 0.3), DETAIL),
          rect(18, 76, 64, 14, p.metal('#5a6068'), OUTLINE, rx=3),
          highlight(40, 46, 5, 12, 0.45 if on else 0.25))
    return p.text()


def panel_lamp(state, colour):
    p = Picture(120, 60)
    p.add(_framed_lens(p, 120, 60, colour, state == 2, 6, 3))
    return p.text()


def ring_lamp(state, colour):
    on = state == 2
    p = Picture()
    if on:
        p.add(circle(50, 50, 50, p.glow(colour), None))
    p.add(circle(50, 50, 44, '#3a3f46', OUTLINE),
          circle(50, 50, 33, None, colour if on else unlit(colour), 12),
          circle(50, 50, 22, p.radial([(0, '#6b7179'), (1, '#2b2f36')], fx=0.4, fy=0.35), OUTLINE, DETAIL))
    if on:
        p.add(circle(50, 50, 33, None, light(colour, 0.5), 3))
    return p.text()


def lamps():
    six = _colours(6)
    stack = Group([[stack_light(1, 0)], [stack_light(2, i) for i in range(4)]])
    return [make_group(pilot_lamp, (1, 2), _colours(8), bitmap=True),
            make_group(ribbed_lamp, (1, 2), six, bitmap=True),
            make_group(bezel_lamp, (1, 2), _colours(8), bitmap=True),
            make_group(square_lamp, (1, 2), six, bitmap=True),
            make_group(led, (1, 2), six),
            make_group(bulb, (1, 2), [LIGHTS[2][1], LIGHTS[3][1], LIGHTS[0][1], LIGHTS[1][1]]),
            stack,
            make_group(beacon, (1, 2), [LIGHTS[5][1], LIGHTS[0][1], LIGHTS[4][1], LIGHTS[1][1]]),
            make_group(panel_lamp, (1, 2), six),
            make_group(ring_lamp, (1, 2), six)]


# --- switches ------------------------------------------------------------

def rocker(state, colour):
    """State 1 in position O, state 2 in position I."""
    on = state == 2
    p = Picture()
    p.add(rect(20, 4, 60, 92, '#3a3f46', OUTLINE, rx=8))
    up, down = (dark(colour, 0.25), light(colour, 0.2)) if on else (light(colour, 0.2), dark(colour, 0.25))
    p.add(rect(27, 11, 46, 39, p.linear([(0, light(up, 0.2)), (1, up)]), OUTLINE, DETAIL, rx=4),
          rect(27, 50, 46, 39, p.linear([(0, down), (1, dark(down, 0.15))]), OUTLINE, DETAIL, rx=4),
          _io_marks(50, 30, 70, dark(colour, 0.55) if colour != LIGHTS[3][1] else '#4a5058', 7))
    return p.text()


def _toggle_lever(p, angle, tip):
    body = (path('M45 50L47 16h6l2 34z', p.metal(CHROME, vertical=False), OUTLINE, DETAIL)
            + circle(50, 15, 7, p.dome(tip), OUTLINE, DETAIL))
    return rotate(body, angle)


def toggle(state, tip, positions=(180, 0)):
    """A toggle lever; a position of None is the middle one, pointing at the
    viewer."""
    p = Picture()
    nut = ring_points(50, 50, 17, 6, math.pi / 6)
    angle = positions[state - 1]
    p.add(circle(50, 50, 40, p.metal('#b8bec6'), OUTLINE),
          line(50, 7, 50, 17, OUTLINE, 2.5), circle(50, 91, 4.5, None, OUTLINE, 2.5),
          polygon(nut, p.metal('#9aa1a9'), OUTLINE, DETAIL), circle(50, 50, 10, '#4a5058', OUTLINE, DETAIL),
          circle(50, 50, 9, p.dome(tip), OUTLINE, DETAIL) if angle is None else _toggle_lever(p, angle, tip))
    return p.text()


def toggle3(state, tip):
    return toggle(state, tip, (180, None, 0))


def _selector_plate(p, angles):
    marks = ''.join(rotate(line(50, 6, 50, 14, OUTLINE, 3), a) for a in angles)
    return rect(4, 4, 92, 92, p.linear([(0, '#f3f4f6'), (1, '#c3c8ce')]), OUTLINE, rx=10) + marks


def _bar_knob(p, colour, angle):
    return (circle(50, 50, 34, p.radial([(0, '#5b626b'), (1, '#23272c')], fx=0.4, fy=0.35), OUTLINE)
            + rotate(rect(42, 16, 16, 68, p.linear([(0, light(colour, 0.3)), (1, dark(colour, 0.2))], x2=1, y2=0),
                          OUTLINE, DETAIL, rx=6) + line(50, 20, 50, 34, '#ffffff', 3), angle))


def selector(state, colour, angles=(-45, 45)):
    p = Picture()
    p.add(_selector_plate(p, angles), _bar_knob(p, colour, angles[state - 1]))
    return p.text()


def selector3(state, colour):
    return selector(state, colour, (-45, 0, 45))


def key_switch(state, metal):
    p = Picture()
    angle = (-45, 45)[state - 1]
    key = (rect(46, 22, 8, 38, p.metal(metal, vertical=False), OUTLINE, DETAIL, rx=1)
           + path('M34 8h32v16a4 4 0 0 1-4 4H38a4 4 0 0 1-4-4z', p.metal(metal, vertical=False), OUTLINE, DETAIL)
           + circle(50, 15, 3.5, '#4a5058', OUTLINE, DETAIL))
    p.add(circle(50, 50, 44, p.metal(), OUTLINE),
          rotate(line(50, 7, 50, 12, OUTLINE, 3), -45), rotate(line(50, 7, 50, 12, OUTLINE, 3), 45),
          circle(50, 54, 24, p.radial([(0, '#e4e7eb'), (1, '#8f979f')], fx=0.4, fy=0.35), OUTLINE, DETAIL),
          rotate(key, angle, 50, 54))
    return p.text()


def slide_switch(state, colour):
    on = state == 2
    p = Picture(120, 60)
    track = colour if on else '#b9bec5'
    x = 90 if on else 30
    p.add(rect(4, 6, 112, 48, p.linear([(0, dark(track, 0.2)), (1, light(track, 0.15))]), OUTLINE, rx=24),
          circle(x + 1, 32, 20, '#000000', None, extra=' fill-opacity="0.2"'),
          circle(x, 30, 20, p.radial([(0, '#ffffff'), (1, '#d5dae0')], fx=0.4, fy=0.3), OUTLINE, DETAIL))
    return p.text()


def knife_switch(state, metal):
    closed = state == 2
    p = Picture()
    blade = rect(16, 46, 62, 8, p.metal(metal), OUTLINE, DETAIL, rx=2) + rect(74, 42, 8, 16, '#2b2f36', OUTLINE,
                                                                               DETAIL, rx=2)
    p.add(rect(6, 60, 88, 14, p.linear([(0, '#6b7179'), (1, '#3a3f46')]), OUTLINE, rx=3),
          rect(14, 44, 10, 18, p.metal(metal), OUTLINE, DETAIL), rect(66, 44, 4, 18, p.metal(metal), OUTLINE, DETAIL),
          rect(72, 44, 4, 18, p.metal(metal), OUTLINE, DETAIL),
          rotate(blade, 0 if closed else -55, 19, 50), circle(19, 50, 4, '#4a5058', OUTLINE, DETAIL))
    return p.text()


def paddle(state, colour):
    on = state == 2
    p = Picture()
    upper, lower = (dark(colour, 0.15), light(colour, 0.1)) if on else (light(colour, 0.1), dark(colour, 0.15))
    p.add(rect(10, 6, 80, 88, p.linear([(0, light(colour, 0.2)), (1, dark(colour, 0.1))]), OUTLINE, rx=8),
          rect(30, 22, 40, 28, p.linear([(0, light(upper, 0.15)), (1, upper)]), OUTLINE, DETAIL, rx=3),
          rect(30, 50, 40, 28, p.linear([(0, lower), (1, dark(lower, 0.1))]), OUTLINE, DETAIL, rx=3),
          circle(50, 14, 2.5, dark(colour, 0.3), None), circle(50, 86, 2.5, dark(colour, 0.3), None))
    return p.text()


def cam_switch(state, colour):
    angles = (-90, -30, 30, 90)
    p = Picture()
    p.add(_selector_plate(p, angles),
          circle(50, 50, 30, p.radial([(0, '#5b626b'), (1, '#23272c')], fx=0.4, fy=0.35), OUTLINE),
          rotate(path('M50 12l10 30-10 34-10-34z', p.linear([(0, light(colour, 0.3)), (1, dark(colour, 0.25))], x2=1,
                                                               y2=0), OUTLINE, DETAIL)
                 + line(50, 18, 50, 36, '#ffffff', 2.5), angles[state - 1]))
    return p.text()


def switches():
    knob_colours = [BLACK_KNOB, LIGHTS[0][1], LIGHTS[1][1], LIGHTS[4][1]]
    return [make_group(rocker, (1, 2), _colours(6), bitmap=True),
            make_group(toggle, (1, 2), [CHROME, LIGHTS[0][1], BLACK_KNOB], bitmap=True),
            make_group(selector, (1, 2), knob_colours, bitmap=True),
            make_group(selector3, (1, 2, 3), knob_colours[:3]),
            make_group(key_switch, (1, 2), [CHROME, BRASS]),
            make_group(slide_switch, (1, 2), [LIGHTS[1][1], LIGHTS[4][1], LIGHTS[5][1], LIGHTS[0][1]], bitmap=True),
            make_group(knife_switch, (1, 2), ['#d08a4a', CHROME]),
            make_group(paddle, (1, 2), ['#f3f4f6', '#4a5058']),
            make_group(toggle3, (1, 2, 3), [CHROME, BLACK_KNOB]),
            make_group(cam_switch, (1, 2, 3, 4), [BLACK_KNOB, LIGHTS[0][1]])]


# --- knobs ---------------------------------------------------------------

def _fluted(cx, cy, r, count=24):
    points = []
    for i in range(count * 2):
        a = math.pi * i / count
        rr = r if i % 2 == 0 else r - 3
        points.append((cx + rr * math.cos(a), cy + rr * math.sin(a)))
    return points


def fluted_knob(state, colour, angles=(-45, 0, 45)):
    p = Picture()
    p.add(polygon(_fluted(50, 50, 44), p.linear([(0, light(colour, 0.2)), (1, dark(colour, 0.35))]), OUTLINE),
          circle(50, 50, 34, p.radial([(0, light(colour, 0.45)), (1, colour)], fx=0.4, fy=0.35), OUTLINE, DETAIL),
          rotate(line(50, 20, 50, 42, '#ffffff', 5), angles[state - 1]))
    return p.text()


def handle_knob(state, colour):
    p = Picture()
    p.add(circle(50, 50, 46, p.metal(), OUTLINE), _bar_knob(p, colour, (-45, 0, 45)[state - 1]))
    return p.text()


def scale_knob(state, colour):
    angles = (-135, -67.5, 0, 67.5, 135)
    p = Picture()
    for a in angles:
        p.add(rotate(line(50, 3, 50, 10, OUTLINE, 2.5), a))
    for i in range(21):
        p.add(rotate(line(50, 6, 50, 10, OUTLINE, 1), -135 + i * 13.5))
    p.add(polygon(_fluted(50, 50, 36, 20), p.linear([(0, light(colour, 0.2)), (1, dark(colour, 0.35))]), OUTLINE),
          circle(50, 50, 27, p.radial([(0, light(colour, 0.45)), (1, colour)], fx=0.4, fy=0.35), OUTLINE, DETAIL),
          rotate(line(50, 18, 50, 36, '#ffffff', 4), angles[state - 1]))
    return p.text()


def pointer_knob(state, colour):
    p = Picture()
    body = (path('M50 6C60 6 64 30 72 50a22 22 0 1 1-44 0C36 30 40 6 50 6z',
                 p.linear([(0, light(colour, 0.35)), (1, dark(colour, 0.3))], x2=1, y2=0), OUTLINE)
            + line(50, 12, 50, 34, '#ffffff', 3))
    p.add(circle(50, 58, 38, None, '#9aa1a9', DETAIL), rotate(body, (-45, 45)[state - 1], 50, 58),
          circle(50, 58, 6, dark(colour, 0.3), OUTLINE, DETAIL))
    return p.text()


def led_ring_knob(state, colour):
    """Eight positions; the lit arc grows with the position, from none."""
    p = Picture()
    turned = 270 * (state - 1) / 7
    p.add(path(arc_path(50, 50, 42, 135, 405), None, '#4a5058', 7))
    if state > 1:
        p.add(path(arc_path(50, 50, 42, 135, 135 + turned), None, colour, 7))
    p.add(circle(50, 50, 32, p.radial([(0, '#6b7179'), (1, '#23272c')], fx=0.4, fy=0.35), OUTLINE),
          rotate(circle(50, 26, 3.5, colour, None), -135 + turned))
    return p.text()


def dot_knob(state, colour):
    p = Picture()
    p.add(circle(51, 53, 43, '#000000', None, extra=' fill-opacity="0.2"'),
          circle(50, 50, 43, p.linear([(0, light(colour, 0.3)), (1, dark(colour, 0.3))]), OUTLINE),
          circle(50, 50, 33, p.linear([(0, dark(colour, 0.1)), (1, light(colour, 0.25))]), None),
          rotate(circle(50, 22, 5, '#ffffff', OUTLINE, DETAIL), (-90, -30, 30, 90)[state - 1]))
    return p.text()


def knobs():
    colours = [BLACK_KNOB, LIGHTS[0][1], LIGHTS[1][1], LIGHTS[4][1], GREY]
    return [make_group(fluted_knob, (1, 2, 3), colours, bitmap=True),
            make_group(handle_knob, (1, 2, 3), colours[:4], bitmap=True),
            make_group(scale_knob, (1, 2, 3, 4, 5), colours[:3]),
            make_group(pointer_knob, (1, 2), colours[:3]),
            make_group(led_ring_knob, range(1, 9), [LIGHTS[4][1], LIGHTS[1][1]]),
            make_group(dot_knob, (1, 2, 3, 4), colours[:3])]


# --- the default pictures of the buttons ---------------------------------

def word_button():
    return wide_button(1, LIGHTS[4][1])


def screen_button():
    """A screen-change button: a page with a turned corner on a key."""
    p = Picture()
    p.add(rect(4, 4, 92, 92, p.linear([(0, '#5fb0f0'), (1, '#1769b8')]), OUTLINE, rx=14),
          rect(10, 8, 80, 30, '#ffffff', None, extra=' fill-opacity="0.25"', rx=10),
          path('M30 24h28l12 12v40H30z', '#ffffff', OUTLINE, DETAIL), path('M58 24v12h12', '#dfe6ee', OUTLINE, DETAIL),
          path('M38 56h18M50 48l8 8-8 8', None, LIGHTS[1][1], 4))
    return p.text()


def login_button():
    """A function button: a person on a round key (the first function is the
    user login)."""
    p = Picture()
    p.add(circle(50, 50, 46, p.linear([(0, '#f3f4f6'), (1, '#b9bec5')]), OUTLINE),
          circle(50, 50, 38, p.linear([(0, '#5fb0f0'), (1, '#1769b8')]), OUTLINE, DETAIL),
          circle(50, 38, 11, '#ffffff', None), path('M28 74a22 18 0 0 1 44 0z', '#ffffff', None))
    return p.text()
