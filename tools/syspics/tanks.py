"""Tanks: the tank library (cut-away vessels, one state per filling level)
and the 30 tank faces of the bar graph.

A bar graph draws its level into a window of its tank picture, at fixed
fractions of the picture (the window table below, one row per bar-graph
style 2 to 31). Each tank face has its glass exactly there and its body
around it, so the drawn bar fills the tank's window."""
import math

from group import make_group
from svg import (DETAIL, OUTLINE, Picture, circle, cut_below, dark, light, line, offset_convex, path, polygon, rect,
                 ring_points)

LIQUIDS = ['#3f86d8', '#e0a030']
LEVELS = (0, 0.25, 0.5, 0.75, 1)
STEEL = '#b8bec6'


# --- the tank library ----------------------------------------------------

def _capsule(x0, x1, y0, y1, ry, count=16):
    """A vertical vessel with elliptic ends, as polygon points."""
    cx, rx = (x0 + x1) / 2, (x1 - x0) / 2
    top = [(cx - rx * math.cos(math.pi * i / count), y0 + ry - ry * math.sin(math.pi * i / count))
           for i in range(count + 1)]
    bottom = [(cx + rx * math.cos(math.pi * i / count), y1 - ry + ry * math.sin(math.pi * i / count))
              for i in range(count + 1)]
    return top + bottom


def _hcapsule(x0, x1, y0, y1, rx, count=16):
    cy, ry = (y0 + y1) / 2, (y1 - y0) / 2
    right = [(x1 - rx + rx * math.sin(math.pi * i / count), cy - ry * math.cos(math.pi * i / count))
             for i in range(count + 1)]
    left = [(x0 + rx - rx * math.sin(math.pi * i / count), cy + ry * math.cos(math.pi * i / count))
            for i in range(count + 1)]
    return right + left


def _vessel(p, body, inside, level, liquid, extras_below='', extras_above=''):
    """A cut-away vessel: its shell, the inside, the liquid up to level (0 to
    1 of the inside's height) and a reflection."""
    top = min(y for _, y in inside)
    bottom = max(y for _, y in inside)
    out = extras_below + polygon(body, p.cylinder(STEEL, True), OUTLINE) + polygon(inside, '#eef2f5', OUTLINE, DETAIL)
    if level > 0:
        cut = inside if level >= 1 else cut_below(inside, bottom - (bottom - top) * level)
        out += polygon(cut, p.linear([(0, light(liquid, 0.25)), (1, dark(liquid, 0.2))]), OUTLINE, DETAIL)
    left = min(x for x, _ in inside)
    return out + rect(left + 4, top + 6, 4, bottom - top - 12, '#ffffff', None, extra=' fill-opacity="0.35"',
                      rx=2) + extras_above


def _legs(xs, y0, y1):
    return ''.join(rect(x - 2.5, y0, 5, y1 - y0, '#6b7179', OUTLINE, DETAIL) for x in xs)


def vertical_tank(level, liquid):
    p = Picture()
    p.add(_vessel(p, _capsule(22, 78, 6, 86, 9), _capsule(27, 73, 10, 82, 7), level, liquid,
                  _legs((30, 70), 80, 96) + rect(44, 2, 12, 6, '#6b7179', OUTLINE, DETAIL)))
    return p.text()


def horizontal_tank(level, liquid):
    p = Picture()
    saddles = (polygon([(22, 70), (32, 70), (36, 90), (18, 90)], '#6b7179', OUTLINE, DETAIL)
               + polygon([(68, 70), (78, 70), (82, 90), (64, 90)], '#6b7179', OUTLINE, DETAIL))
    p.add(_vessel(p, _hcapsule(4, 96, 24, 76, 12), _hcapsule(9, 91, 28, 72, 9), level, liquid, saddles))
    return p.text()


def _cone_vessel(body, legs, outlet):
    """A vessel narrowing to an outlet at the bottom, on two legs."""
    def draw(level, liquid):
        p = Picture()
        p.add(_vessel(p, body, offset_convex(body, -4), level, liquid,
                      _legs(legs, body[2][1] - 6, 96) + rect(*outlet, '#6b7179', OUTLINE, DETAIL)))
        return p.text()
    return draw


cone_silo = _cone_vessel([(20, 8), (80, 8), (80, 56), (56, 80), (44, 80), (20, 56)], (24, 76), (45, 80, 10, 10))
hopper = _cone_vessel([(8, 6), (92, 6), (92, 44), (60, 78), (40, 78), (8, 44)], (12, 88), (42, 78, 16, 14))


def open_tank(level, liquid):
    p = Picture()
    p.add(_vessel(p, [(8, 18), (92, 18), (92, 92), (8, 92)], [(14, 22), (86, 22), (86, 86), (14, 86)], level,
                  liquid, extras_above=rect(4, 14, 92, 6, p.metal(STEEL), OUTLINE, DETAIL, rx=1)))
    return p.text()


def sphere_tank(level, liquid):
    p = Picture()
    legs = ''.join(line(x0, 60, x1, 96, '#4a5058', 3.5) for x0, x1 in ((26, 20), (74, 80), (42, 40), (58, 60)))
    p.add(_vessel(p, ring_points(50, 46, 38), ring_points(50, 46, 33), level, liquid, legs))
    return p.text()


def mixing_tank(level, liquid):
    p = Picture()
    agitator = (line(50, 10, 50, 70, '#4a5058', 2.5) + rect(36, 68, 28, 4, '#4a5058', OUTLINE, DETAIL, rx=1)
                + rect(40, 0, 20, 12, p.cylinder('#4f7fb8', True), OUTLINE, DETAIL, rx=2))
    p.add(_vessel(p, _capsule(18, 82, 12, 88, 9), _capsule(23, 77, 16, 84, 7), level, liquid,
                  _legs((26, 74), 82, 98), agitator))
    return p.text()


def roof_tank(level, liquid):
    p = Picture()
    ladder = line(92, 30, 92, 94, '#4a5058', 1.5) + ''.join(line(88, y, 92, y, '#4a5058', 1.2)
                                                            for y in range(36, 94, 8))
    p.add(_vessel(p, [(10, 30), (86, 30), (86, 94), (10, 94)], [(15, 34), (81, 34), (81, 90), (15, 90)], level,
                  liquid, ladder, polygon([(6, 32), (48, 10), (90, 32)], p.metal(STEEL), OUTLINE)))
    return p.text()


def tanks():
    drawings = [vertical_tank, horizontal_tank, cone_silo, open_tank, sphere_tank, mixing_tank, hopper, roof_tank]
    return [make_group(draw, LEVELS, LIQUIDS, bitmap=i < 2) for i, draw in enumerate(drawings)]


# --- the bar-graph tank faces --------------------------------------------

# The window of each bar-graph style, as fractions of the picture: rectangles
# (left, top, width, height) or polygons. Two tables place the rectangles: the
# style picker's preview and the bar graph itself (its placement row a, b, c,
# d gives left w(1 - c)a); they differ by a little for a few styles, so the
# glass covers both.
PREVIEW_WINDOWS = {
    2: (0.15, 0.35, 0.7, 0.3), 3: (0.2, 0.37, 0.7, 0.3), 4: (0.1, 0.4, 0.8, 0.3), 5: (0.15, 0.42, 0.7, 0.3),
    6: (0.15, 0.42, 0.7, 0.2), 7: (0.15, 0.1, 0.7, 0.8), 9: (0.15, 0.2, 0.7, 0.7), 11: (0.25, 0.2, 0.5, 0.7),
    12: (0.3, 0.2, 0.35, 0.7), 13: (0.25, 0.1, 0.5, 0.6), 14: (0.312, 0.15, 0.35, 0.55), 15: (0.4, 0.15, 0.2, 0.85),
    16: (0.1, 0.3, 0.8, 0.3), 17: (0.1, 0.4, 0.8, 0.3), 18: (0.325, 0.15, 0.35, 0.6), 19: (0.4446, 0.4, 0.22, 0.5),
    22: (0.1, 0.4, 0.8, 0.5), 23: (0.325, 0.15, 0.35, 0.7), 24: (0.1, 0.34, 0.8, 0.38), 25: (0.33, 0.15, 0.4, 0.5),
    28: (0.1344, 0.2, 0.52, 0.45), 29: (0.364, 0.2, 0.3, 0.55), 31: (0.275, 0.15, 0.45, 0.8)}
PLACEMENT = {
    2: (0.5, 0.35, 0.7, 0.3), 3: (0.7, 0.37, 0.7, 0.3), 4: (0.5, 0.4, 0.8, 0.3), 5: (0.5, 0.42, 0.8, 0.3),
    6: (0.5, 0.42, 0.7, 0.2), 7: (0.5, 0.1, 0.7, 0.8), 9: (0.5, 0.2, 0.7, 0.7), 11: (0.47, 0.2, 0.5, 0.7),
    12: (0.45, 0.2, 0.35, 0.7), 13: (0.5, 0.1, 0.5, 0.6), 14: (0.48, 0.15, 0.35, 0.55), 15: (0.55, 0.15, 0.2, 0.8),
    16: (0.5, 0.3, 0.8, 0.3), 17: (0.5, 0.4, 0.8, 0.3), 18: (0.5, 0.15, 0.35, 0.65), 19: (0.55, 0.39, 0.25, 0.5),
    22: (0.5, 0.4, 0.8, 0.5), 23: (0.5, 0.15, 0.35, 0.7), 24: (0.5, 0.34, 0.8, 0.38), 25: (0.55, 0.15, 0.4, 0.5),
    28: (0.28, 0.2, 0.52, 0.45), 29: (0.52, 0.2, 0.3, 0.55), 31: (0.5, 0.15, 0.45, 0.8)}
POLYGON_WINDOWS = {
    8: [(0.15, 0.15), (0.15, 0.7), (0.4, 0.85), (0.6, 0.85), (0.85, 0.7), (0.85, 0.15)],
    10: [(0.22, 0.1), (0.22, 0.65), (0.5, 0.9), (0.78, 0.65), (0.78, 0.1)],
    20: [(0.2, 0.2), (0.2, 0.67), (0.49, 0.75), (0.75, 0.67), (0.75, 0.2)],
    21: [(0.27, 0.2), (0.2, 0.3), (0.2, 0.6), (0.27, 0.7), (0.7, 0.7), (0.77, 0.6), (0.77, 0.3), (0.7, 0.2)],
    26: [(0.27, 0.1), (0.27, 0.3), (0.5, 0.5), (0.7, 0.3), (0.7, 0.1)],
    27: [(0.48, 0.1), (0.27, 0.18), (0.27, 0.58), (0.53, 0.8), (0.78, 0.58), (0.78, 0.18), (0.58, 0.1)],
    30: [(0.33, 0.14), (0.22, 0.22), (0.22, 0.58), (0.4, 0.75), (0.6, 0.75), (0.78, 0.58), (0.78, 0.22),
         (0.66, 0.14)]}
# Styles whose bar grows to the right: their tanks lie on their side.
HORIZONTAL = {2, 3, 4, 5, 6, 16, 17, 22, 24}
BODIES = [STEEL, '#e3e6ea', '#b5654a', '#7fbf8c', '#c9ced4', '#d9b26a']


def window_rect(style):
    """The glass of a rectangular window in picture units: both placements."""
    left, top, width, height = PREVIEW_WINDOWS[style]
    a, b, c, d = PLACEMENT[style]
    left2 = (1 - c) * a
    x0, y0 = min(left, left2), min(top, b)
    x1, y1 = max(left + width, left2 + c), max(top + height, b + d)
    if style == 31:
        # this style fills from 0.57 to 0.97 of the height, below its window
        y1 = max(y1, 0.97)
    return x0 * 100, y0 * 100, x1 * 100, y1 * 100


def _glass(p):
    return p.linear([(0, '#d4ecf7'), (1, '#9cc7de')], x2=1, y2=0)


def _scale(x, y0, y1):
    return ''.join(line(x, y0 + (y1 - y0) * i / 4, x + (4 if i % 2 else 6), y0 + (y1 - y0) * i / 4, OUTLINE, 1.2)
                   for i in range(5))


def _stands(style, left, right, top, bottom):
    """What a vessel stands on: legs, or for every third style a skirt."""
    if style % 3 == 1:
        return rect(left + 4, top, right - left - 8, bottom - top, '#6b7179', OUTLINE, DETAIL)
    return _legs((left + 6, right - 6), top, bottom)


def _nozzle(x, y, left):
    """A short pipe stub with a flange on the side of a vessel."""
    return (rect(x - 7 if left else x, y, 7, 5, '#8d949c', OUTLINE, DETAIL)
            + rect(x - 9 if left else x + 7, y - 2, 2, 9, '#6b7179', OUTLINE, DETAIL))


def _upright_face(p, style, body_colour):
    x0, y0, x1, y1 = window_rect(style)
    bx0, bx1 = max(2, x0 - 8), min(98, x1 + 8)
    by0, by1 = max(2, y0 - 9), min(100, y1 + 9)
    ry = min(8, (bx1 - bx0) / 4, max(y0 - by0 - 1, 0.5))
    out = ''
    if by1 <= 86:
        out += _stands(style, bx0, bx1, by1 - 4, 98)
    if by0 >= 8:
        out += rect(46, by0 - 6, 8, 7, '#6b7179', OUTLINE, DETAIL)
    if bx0 >= 10 and y1 - y0 > 20:
        out += _nozzle(bx0 + 1, y1 - 10, True)
    out += polygon(_capsule(bx0, bx1, by0, by1, ry), p.cylinder(body_colour, True), OUTLINE)
    if style % 2 and y0 - by0 - ry >= 4:
        out += line(bx0, by0 + ry + 2, bx1, by0 + ry + 2, dark(body_colour, 0.35), DETAIL)
    out += rect(x0, y0, x1 - x0, y1 - y0, _glass(p), OUTLINE, 1.5)
    if bx1 - x1 >= 8:
        out += _scale(x1 + 1.5, y0, y1)
    return out


def _lying_face(p, style, body_colour):
    x0, y0, x1, y1 = window_rect(style)
    bx0, bx1 = max(2, x0 - 9), min(98, x1 + 9)
    by0, by1 = max(2, y0 - 10), min(98, y1 + 10)
    rx = min(12, (by1 - by0) / 3, max(x0 - bx0 - 1, 0.5))
    out = ''
    if by1 <= 88:
        out += (polygon([(bx0 + 10, by1 - 4), (bx0 + 20, by1 - 4), (bx0 + 24, 96), (bx0 + 6, 96)], '#6b7179',
                        OUTLINE, DETAIL)
                + polygon([(bx1 - 20, by1 - 4), (bx1 - 10, by1 - 4), (bx1 - 6, 96), (bx1 - 24, 96)], '#6b7179',
                          OUTLINE, DETAIL))
    if by0 >= 10:
        out += rect(30, by0 - 7, 8, 8, '#6b7179', OUTLINE, DETAIL) + rect(62, by0 - 7, 8, 8, '#6b7179', OUTLINE,
                                                                          DETAIL)
    out += polygon(_hcapsule(bx0, bx1, by0, by1, rx), p.cylinder(body_colour, False), OUTLINE)
    if style % 2 and x0 - bx0 - rx >= 3:
        out += (line(bx0 + rx + 1, by0, bx0 + rx + 1, by1, dark(body_colour, 0.35), DETAIL)
                + line(bx1 - rx - 1, by0, bx1 - rx - 1, by1, dark(body_colour, 0.35), DETAIL))
    return out + rect(x0, y0, x1 - x0, y1 - y0, _glass(p), OUTLINE, 1.5)


def _shaped_face(p, style, body_colour):
    window = [(x * 100, y * 100) for x, y in POLYGON_WINDOWS[style]]
    body = offset_convex(window, 7)
    bottom = max(y for _, y in body)
    left, right = min(x for x, _ in body), max(x for x, _ in body)
    out = ''
    if bottom <= 92:
        # legs under the lowest points of the straight side walls
        def wall_bottom(near):
            return max(y for x, y in body if abs(x - near) < 3)
        out += _legs((left + 2.5,), wall_bottom(left) - 2, 98) + _legs((right - 2.5,), wall_bottom(right) - 2, 98)
        out += rect(46, bottom - 2, 8, min(8, 98 - bottom), '#6b7179', OUTLINE, DETAIL)
    top = min(y for _, y in body)
    if top >= 8:
        out += rect(44, top - 6, 12, 7, '#6b7179', OUTLINE, DETAIL)
    out += polygon(body, p.linear([(0, light(body_colour, 0.4)), (0.5, body_colour), (1, dark(body_colour, 0.3))],
                                  x2=1, y2=0), OUTLINE)
    return out + polygon(window, _glass(p), OUTLINE, 1.5)


def bar_graph_tank(style):
    p = Picture()
    colour = BODIES[style % len(BODIES)]
    if style in POLYGON_WINDOWS:
        p.add(_shaped_face(p, style, colour))
    elif style in HORIZONTAL:
        p.add(_lying_face(p, style, colour))
    else:
        p.add(_upright_face(p, style, colour))
    return p.text()


def bar_graph_tanks():
    """The tank faces by name, sysTank_01 to sysTank_30 (styles 2 to 31)."""
    return {'sysTank_%02d' % (style - 1): bar_graph_tank(style) for style in range(2, 32)}
