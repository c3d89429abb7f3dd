"""Signs, arrows and electrical symbols.

Signs have one state and one colour. Arrows have one state per direction
(right, down, left, up) in green, blue and red. Electrical symbols are line
drawings in black, blue and red; switching devices have state 1 open and
state 2 closed (normally-closed contacts the other way round)."""
import math

from group import Group, make_group
from svg import (OUTLINE, Picture, arc_path, circle, dark, light, line, mirror, num, path, polygon, polyline,
                 rect, rotate)

YELLOW, RED, BLUE, GREEN, BLACK, WHITE = '#f6c90e', '#d62d20', '#1c5fb8', '#17934a', '#1f2328', '#ffffff'


# --- pictograms ----------------------------------------------------------

def exclamation(colour, cx=50, top=34, height=32):
    return (path('M%s %sh8l-1.5 %sh-5z' % (cx - 4, top, height - 8), colour, None)
            + circle(cx, top + height + 3, 4.5, colour, None))


def lightning(colour):
    return polygon([(56, 30), (38, 60), (50, 60), (43, 82), (64, 50), (52, 50), (60, 30)], colour, None)


def flame(colour, cx=50, base=82):
    return path('M%s %sc-14 0-20-10-17-22 2-8 8-12 8-22 6 4 9 10 8 16 3-2 5-6 5-10 8 8 12 16 11 24-1 9-7 14-15 14z'
                % (cx, base), colour, None)


def hand(colour):
    fingers = ''.join(rect(x, 26 + dy, 7, 30, colour, None, rx=3.5) for x, dy in ((36, 4), (44, 0), (52, 0), (60, 4)))
    return (fingers + rect(36, 44, 31, 30, colour, None, rx=8)
            + path('M37 58l-9-10c-3-3 1-8 5-5l8 7z', colour, None))


def person(colour):
    return (circle(50, 24, 8, colour, None) + path('M40 36h20l6 26h-8l-3-14v42h-7V66h-2v24h-7V48l-3 14h-8z', colour,
                                                   None))


def goggles(colour):
    return (path('M24 44h52c4 0 6 3 6 7v6c0 6-4 9-10 9h-8c-5 0-7-6-9-8-2-2-4-2-6 0-2 2-4 8-9 8h-8c-6 0-10-3-10-9v-6'
                 'c0-4 2-7 6-7z', colour, None)
            + rect(28, 49, 17, 11, BLUE, None, rx=4) + rect(55, 49, 17, 11, BLUE, None, rx=4))


def book(colour):
    return (path('M22 32c10-4 20-4 27 2v38c-7-6-17-6-27-2z', colour, None)
            + path('M78 32c-10-4-20-4-27 2v38c7-6 17-6 27-2z', colour, None))


def radiation(colour, cx=50, cy=57):
    """The trefoil: three blades of 60 degrees round a disc."""
    def at(angle, r):
        a = math.radians(angle)
        return '%s %s' % (num(cx + r * math.cos(a)), num(cy + r * math.sin(a)))
    blades = ''.join(path('M%sL%sA19 19 0 0 1 %sL%sA7 7 0 0 0 %sz' % (at(a - 30, 7), at(a - 30, 19), at(a + 30, 19),
                                                                      at(a + 30, 7), at(a - 30, 7)), colour, None)
                     for a in (-90, 30, 150))
    return blades + circle(cx, cy, 4.5, colour, None)


def hot_surface(colour):
    waves = ''.join(path('M%s 62c-6-6 6-12 0-18s6-12 0-18' % x, None, colour, 3.5) for x in (38, 50, 62))
    return waves + rect(28, 68, 44, 6, colour, None, rx=1)


# --- signs ---------------------------------------------------------------

def warning(symbol):
    p = Picture()
    p.add(polygon([(50, 7), (95, 87), (5, 87)], YELLOW, BLACK, 6), symbol)
    return Group([[p.text()]])


def prohibition(symbol=''):
    p = Picture()
    p.add(circle(50, 50, 42, WHITE, None), symbol, circle(50, 50, 40, None, RED, 10),
          line(22, 22, 78, 78, RED, 10))
    return Group([[p.text()]])


def mandatory(symbol):
    p = Picture()
    p.add(circle(50, 50, 46, BLUE, None), symbol)
    return Group([[p.text()]])


def information(symbol, colour=GREEN):
    p = Picture()
    p.add(rect(4, 4, 92, 92, colour, None, rx=6), symbol)
    return Group([[p.text()]])


def signs():
    groups = [warning(exclamation(BLACK, top=36)), warning(lightning(BLACK)), warning(flame(BLACK, 50, 80)),
              warning(hot_surface(BLACK)), warning(radiation(BLACK))]
    p = Picture()
    p.add(polygon([(50, 7), (95, 87), (5, 87)], WHITE, RED, 8), exclamation(BLACK, top=36))
    groups.append(Group([[p.text()]]))
    p = Picture()
    p.add(rect(4, 4, 92, 92, RED, None, rx=6), polygon([(56, 14), (30, 56), (48, 56), (38, 88), (72, 42), (54, 42),
                                                       (64, 14)], WHITE, None))
    groups.append(Group([[p.text()]]))
    groups += [prohibition(), prohibition(flame(BLACK, 50, 78)), prohibition(hand(BLACK)), prohibition(person(BLACK)),
               mandatory(exclamation(WHITE, top=22, height=40)), mandatory(goggles(WHITE)), mandatory(book(WHITE)),
               information(rect(42, 18, 16, 64, WHITE, None) + rect(18, 42, 64, 16, WHITE, None)),
               information(rect(52, 16, 30, 68, WHITE, None) + polygon([(14, 44), (32, 44), (32, 34), (48, 50),
                                                                         (32, 66), (32, 56), (14, 56)], WHITE, None)
                           + circle(75, 52, 3, GREEN, None)),
               information(circle(50, 50, 32, None, WHITE, 7) + polyline([(34, 50), (46, 62), (68, 38)], WHITE, 8)),
               information(circle(50, 26, 7, WHITE, None) + rect(43, 40, 14, 40, WHITE, None, rx=2)
                           + rect(36, 40, 10, 7, WHITE, None), BLUE)]
    for group in groups:
        group.bitmap = True
    return groups


# --- arrows --------------------------------------------------------------

ARROW_COLOURS = ['#2fb344', '#1e88e5', '#e53935']
BLOCK = [(8, 36), (54, 36), (54, 14), (94, 50), (54, 86), (54, 64), (8, 64)]


def _shaded(p, colour):
    return p.linear([(0, light(colour, 0.35)), (1, dark(colour, 0.2))])


def block_arrow(p, colour):
    return polygon(BLOCK, _shaded(p, colour), OUTLINE)


def slim_arrow(p, colour):
    return line(8, 50, 70, 50, colour, 9) + polygon([(62, 28), (94, 50), (62, 72)], colour, None)


def chevron(p, colour):
    return polyline([(32, 14), (68, 50), (32, 86)], colour, 16)


def double_chevron(p, colour):
    return polyline([(16, 18), (46, 50), (16, 82)], colour, 12) + polyline([(50, 18), (80, 50), (50, 82)], colour, 12)


def triangle(p, colour):
    return polygon([(20, 10), (88, 50), (20, 90)], _shaded(p, colour), OUTLINE)


def round_arrow_button(p, colour):
    return (circle(50, 50, 46, _shaded(p, colour), OUTLINE)
            + polygon([(22, 42), (50, 42), (50, 26), (78, 50), (50, 74), (50, 58), (22, 58)], WHITE, None))


def square_arrow_key(p, colour):
    return (rect(5, 5, 90, 90, _shaded(p, colour), OUTLINE, rx=14)
            + polygon([(22, 42), (50, 42), (50, 26), (78, 50), (50, 74), (50, 58), (22, 58)], WHITE, None))


def solid_arrow(p, colour):
    side = [(8, 64), (54, 64), (54, 86), (94, 50), (98, 56), (58, 92), (58, 70), (12, 70)]
    return polygon(side, dark(colour, 0.35), OUTLINE) + block_arrow(p, colour)


def flow_arrow(p, colour):
    return line(2, 50, 98, 50, '#6b7179', 5) + polygon([(34, 30), (70, 50), (34, 70)], colour, OUTLINE)


def hollow_arrow(p, colour):
    return polygon(BLOCK, WHITE, colour, 7)


def arrow(shape):
    def draw(state, colour):
        p = Picture()
        p.add(rotate(shape(p, colour), (state - 1) * 90))
        return p.text()
    return draw


def turning(state, colour):
    """A turning arrow: state 1 clockwise, state 2 anticlockwise."""
    p = Picture()
    body = (path(arc_path(50, 50, 32, 150, 390), None, colour, 10)
            + polygon([(84, 42), (66, 66), (96, 70)], colour, None))
    p.add(body if state == 1 else mirror(body))
    return p.text()


def arrows():
    shapes = [block_arrow, slim_arrow, chevron, double_chevron, triangle, round_arrow_button, square_arrow_key,
              solid_arrow, flow_arrow, hollow_arrow]
    groups = [make_group(arrow(shape), (1, 2, 3, 4), ARROW_COLOURS, bitmap=i < 2) for i, shape in enumerate(shapes)]
    return groups + [make_group(turning, (1, 2), ARROW_COLOURS)]


def direction_button():
    """The picture of a new multi-function button: an arrow key."""
    return arrow(round_arrow_button)(1, '#1e88e5')


# --- electrical symbols --------------------------------------------------

WIRE = 3
ELECTRICAL_COLOURS = [BLACK, '#1e5fb4', '#c62828']


def _wires(colour, top=30, bottom=70):
    return line(50, 4, 50, top, colour, WIRE) + line(50, bottom, 50, 96, colour, WIRE)


def _blade(colour, closed, top=30, bottom=70, open_x=30):
    return line(50, bottom, 50 if closed else open_x, top + (0 if closed else 4), colour, WIRE)


def breaker(state, colour):
    p = Picture()
    p.add(_wires(colour), line(44, 24, 56, 36, colour, WIRE), line(56, 24, 44, 36, colour, WIRE),
          _blade(colour, state == 2))
    return p.text()


def no_contact(state, colour):
    p = Picture()
    p.add(_wires(colour), _blade(colour, state == 2))
    return p.text()


def nc_contact(state, colour):
    """State 1 closed (at rest), state 2 open."""
    p = Picture()
    p.add(_wires(colour), line(50, 30, 64, 30, colour, WIRE),
          line(50, 70, 66 if state == 1 else 32, 26 if state == 1 else 34, colour, WIRE))
    return p.text()


def disconnector(state, colour):
    p = Picture()
    p.add(_wires(colour), line(42, 30, 58, 30, colour, WIRE), _blade(colour, state == 2))
    return p.text()


def fuse(_state, colour):
    p = Picture()
    p.add(line(50, 4, 50, 96, colour, WIRE), rect(40, 26, 20, 48, None, colour, WIRE))
    return p.text()


def transformer(_state, colour):
    p = Picture()
    p.add(line(50, 4, 50, 18, colour, WIRE), line(50, 82, 50, 96, colour, WIRE), circle(50, 38, 20, None, colour, WIRE),
          circle(50, 62, 20, None, colour, WIRE))
    return p.text()


def earth(_state, colour):
    p = Picture()
    p.add(line(50, 8, 50, 56, colour, WIRE), line(26, 56, 74, 56, colour, WIRE), line(34, 68, 66, 68, colour, WIRE),
          line(42, 80, 58, 80, colour, WIRE))
    return p.text()


def resistor(_state, colour):
    p = Picture()
    p.add(_wires(colour, 26, 74), rect(38, 26, 24, 48, None, colour, WIRE))
    return p.text()


def capacitor(_state, colour):
    p = Picture()
    p.add(_wires(colour, 44, 56), line(28, 44, 72, 44, colour, WIRE + 1), line(28, 56, 72, 56, colour, WIRE + 1))
    return p.text()


def inductor(_state, colour):
    p = Picture()
    bumps = ''.join(path(arc_path(50, 32 + 12 * i, 6, -90, 90), None, colour, WIRE) for i in range(4))
    p.add(line(50, 4, 50, 26, colour, WIRE), line(50, 74, 50, 96, colour, WIRE), bumps)
    return p.text()


def relay_coil(state, colour):
    p = Picture()
    p.add(_wires(colour, 34, 66), rect(26, 34, 48, 32, light(colour, 0.6) if state == 2 else None, colour, WIRE))
    return p.text()


def lamp_symbol(state, colour):
    p = Picture()
    p.add(_wires(colour, 28, 72), circle(50, 50, 22, YELLOW if state == 2 else None, colour, WIRE),
          line(34, 34, 66, 66, colour, WIRE), line(66, 34, 34, 66, colour, WIRE))
    return p.text()


def motor_symbol(_state, colour):
    p = Picture()
    p.add(_wires(colour, 24, 76), circle(50, 50, 26, None, colour, WIRE),
          polyline([(38, 62), (38, 38), (50, 54), (62, 38), (62, 62)], colour, WIRE))
    return p.text()


def battery(_state, colour):
    p = Picture()
    p.add(_wires(colour, 36, 60), line(28, 36, 72, 36, colour, WIRE), line(38, 46, 62, 46, colour, WIRE + 2),
          line(28, 52, 72, 52, colour, WIRE), line(38, 60, 62, 60, colour, WIRE + 2))
    return p.text()


def diode(_state, colour):
    p = Picture()
    p.add(_wires(colour, 34, 64), polygon([(34, 34), (66, 34), (50, 62)], None, colour, WIRE),
          line(32, 64, 68, 64, colour, WIRE))
    return p.text()


def ac_source(_state, colour):
    p = Picture()
    p.add(_wires(colour, 24, 76), circle(50, 50, 26, None, colour, WIRE),
          path('M34 50c4-12 12-12 16 0s12 12 16 0', None, colour, WIRE))
    return p.text()


def generator(_state, colour):
    p = Picture()
    p.add(_wires(colour, 24, 76), circle(50, 50, 26, None, colour, WIRE),
          path('M62 40a13 13 0 1 0 1 14H52', None, colour, WIRE))
    return p.text()


def electrical():
    two = (1, 2)
    one = (1,)
    table = [(breaker, two), (no_contact, two), (nc_contact, two), (disconnector, two), (fuse, one),
             (transformer, one), (earth, one), (resistor, one), (capacitor, one), (inductor, one), (relay_coil, two),
             (lamp_symbol, two), (motor_symbol, one), (battery, one), (diode, one), (ac_source, one),
             (generator, one)]
    return [make_group(draw, states, ELECTRICAL_COLOURS) for draw, states in table]
