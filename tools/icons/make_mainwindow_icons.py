#!/usr/bin/env python3
"""Draws the main window's icons as small SVG files and writes their resource
file (editor/resources/mainwindow.qrc). Run from anywhere; the output goes to
editor/resources. The pictures are plain geometric drawings on a 24x24 grid."""
import os

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..', 'editor', 'resources')
BLUE, DBLUE, GREEN, RED, ORANGE, GREY, DARK, YELLOW = (
    '#2f6fc0', '#1d3f7a', '#2e9d48', '#d23a2a', '#e08a1e', '#8a94a6', '#333b48', '#f2c230')


def line(x1, y1, x2, y2, c=DARK, w=1.6, extra=''):
    return f'<line x1="{x1}" y1="{y1}" x2="{x2}" y2="{y2}" stroke="{c}" stroke-width="{w}" stroke-linecap="round"{extra}/>'


def rect(x, y, w, h, fill='none', c=DARK, sw=1.4, r=0, extra=''):
    return f'<rect x="{x}" y="{y}" width="{w}" height="{h}" rx="{r}" fill="{fill}" stroke="{c}" stroke-width="{sw}"{extra}/>'


def circle(cx, cy, r, fill='none', c=DARK, sw=1.4):
    return f'<circle cx="{cx}" cy="{cy}" r="{r}" fill="{fill}" stroke="{c}" stroke-width="{sw}"/>'


def path(d, fill='none', c=DARK, sw=1.6, extra=''):
    return f'<path d="{d}" fill="{fill}" stroke="{c}" stroke-width="{sw}" stroke-linejoin="round" stroke-linecap="round"{extra}/>'


def text(x, y, s, size=9, c=DARK, weight='bold', style='normal', anchor='middle'):
    return (f'<text x="{x}" y="{y}" font-family="DejaVu Sans, sans-serif" font-size="{size}" font-weight="{weight}" '
            f'font-style="{style}" text-anchor="{anchor}" fill="{c}">{s}</text>')


def page(x=5, y=3, w=13, h=18, fill='#ffffff'):
    return path(f'M{x} {y}h{w - 4}l4 4v{h - 4}h-{w}z', fill=fill, sw=1.3)


def lens(cx=10, cy=10, r=5, c=DARK):
    return circle(cx, cy, r, '#dcebfb', c, 1.8) + line(cx + r * 0.7, cy + r * 0.7, cx + r * 0.7 + 6, cy + r * 0.7 + 6, c, 2.6)


def lines(x, y, w, n, gap=3, c=GREY):
    return ''.join(line(x, y + i * gap, x + w, y + i * gap, c, 1.3) for i in range(n))


def arrow(x1, y1, x2, y2, c=DARK, w=1.8):
    # a shaft with a two-stroke head at (x2, y2)
    import math
    a = math.atan2(y2 - y1, x2 - x1)
    h = 4
    p1 = (x2 - h * math.cos(a - 0.6), y2 - h * math.sin(a - 0.6))
    p2 = (x2 - h * math.cos(a + 0.6), y2 - h * math.sin(a + 0.6))
    return (line(x1, y1, x2, y2, c, w) + path(f'M{p1[0]:.1f} {p1[1]:.1f}L{x2} {y2}L{p2[0]:.1f} {p2[1]:.1f}', c=c, sw=w))


def frame(fill='#ffffff', x=3, y=4, w=18, h=15):
    return rect(x, y, w, h, fill, DBLUE, 1.4, 1) + rect(x, y, w, 3.5, DBLUE, DBLUE, 0.8)


def button(fill, label, lc='#ffffff', size=9):
    return rect(2.5, 5.5, 19, 13, fill, DARK, 1.2, 3) + text(12, 15.3, label, size, lc)


def lamp(fill):
    return circle(12, 12, 8, fill, DARK, 1.4) + circle(9.5, 9.5, 2.5, '#ffffff', '#ffffff', 0)


def display(label, fill='#eaf2ff', size=8, c=DBLUE):
    return rect(2, 6, 20, 12, fill, DARK, 1.2, 1) + text(12, 15, label, size, c)


def inputbox(label):
    return display(label, '#ffffff') + line(19, 8.5, 19, 15.5, RED, 1.2)


def table(rows=3, cols=3, head=BLUE):
    s = rect(3, 4, 18, 16, '#ffffff', DARK, 1.3) + rect(3, 4, 18, 4, head, DARK, 1.3)
    for r in range(1, rows):
        y = 8 + r * 12 / rows
        s += line(3, y, 21, y, GREY, 1)
    for c in range(1, cols):
        x = 3 + c * 18 / cols
        s += line(x, 8, x, 20, GREY, 1)
    return s


def chart(curve, c=GREEN, extra=''):
    return (path('M4 3V20H21', c=DARK, sw=1.4) + path(curve, c=c, sw=1.8) + extra)


def align(edge):
    # two bars aligned at one edge, with the guide line
    bars = {
        'top': rect(5, 5, 5, 12, BLUE, DBLUE, 1) + rect(13, 5, 5, 7, BLUE, DBLUE, 1) + line(3, 4, 21, 4, RED, 1.6),
        'bottom': rect(5, 7, 5, 12, BLUE, DBLUE, 1) + rect(13, 12, 5, 7, BLUE, DBLUE, 1) + line(3, 20, 21, 20, RED, 1.6),
        'left': rect(5, 5, 12, 5, BLUE, DBLUE, 1) + rect(5, 13, 7, 5, BLUE, DBLUE, 1) + line(4, 3, 4, 21, RED, 1.6),
        'right': rect(7, 5, 12, 5, BLUE, DBLUE, 1) + rect(12, 13, 7, 5, BLUE, DBLUE, 1) + line(20, 3, 20, 21, RED, 1.6),
        'hc': rect(6, 5, 12, 5, BLUE, DBLUE, 1) + rect(8.5, 13, 7, 5, BLUE, DBLUE, 1) + line(12, 2, 12, 22, RED, 1.4),
        'vc': rect(5, 6, 5, 12, BLUE, DBLUE, 1) + rect(13, 8.5, 5, 7, BLUE, DBLUE, 1) + line(2, 12, 22, 12, RED, 1.4),
    }
    return bars[edge]


def textalign(row, col):
    s = rect(3, 3, 18, 18, '#ffffff', GREY, 1.2)
    y = [7, 12, 17][row]
    x0 = [5, 9, 13][col]
    s += line(x0, y - 1.5, x0 + 6, y - 1.5, DARK, 1.6) + line(x0, y + 1.5, x0 + 6, y + 1.5, DARK, 1.6)
    return s


def stack(front_top, move_up):
    s = rect(9, 3, 11, 11, '#cfe0f5' if front_top else BLUE, DBLUE, 1.2)
    s += rect(4, 9, 11, 11, BLUE if front_top else '#cfe0f5', DBLUE, 1.2)
    return s


def gear(cx, cy, r, c=DARK):
    import math
    pts = []
    for i in range(16):
        a = math.pi * 2 * i / 16
        rr = r if i % 2 == 0 else r * 0.72
        pts.append(f'{cx + rr * math.cos(a):.1f} {cy + rr * math.sin(a):.1f}')
    return path('M' + 'L'.join(pts) + 'Z', '#dde3ec', c, 1.3) + circle(cx, cy, r * 0.3, '#ffffff', c, 1.2)


def braces(x, y, c=ORANGE, size=10):
    return text(x, y, '{ }', size, c)


def polygon_pts(cx, cy, r, n, rot=-90):
    import math
    return ' '.join(f'{cx + r * math.cos(math.radians(rot + 360 * i / n)):.1f},{cy + r * math.sin(math.radians(rot + 360 * i / n)):.1f}' for i in range(n))


ICONS = {
    # file and edit commands
    'img/newprj': page() + line(15, 15, 21, 15, GREEN, 2.4) + line(18, 12, 18, 18, GREEN, 2.4),
    'img/openprj': path('M2 6h7l2 2h10v12H2z', YELLOW, DARK, 1.3) + path('M2 20l3-8h18l-3 8z', '#f7d96a', DARK, 1.3),
    'img/savefile': rect(3, 3, 18, 18, BLUE, DBLUE, 1.3, 1.5) + rect(7, 3, 10, 6, '#ffffff', DBLUE, 1) + rect(6, 13, 12, 8, '#eef3fa', DBLUE, 1),
    'img/copy': page(3, 2, 11, 14, '#eef3fa') + page(9, 7, 11, 15),
    'img/multicopy': page(2, 1, 10, 12, '#dde6f2') + page(6, 5, 10, 13, '#eef3fa') + page(10, 9, 10, 13),
    'img/cut': circle(7, 18, 3, 'none', DARK, 1.6) + circle(17, 18, 3, 'none', DARK, 1.6)
    + line(8.5, 15.5, 16, 3, GREY, 1.8) + line(15.5, 15.5, 8, 3, GREY, 1.8),
    'img/paste': rect(4, 4, 14, 17, '#c8a165', DARK, 1.3, 1.5) + rect(8, 2.5, 6, 3.5, GREY, DARK, 1) + page(11, 10, 10, 12),
    'img/delete': line(5, 5, 19, 19, RED, 3.2) + line(19, 5, 5, 19, RED, 3.2),
    'img/grid': ''.join(line(3 + 4.5 * i, 3, 3 + 4.5 * i, 21, GREY, 1) + line(3, 3 + 4.5 * i, 21, 3 + 4.5 * i, GREY, 1)
                        for i in range(5)),
    'img/propset': rect(3, 3, 14, 18, '#ffffff', DARK, 1.3, 1) + lines(6, 8, 8, 4) + gear(17, 17, 5.5),
    'img/addrfind': page(3, 2, 12, 16) + text(9, 13, '@', 7, BLUE) + lens(15, 15, 4),
    'img/addrlist': rect(3, 3, 18, 18, '#ffffff', DARK, 1.3, 1) + text(7, 10.5, '@', 6, BLUE) + text(7, 18, '@', 6, BLUE)
    + line(11, 8, 19, 8, GREY, 1.4) + line(11, 16, 19, 16, GREY, 1.4),
    'img/macrofind': page(3, 2, 12, 16) + braces(9, 13, ORANGE, 7) + lens(15, 15, 4),
    'img/macrolist': rect(3, 3, 18, 18, '#ffffff', DARK, 1.3, 1) + braces(12, 11, ORANGE, 8) + lines(6, 15, 12, 2),
    'img/aligntop': align('top'), 'img/alignbottom': align('bottom'), 'img/alignleft': align('left'),
    'img/alignright': align('right'), 'img/alignhorzcenter': align('hc'), 'img/alignvertcenter': align('vc'),
    'img/equalhorzspace': rect(2, 8, 4, 8, BLUE, DBLUE, 1) + rect(10, 8, 4, 8, BLUE, DBLUE, 1) + rect(18, 8, 4, 8, BLUE, DBLUE, 1)
    + line(6, 20, 10, 20, RED, 1.4) + line(14, 20, 18, 20, RED, 1.4),
    'img/equalvertspace': rect(8, 2, 8, 4, BLUE, DBLUE, 1) + rect(8, 10, 8, 4, BLUE, DBLUE, 1) + rect(8, 18, 8, 4, BLUE, DBLUE, 1)
    + line(20, 6, 20, 10, RED, 1.4) + line(20, 14, 20, 18, RED, 1.4),
    'img/equalwidth': rect(4, 4, 16, 5, BLUE, DBLUE, 1) + rect(4, 12, 16, 5, '#cfe0f5', DBLUE, 1) + arrow(12, 21, 20, 21, RED, 1.2) + arrow(12, 21, 4, 21, RED, 1.2),
    'img/equalheight': rect(4, 4, 5, 16, BLUE, DBLUE, 1) + rect(12, 4, 5, 16, '#cfe0f5', DBLUE, 1) + arrow(21, 12, 21, 20, RED, 1.2) + arrow(21, 12, 21, 4, RED, 1.2),
    'img/equalwh': rect(3, 3, 9, 9, BLUE, DBLUE, 1) + rect(12, 12, 9, 9, '#cfe0f5', DBLUE, 1) + arrow(8, 16, 3, 21, RED, 1.2) + arrow(16, 8, 21, 3, RED, 1.2),
    'img/bold': text(12, 18, 'B', 17, DARK, 'bold'),
    'img/italic': text(12, 18, 'I', 17, DARK, 'bold', 'italic'),
    'img/underline': text(12, 16, 'U', 15, DARK, 'bold') + line(5, 20, 19, 20, DARK, 1.8),
    'img/textcolor': text(12, 16, 'A', 15, DARK, 'bold') + rect(4, 18.5, 16, 3, RED, RED, 0.5),
    **{f'img/textalign{r}{c}': textalign(ri, ci) for ri, r in enumerate(('top', 'center', 'bottom'))
       for ci, c in enumerate(('left', 'center', 'right')) if (r, c) != ('center', 'center')},
    'img/textaligncenter': textalign(1, 1),
    'img/undo': path('M8 5L3 10l5 5', c=BLUE, sw=2.2) + path('M3 10h11a6 6 0 0 1 0 12h-4', c=BLUE, sw=2.2),
    'img/redo': path('M16 5l5 5-5 5', c=BLUE, sw=2.2) + path('M21 10H10a6 6 0 0 0 0 12h4', c=BLUE, sw=2.2),
    # layers, grouping, zoom, mirror
    'img1/bringforward': stack(True, True) + arrow(20, 21, 20, 15, GREEN, 1.6),
    'img1/sendbackward': stack(False, False) + arrow(20, 15, 20, 21, RED, 1.6),
    'img1/bringtofront': rect(3, 3, 10, 10, '#cfe0f5', DBLUE, 1) + rect(11, 11, 10, 10, '#cfe0f5', DBLUE, 1) + rect(7, 7, 10, 10, BLUE, DBLUE, 1.2),
    'img1/sendtoback': rect(7, 7, 10, 10, BLUE, DBLUE, 1.2) + rect(3, 3, 10, 10, '#cfe0f5', DBLUE, 1) + rect(11, 11, 10, 10, '#cfe0f5', DBLUE, 1),
    'img1/group': rect(2.5, 2.5, 19, 19, 'none', GREY, 1.2, 0, ' stroke-dasharray="2 1.5"') + rect(5, 5, 8, 8, BLUE, DBLUE, 1)
    + circle(15, 15, 4, GREEN, DARK, 1),
    'img1/ungroup': rect(3, 3, 9, 9, 'none', GREY, 1, 0, ' stroke-dasharray="2 1.5"') + rect(5, 5, 5, 5, BLUE, DBLUE, 1)
    + rect(12, 12, 9, 9, 'none', GREY, 1, 0, ' stroke-dasharray="2 1.5"') + circle(16.5, 16.5, 2.8, GREEN, DARK, 1),
    'img1/zoomin': lens(10, 10, 6.5) + line(7, 10, 13, 10, DARK, 1.8) + line(10, 7, 10, 13, DARK, 1.8),
    'img1/zoomout': lens(10, 10, 6.5) + line(7, 10, 13, 10, DARK, 1.8),
    'img1/zoomreset': lens(10, 10, 6.5) + text(10, 13, '1', 8, DARK),
    'img1/horzmirror': path('M10 5L3 19h7z', BLUE, DBLUE, 1.2) + path('M14 5l7 14h-7z', '#cfe0f5', DBLUE, 1.2)
    + line(12, 2, 12, 22, RED, 1, ' stroke-dasharray="2 1.5"'),
    'img1/vertmirror': path('M5 10L19 3v7z', BLUE, DBLUE, 1.2) + path('M5 14l14 7v-7z', '#cfe0f5', DBLUE, 1.2)
    + line(2, 12, 22, 12, RED, 1, ' stroke-dasharray="2 1.5"'),
    # screens, build, transfer, settings
    'img1/newframe': frame() + line(12, 10, 12, 17, GREEN, 2.2) + line(8.5, 13.5, 15.5, 13.5, GREEN, 2.2),
    'img1/copyframe': frame('#eef3fa', 2, 2, 14, 12) + frame('#ffffff', 8, 9, 14, 12),
    'img1/setframe': frame() + gear(16, 16, 5),
    'img1/macroedit': frame() + braces(12, 16.5, ORANGE, 9),
    'img1/build': gear(10, 10, 7.5) + path('M13 21l8-8', c=ORANGE, sw=3),
    'img1/offlineemulation': rect(2, 3, 20, 14, '#eaf2ff', DARK, 1.3, 1) + line(8, 21, 16, 21, DARK, 1.8) + line(12, 17, 12, 21, DARK, 1.4)
    + path('M10 6.5v7l6-3.5z', GREEN, GREEN, 1),
    'img1/onlineemulation': rect(2, 3, 20, 14, '#eaf2ff', DARK, 1.3, 1) + line(8, 21, 16, 21, DARK, 1.8) + line(12, 17, 12, 21, DARK, 1.4)
    + path('M7 6.5v7l6-3.5z', GREEN, GREEN, 1) + circle(17, 10, 2.5, ORANGE, DARK, 1),
    'img1/download': path('M3 15v5h18v-5', c=DARK, sw=1.6) + arrow(12, 3, 12, 16, GREEN, 2.4),
    'img1/upload': path('M3 15v5h18v-5', c=DARK, sw=1.6) + arrow(12, 16, 12, 3, BLUE, 2.4),
    'img1/globalmacro': circle(10, 10, 7.5, '#dcebfb', BLUE, 1.4) + path('M2.5 10h15M10 2.5c-4 4-4 11 0 15M10 2.5c4 4 4 11 0 15', c=BLUE, sw=1)
    + braces(17, 22, ORANGE, 8),
    'img1/help': circle(12, 12, 9.5, BLUE, DBLUE, 1.2) + text(12, 17, '?', 14, '#ffffff'),
    # the project password prompt: a padlock whose shackle is open
    'img1/unlock': path('M14 11V7a4 4 0 0 1 8 0v1.5', c=DARK, sw=2.2)
    + rect(2.5, 11, 15, 10.5, YELLOW, DARK, 1.4, 2) + circle(10, 15.5, 1.6, DARK, DARK, 0.8)
    + line(10, 16.5, 10, 19, DARK, 1.8),
    'miscellaneous/udisk': rect(7, 9, 10, 13, BLUE, DBLUE, 1.3, 1.5) + rect(9, 3, 6, 6, '#dde3ec', DARK, 1.2)
    + rect(10, 4.5, 1.5, 1.5, DARK, DARK, 0.5) + rect(12.5, 4.5, 1.5, 1.5, DARK, DARK, 0.5),
    'miscellaneous/hmiparam': rect(2, 4, 18, 14, '#3b4658', DARK, 1.3, 2) + rect(4.5, 6.5, 13, 9, '#8fd0ff', '#8fd0ff', 0.5) + gear(18, 18, 4.5),
    'miscellaneous/prjencrypt': path('M8 11V7a4 4 0 0 1 8 0v4', c=DARK, sw=2) + rect(5, 11, 14, 10, YELLOW, DARK, 1.3, 1.5) + circle(12, 16, 1.6, DARK, DARK, 0.5),
    # basic shapes
    'control/line': line(4, 20, 20, 4, DARK, 2),
    'control/arc': path('M4 20A16 16 0 0 1 20 4', c=DARK, sw=2),
    'control/polyline': path('M3 19L9 7l6 10 6-12', c=DARK, sw=2),
    'control/rectangle': rect(3, 6, 18, 12, '#cfe0f5', DARK, 1.6),
    'control/ellipse': '<ellipse cx="12" cy="12" rx="9" ry="6.5" fill="#cfe0f5" stroke="#333b48" stroke-width="1.6"/>',
    'control/polygon': path('M4 18L6 6l8-2 6 8-5 8z', '#cfe0f5', DARK, 1.6),
    'control/scale': line(3, 18, 21, 18, DARK, 1.6) + ''.join(line(3 + 3 * i, 18, 3 + 3 * i, 18 - (7 if i % 2 == 0 else 4), DARK, 1.2) for i in range(7)),
    'control/basictable': table(3, 3, '#ffffff'),
    'control/basicregularpolygon': f'<polygon points="{polygon_pts(12, 12.5, 9, 6)}" fill="#cfe0f5" stroke="{DARK}" stroke-width="1.6"/>',
    # buttons and lamps
    'control/bitbtn': button(BLUE, 'B'),
    'control/wordbtn': button(BLUE, 'W'),
    'control/framebtn': button(BLUE, '▭', '#ffffff', 10),
    'control/funcbtn': button(ORANGE, 'F'),
    'control/bitlgt': lamp(GREEN),
    'control/mstatelgt': circle(8, 8, 5.5, RED, DARK, 1.2) + circle(16, 8, 5.5, YELLOW, DARK, 1.2) + circle(12, 16, 5.5, GREEN, DARK, 1.2),
    'control/mstatebtn': rect(2.5, 5.5, 19, 13, BLUE, DARK, 1.2, 3) + circle(8, 12, 2.2, RED, '#ffffff', 0.8)
    + circle(12, 12, 2.2, YELLOW, '#ffffff', 0.8) + circle(16, 12, 2.2, GREEN, '#ffffff', 0.8),
    'control/mfuncbtn': button(ORANGE, 'F+', '#ffffff', 8),
    'control/stepbutton': button(BLUE, '+1', '#ffffff', 8),
    'control/singlebutton': circle(12, 12, 8, '#ffffff', DARK, 1.5) + circle(12, 12, 4, BLUE, BLUE, 0.5),
    # input and display
    'control/numbershow': display('123'),
    'control/numberinput': inputbox('123'),
    'control/charshow': display('abc'),
    'control/charinput': inputbox('abc'),
    'control/timeshow': circle(12, 12, 9, '#ffffff', DARK, 1.5) + line(12, 12, 12, 6, DARK, 1.6) + line(12, 12, 16, 14, DARK, 1.6),
    'control/dateshow': rect(3, 5, 18, 16, '#ffffff', DARK, 1.3, 1) + rect(3, 5, 18, 5, RED, DARK, 1.3) + text(12, 19, '31', 8, DARK),
    'control/weekshow': rect(3, 5, 18, 16, '#ffffff', DARK, 1.3, 1) + rect(3, 5, 18, 5, BLUE, DARK, 1.3) + text(12, 19, 'W', 8, DARK),
    # text and pictures
    'control/textlabel': text(12, 17, 'T', 16, DARK) + line(4, 20, 20, 20, GREY, 1.2),
    'control/staticimg': rect(3, 4, 18, 16, '#dcebfb', DARK, 1.3) + circle(16, 8.5, 2, YELLOW, YELLOW, 0.5) + path('M3 20l6-8 4 5 3-3 5 6z', GREEN, GREEN, 0.8),
    'control/mstateimg': rect(6, 2, 16, 14, '#eef3fa', GREY, 1.1) + rect(2, 8, 16, 14, '#dcebfb', DARK, 1.3) + path('M2 22l5-7 4 4 3-3 4 6z', GREEN, GREEN, 0.8),
    'control/gifimg': rect(3, 4, 18, 16, '#dcebfb', DARK, 1.3) + text(12, 15.5, 'GIF', 7, DBLUE),
    'control/rolltext': rect(2, 7, 20, 10, '#1f2a38', DARK, 1.2) + text(11, 14.5, 'AD', 7, YELLOW) + arrow(18, 12, 21, 12, YELLOW, 1),
    'control/messagedisplay': path('M3 4h18v12H10l-5 4v-4H3z', '#ffffff', DARK, 1.4) + lines(6, 8, 12, 2, 4),
    # charts and tables
    'control/trendchart': chart('M5 15l4-5 4 3 4-7 4 4'),
    'control/historychart': chart('M5 16l4-3 4 2 4-8 4 1', BLUE, circle(17, 7, 1.6, BLUE, BLUE, 0.5)),
    'control/xytrendchart': chart('M5 18c4-1 6-12 16-13', RED),
    'control/xycurvechart': chart('M5 12c3-9 6 9 8 0s5-7 8-3', RED),
    'control/hisdatatable': table(3, 3, GREEN),
    'control/alarmtable': table(3, 2, RED),
    'control/hisalarmtable': table(3, 3, ORANGE),
    'control/rollalarmbar': rect(2, 8, 20, 8, '#fbe3e0', RED, 1.3) + text(9, 14.5, '!', 8, RED) + arrow(14, 12, 20, 12, RED, 1.2),
    'control/recipeselbox': rect(3, 4, 18, 16, '#ffffff', DARK, 1.3) + rect(3, 8, 18, 4, '#cfe0f5', '#cfe0f5', 0.5) + lines(5, 6, 14, 4, 4),
    'control/recipetable': table(4, 2, ORANGE),
    'control/logtable': table(3, 2, GREY) + text(15.5, 19, '✎', 7, BLUE),
    'control/datagroup': chart('', GREEN, rect(6, 10, 3, 10, BLUE, BLUE, 0.5) + rect(10, 6, 3, 14, GREEN, GREEN, 0.5)
                               + rect(14, 12, 3, 8, BLUE, BLUE, 0.5) + rect(18, 8, 3, 12, GREEN, GREEN, 0.5)),
    'control/locuschart': path('M3 16h5l2-8h4l2 8h5', c=BLUE, sw=1.8) + line(3, 20, 21, 20, GREY, 1.2),
    # meters and animation
    'control/barchart': chart('', GREEN, rect(7, 11, 4, 9, BLUE, DBLUE, 0.8) + rect(14, 6, 4, 14, BLUE, DBLUE, 0.8)),
    'control/piechart': circle(12, 12, 9, '#cfe0f5', DARK, 1.3) + path('M12 12V3a9 9 0 0 1 8.6 11.7z', ORANGE, DARK, 1.3),
    'control/slider': line(3, 12, 21, 12, GREY, 2.5) + rect(10, 6, 4, 12, BLUE, DBLUE, 1.2, 1),
    'control/dropdownbox': rect(2, 7, 20, 10, '#ffffff', DARK, 1.3) + rect(15, 7, 7, 10, '#dde3ec', DARK, 1.3) + path('M16.5 10.5h4l-2 3z', DARK, DARK, 0.8),
    'control/dynamiccircle': circle(12, 12, 8, 'none', BLUE, 1.5) + circle(12, 12, 4, BLUE, BLUE, 0.5) + arrow(15, 9, 19.5, 4.5, RED, 1.2),
    'control/dynamicrect': rect(3, 6, 18, 12, 'none', BLUE, 1.4) + rect(3, 6, 9, 12, BLUE, BLUE, 0.5) + arrow(13, 12, 20, 12, RED, 1.2),
    'control/graphicsmove': rect(3, 3, 8, 8, BLUE, DBLUE, 1) + rect(13, 13, 8, 8, 'none', GREY, 1, 0, ' stroke-dasharray="2 1.5"') + arrow(10, 10, 16, 16, RED, 1.4),
    'control/meter': path('M3 17a9 9 0 0 1 18 0', '#ffffff', DARK, 1.5) + line(12, 17, 16.5, 9.5, RED, 1.8) + circle(12, 17, 1.5, DARK, DARK, 0.5),
    'control/animation': path('M3 18C8 4 16 4 21 18', c=GREY, sw=1.2, extra=' stroke-dasharray="2 1.5"') + circle(7, 11, 2.5, BLUE, DBLUE, 1)
    + circle(17, 11, 2.5, GREEN, DARK, 1),
    'control/sectordiagram': path('M12 20L4 8a10 10 0 0 1 16 0z', '#cfe0f5', DARK, 1.4) + path('M12 20L8 5.5a10 10 0 0 1 8 0z', ORANGE, DARK, 1.2),
    'control/flowblock': rect(2, 8, 20, 8, '#dde3ec', DARK, 1.2) + rect(4, 10, 4, 4, GREEN, GREEN, 0.5) + rect(10, 10, 4, 4, GREEN, GREEN, 0.5)
    + rect(16, 10, 4, 4, GREEN, GREEN, 0.5),
    'control/cornerflowblock': path('M2 8h14v14h-8v-6H2z', '#dde3ec', DARK, 1.2) + rect(4, 10, 3, 3, GREEN, GREEN, 0.5)
    + rect(10, 10, 3, 3, GREEN, GREEN, 0.5) + rect(10.5, 17, 3, 3, GREEN, GREEN, 0.5),
}

# The about box's pictures: a 4:3 logo and a square code picture.
LOGO = ('<svg xmlns="http://www.w3.org/2000/svg" width="160" height="120" viewBox="0 0 160 120">'
        f'<rect x="4" y="4" width="152" height="112" rx="14" fill="{DBLUE}"/>'
        '<path d="M28 30l26 60 26-60" fill="none" stroke="#ffffff" stroke-width="12" stroke-linejoin="round"/>'
        f'<circle cx="112" cy="60" r="26" fill="none" stroke="{ORANGE}" stroke-width="12"/></svg>\n')


def code_picture():
    # a deterministic pattern of modules with three corner markers
    n, cell = 25, 4
    out = [f'<svg xmlns="http://www.w3.org/2000/svg" width="{n * cell + 8}" height="{n * cell + 8}" viewBox="0 0 {n * cell + 8} {n * cell + 8}">',
           f'<rect width="{n * cell + 8}" height="{n * cell + 8}" fill="#ffffff"/>']
    seed = 12345

    def marker(x, y):
        return (f'<rect x="{4 + x * cell}" y="{4 + y * cell}" width="{7 * cell}" height="{7 * cell}" fill="#000000"/>'
                f'<rect x="{4 + (x + 1) * cell}" y="{4 + (y + 1) * cell}" width="{5 * cell}" height="{5 * cell}" fill="#ffffff"/>'
                f'<rect x="{4 + (x + 2) * cell}" y="{4 + (y + 2) * cell}" width="{3 * cell}" height="{3 * cell}" fill="#000000"/>')
    for y in range(n):
        for x in range(n):
            if (x < 8 and y < 8) or (x > n - 9 and y < 8) or (x < 8 and y > n - 9):
                continue
            seed = (seed * 1103515245 + 12345) & 0x7fffffff
            if (seed >> 16) & 1:
                out.append(f'<rect x="{4 + x * cell}" y="{4 + y * cell}" width="{cell}" height="{cell}" fill="#000000"/>')
    out += [marker(0, 0), marker(n - 7, 0), marker(0, n - 7), '</svg>\n']
    return ''.join(out)


def write_icon_set(icons, folder, qrc_path, qrc_folder, pictures=()):
    """Writes each 24x24 icon of `icons` (resource name -> SVG body) and each
    whole picture of `pictures` ((resource name, SVG text) pairs) into
    `folder`, and the resource file `qrc_path` naming them by resource name;
    `qrc_folder` is the folder as the resource file reaches it."""
    os.makedirs(folder, exist_ok=True)
    entries = []
    files = [(name, '<svg xmlns="http://www.w3.org/2000/svg" width="24" height="24" viewBox="0 0 24 24">'
              + body + '</svg>\n') for name, body in sorted(icons.items())]
    for name, content in files + list(pictures):
        file_name = name.replace('/', '_') + '.svg'
        with open(os.path.join(folder, file_name), 'w', encoding='utf-8') as f:
            f.write(content)
        entries.append((name, file_name))
    with open(qrc_path, 'w', encoding='utf-8') as f:
        f.write('<RCC>\n    <qresource prefix="/">\n')
        for name, file_name in entries:
            f.write(f'        <file alias="{name}">{qrc_folder}/{file_name}</file>\n')
        f.write('    </qresource>\n</RCC>\n')


def main():
    write_icon_set(ICONS, os.path.join(ROOT, 'icons', 'mainwindow'), os.path.join(ROOT, 'mainwindow.qrc'),
                   'icons/mainwindow',
                   (('miscellaneous/vorlexlogo', LOGO), ('miscellaneous/vorlexqrcode', code_picture())))


if __name__ == '__main__':
    main()
