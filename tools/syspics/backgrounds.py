"""Backgrounds: gradients and patterns, shipped as bitmaps only. They are
drawn here as SVG and rendered to PNG at WIDTH x HEIGHT by the build."""
from group import make_group
from svg import Picture, circle, dark, light, line, mix, polygon, rect

WIDTH, HEIGHT = 160, 120
COLOURS = ['#2f6db3', '#8a9199', '#3a8f5a', '#3a3f46']


def _background(draw):
    def picture(_state, colour):
        p = Picture(WIDTH, HEIGHT)
        draw(p, colour)
        return p.text()
    return picture


def _plain(p, colour):
    return rect(0, 0, WIDTH, HEIGHT, colour, None)


def vertical(p, colour):
    p.add(rect(0, 0, WIDTH, HEIGHT, p.linear([(0, light(colour, 0.55)), (1, colour)]), None))


def horizontal(p, colour):
    p.add(rect(0, 0, WIDTH, HEIGHT, p.linear([(0, dark(colour, 0.2)), (1, light(colour, 0.5))], x2=1, y2=0), None))


def glow(p, colour):
    p.add(rect(0, 0, WIDTH, HEIGHT, p.radial([(0, light(colour, 0.6)), (1, dark(colour, 0.35))], r=0.7), None))


def diagonal(p, colour):
    p.add(rect(0, 0, WIDTH, HEIGHT, p.linear([(0, light(colour, 0.5)), (0.5, colour), (1, dark(colour, 0.3))], x2=1,
                                             y2=1), None))


def brushed(p, colour):
    p.add(rect(0, 0, WIDTH, HEIGHT, p.linear([(0, light(colour, 0.5)), (0.5, light(colour, 0.15)),
                                              (1, light(colour, 0.4))], x2=1, y2=0), None))
    for i, y in enumerate(range(1, HEIGHT, 3)):
        shade = light(colour, 0.7) if i % 3 == 0 else dark(colour, 0.1)
        p.add(line(0, y, WIDTH, y, shade, 0.6, ' stroke-opacity="0.35"'))


def grid(p, colour):
    p.add(_plain(p, dark(colour, 0.15)))
    for x in range(0, WIDTH + 1, 10):
        p.add(line(x, 0, x, HEIGHT, light(colour, 0.35 if x % 40 == 0 else 0.15), 1 if x % 40 == 0 else 0.5))
    for y in range(0, HEIGHT + 1, 10):
        p.add(line(0, y, WIDTH, y, light(colour, 0.35 if y % 40 == 0 else 0.15), 1 if y % 40 == 0 else 0.5))


def dots(p, colour):
    p.add(_plain(p, colour))
    for row, y in enumerate(range(5, HEIGHT, 10)):
        for x in range(5 + (row % 2) * 5, WIDTH, 10):
            p.add(circle(x, y, 1.6, light(colour, 0.3), None))


def hatch(p, colour):
    p.add(_plain(p, colour))
    for x in range(-HEIGHT, WIDTH, 8):
        p.add(line(x, HEIGHT, x + HEIGHT, 0, light(colour, 0.15), 2))


def checker(p, colour):
    p.add(_plain(p, colour))
    for row in range(HEIGHT // 20):
        for col in range(WIDTH // 20):
            if (row + col) % 2:
                p.add(rect(col * 20, row * 20, 20, 20, light(colour, 0.12), None))


def bevel(p, colour):
    p.add(_plain(p, colour),
          polygon([(0, 0), (WIDTH, 0), (WIDTH - 8, 8), (8, 8), (8, HEIGHT - 8), (0, HEIGHT)], light(colour, 0.4), None),
          polygon([(WIDTH, HEIGHT), (0, HEIGHT), (8, HEIGHT - 8), (WIDTH - 8, HEIGHT - 8), (WIDTH - 8, 8), (WIDTH, 0)],
                  dark(colour, 0.3), None),
          rect(8, 8, WIDTH - 16, HEIGHT - 16, p.linear([(0, light(colour, 0.15)), (1, dark(colour, 0.1))]), None))


def gloss(p, colour):
    p.add(rect(0, 0, WIDTH, HEIGHT, p.linear([(0, light(colour, 0.2)), (1, dark(colour, 0.25))]), None),
          rect(0, 0, WIDTH, HEIGHT / 2, p.linear([(0, '#ffffff', 0.55), (1, '#ffffff', 0.1)]), None))


def stripes(p, colour):
    p.add(_plain(p, colour))
    for y in range(0, HEIGHT, 12):
        p.add(rect(0, y, WIDTH, 6, mix(colour, '#ffffff', 0.1), None))


def backgrounds():
    kinds = [vertical, horizontal, glow, diagonal, brushed, grid, dots, hatch, checker, bevel, gloss, stripes]
    return [make_group(_background(draw), (1,), COLOURS) for draw in kinds]
