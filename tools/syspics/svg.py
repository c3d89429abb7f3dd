"""Drawing helpers for the system pictures: a small SVG document builder, the
shapes the drawings are made of and the colours they share.

Every picture is drawn for the SVG renderer of the editor and the panel
(SVG Tiny: no filters, masks, clip paths or patterns), so shading is done with
gradients and shapes are computed here when they need cutting."""
import math

OUTLINE = '#2b2f36'   # the outline of every drawing
LINE = 2.0            # outline width in a 100-unit picture
DETAIL = 1.2          # width of inner detail lines

# Colour variants shared by buttons, lamps and switches, in variant order.
LIGHTS = [('red', '#e53935'), ('green', '#2fb344'), ('yellow', '#f6c90e'), ('white', '#e9ecef'),
          ('blue', '#1e88e5'), ('orange', '#fb8c00'), ('cyan', '#00acc1'), ('purple', '#8e44ad')]

# Stopped / running (or closed / open) colour pairs of machines and valves.
STATE_SCHEMES = [('#9aa1a9', '#2fb344'), ('#e53935', '#2fb344'), ('#9aa1a9', '#1e88e5')]

# Pipe colours by medium, in variant order.
PIPES = ['#a9b0b8', '#3f86d8', '#3aa55a', '#d84a3a', '#e8c02a', '#9b6a3c']


def _rgb(colour):
    colour = colour.lstrip('#')
    return [int(colour[i:i + 2], 16) for i in (0, 2, 4)]


def mix(a, b, t):
    """The colour t of the way from a to b."""
    ca, cb = _rgb(a), _rgb(b)
    return '#%02x%02x%02x' % tuple(round(x + (y - x) * t) for x, y in zip(ca, cb))


def light(colour, t):
    return mix(colour, '#ffffff', t)


def dark(colour, t):
    return mix(colour, '#000000', t)


def unlit(colour):
    """A lamp colour with its light off: dull and darker."""
    return mix(colour, '#5d636b', 0.55)


def num(value):
    text = ('%.2f' % value).rstrip('0').rstrip('.')
    return '0' if text == '-0' else text


def pts(points):
    return ' '.join('%s,%s' % (num(x), num(y)) for x, y in points)


def _style(fill, stroke, width, extra):
    s = ' fill="%s"' % (fill or 'none')
    if stroke:
        s += ' stroke="%s" stroke-width="%s" stroke-linejoin="round" stroke-linecap="round"' % (stroke, num(width))
    return s + extra


def rect(x, y, w, h, fill=None, stroke=OUTLINE, width=LINE, rx=0, extra=''):
    r = ' rx="%s"' % num(rx) if rx else ''
    return '<rect x="%s" y="%s" width="%s" height="%s"%s%s/>' % (num(x), num(y), num(w), num(h), r,
                                                                  _style(fill, stroke, width, extra))


def circle(cx, cy, r, fill=None, stroke=OUTLINE, width=LINE, extra=''):
    return '<circle cx="%s" cy="%s" r="%s"%s/>' % (num(cx), num(cy), num(r), _style(fill, stroke, width, extra))


def ellipse(cx, cy, rx, ry, fill=None, stroke=OUTLINE, width=LINE, extra=''):
    return '<ellipse cx="%s" cy="%s" rx="%s" ry="%s"%s/>' % (num(cx), num(cy), num(rx), num(ry),
                                                            _style(fill, stroke, width, extra))


def path(d, fill=None, stroke=OUTLINE, width=LINE, extra=''):
    return '<path d="%s"%s/>' % (d, _style(fill, stroke, width, extra))


def polygon(points, fill=None, stroke=OUTLINE, width=LINE, extra=''):
    return '<polygon points="%s"%s/>' % (pts(points), _style(fill, stroke, width, extra))


def polyline(points, stroke=OUTLINE, width=LINE, extra=''):
    return '<polyline points="%s"%s/>' % (pts(points), _style(None, stroke, width, extra))


def line(x1, y1, x2, y2, stroke=OUTLINE, width=LINE, extra=''):
    return '<line x1="%s" y1="%s" x2="%s" y2="%s"%s/>' % (num(x1), num(y1), num(x2), num(y2),
                                                        _style(None, stroke, width, extra))


def group(body, transform=''):
    return '<g transform="%s">%s</g>' % (transform, body) if transform else body


def rotate(body, angle, cx=50, cy=50):
    return group(body, 'rotate(%s %s %s)' % (num(angle), num(cx), num(cy))) if angle else body


def mirror(body, width=100):
    return group(body, 'matrix(-1 0 0 1 %s 0)' % num(width))


def arc_path(cx, cy, r, start, end):
    """An open arc, angles in degrees clockwise from three o'clock."""
    a0, a1 = math.radians(start), math.radians(end)
    x0, y0 = cx + r * math.cos(a0), cy + r * math.sin(a0)
    x1, y1 = cx + r * math.cos(a1), cy + r * math.sin(a1)
    large = 1 if abs(end - start) % 360 > 180 else 0
    sweep = 1 if end > start else 0
    return 'M%s %sA%s %s 0 %d %d %s %s' % (num(x0), num(y0), num(r), num(r), large, sweep, num(x1), num(y1))


def ring_points(cx, cy, r, count=48, start=0.0, ry=None):
    ry = r if ry is None else ry
    return [(cx + r * math.cos(start + 2 * math.pi * i / count), cy + ry * math.sin(start + 2 * math.pi * i / count))
            for i in range(count)]


def cut_below(points, level):
    """The part of a convex polygon at or below the height level (y grows
    downwards): the liquid of a vessel filled up to that level."""
    out = []
    for i, (x0, y0) in enumerate(points):
        x1, y1 = points[(i + 1) % len(points)]
        inside0, inside1 = y0 >= level, y1 >= level
        if inside0:
            out.append((x0, y0))
        if inside0 != inside1:
            t = (level - y0) / (y1 - y0)
            out.append((x0 + (x1 - x0) * t, level))
    return out


def offset_convex(points, d):
    """A convex polygon grown outwards by d, whichever way it winds."""
    if signed_area(points) > 0:
        d = -d
    n = len(points)
    lines = []
    for i in range(n):
        (x0, y0), (x1, y1) = points[i], points[(i + 1) % n]
        length = math.hypot(x1 - x0, y1 - y0)
        nx, ny = (y0 - y1) / length, (x1 - x0) / length
        lines.append(((x0 + nx * d, y0 + ny * d), (x1 - x0, y1 - y0)))
    out = []
    for i in range(n):
        (p, r), (q, s) = lines[i - 1], lines[i]
        cross = r[0] * s[1] - r[1] * s[0]
        t = ((q[0] - p[0]) * s[1] - (q[1] - p[1]) * s[0]) / cross
        out.append((p[0] + r[0] * t, p[1] + r[1] * t))
    return out


def signed_area(points):
    return sum(x0 * y1 - x1 * y0 for (x0, y0), (x1, y1) in zip(points, points[1:] + points[:1])) / 2


class Picture:
    """One SVG document: gradients go to its definitions, shapes to its body."""

    def __init__(self, width=100, height=100):
        self.width, self.height = width, height
        self.defs = []
        self.body = []

    def _gradient_id(self):
        return 'g%d' % len(self.defs)

    def linear(self, stops, x1=0, y1=0, x2=0, y2=1, user=False):
        """A linear gradient (fractions of the shape's box unless user)."""
        gid = self._gradient_id()
        units = ' gradientUnits="userSpaceOnUse"' if user else ''
        self.defs.append('<linearGradient id="%s" x1="%s" y1="%s" x2="%s" y2="%s"%s>%s</linearGradient>'
                         % (gid, num(x1), num(y1), num(x2), num(y2), units, _stops(stops)))
        return 'url(#%s)' % gid

    def radial(self, stops, cx=0.5, cy=0.5, r=0.5, fx=None, fy=None, user=False):
        gid = self._gradient_id()
        units = ' gradientUnits="userSpaceOnUse"' if user else ''
        focus = ' fx="%s" fy="%s"' % (num(cx if fx is None else fx), num(cy if fy is None else fy))
        self.defs.append('<radialGradient id="%s" cx="%s" cy="%s" r="%s"%s%s>%s</radialGradient>'
                         % (gid, num(cx), num(cy), num(r), focus, units, _stops(stops)))
        return 'url(#%s)' % gid

    def metal(self, base='#c9ced4', vertical=True):
        """Brushed metal across the shape."""
        x2, y2 = (0, 1) if vertical else (1, 0)
        return self.linear([(0, light(base, 0.6)), (0.45, base), (1, dark(base, 0.35))], x2=x2, y2=y2)

    def cylinder(self, base, vertical=False, x1=0, y1=0, x2=0, y2=0, user=False):
        """Shading of a round body seen from the side (a pipe, a tank)."""
        stops = [(0, dark(base, 0.4)), (0.5, light(base, 0.45)), (1, dark(base, 0.4))]
        if user:
            return self.linear(stops, x1, y1, x2, y2, user=True)
        return self.linear(stops, x2=1 if vertical else 0, y2=0 if vertical else 1)

    def dome(self, base, lit=False):
        """A lens or cap seen from the front, lit from the upper left."""
        if lit:
            return self.radial([(0, '#ffffff'), (0.25, light(base, 0.55)), (0.75, base), (1, dark(base, 0.25))],
                               cx=0.5, cy=0.5, r=0.55, fx=0.38, fy=0.32)
        return self.radial([(0, light(base, 0.3)), (0.7, base), (1, dark(base, 0.4))],
                           cx=0.5, cy=0.5, r=0.55, fx=0.4, fy=0.35)

    def glow(self, base, cx=50, cy=50, r=50):
        return self.radial([(0, light(base, 0.3), 0.75), (0.6, base, 0.35), (1, base, 0)], cx, cy, r, user=True)

    def add(self, *shapes):
        self.body.extend(shapes)
        return self

    def text(self):
        return ('<svg xmlns="http://www.w3.org/2000/svg" version="1.2" baseProfile="tiny" width="%s" height="%s" '
                'viewBox="0 0 %s %s"><defs>%s</defs>%s</svg>\n'
                % (num(self.width), num(self.height), num(self.width), num(self.height), ''.join(self.defs),
                   ''.join(self.body)))


def _stops(stops):
    out = []
    for stop in stops:
        offset, colour = stop[0], stop[1]
        opacity = ' stop-opacity="%s"' % num(stop[2]) if len(stop) > 2 else ''
        out.append('<stop offset="%s" stop-color="%s"%s/>' % (num(offset), colour, opacity))
    return ''.join(out)


def highlight(cx, cy, rx, ry, opacity=0.55):
    """The soft reflection on a glossy cap."""
    return ellipse(cx, cy, rx, ry, '#ffffff', None, extra=' fill-opacity="%s"' % num(opacity))
