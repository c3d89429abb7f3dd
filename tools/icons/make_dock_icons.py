#!/usr/bin/env python3
"""Draws the project tree's icons as small SVG files and writes their resource
file (editor/main/docks.qrc). Uses the drawing helpers of the main window's
icons, so that both sets look alike. Run from anywhere."""
import os

from make_mainwindow_icons import (BLUE, DBLUE, GREEN, RED, ORANGE, GREY, DARK, YELLOW, circle, frame, gear,
                                   line, lines, page, path, rect, text)

HERE = os.path.dirname(os.path.abspath(__file__))
RESOURCES = os.path.join(HERE, '..', '..', 'editor', 'resources')
MAIN = os.path.join(HERE, '..', '..', 'editor', 'main')


def window(fill='#fff4d6', x=4, y=6, w=16, h=12):
    return rect(x, y, w, h, fill, ORANGE, 1.4, 1) + rect(x, y, w, 3.2, ORANGE, ORANGE, 0.8)


def folder(c=YELLOW):
    return path('M2 6h7l2 2h11v12H2z', fill=c, c=DARK, sw=1.2)


def database(c=BLUE):
    return (path('M5 6v12c0 1.7 3.1 3 7 3s7-1.3 7-3V6', fill='#dcebfb', c=c, sw=1.4)
            + path('M5 6c0 1.7 3.1 3 7 3s7-1.3 7-3-3.1-3-7-3-7 1.3-7 3z', fill='#ffffff', c=c, sw=1.4)
            + path('M5 12c0 1.7 3.1 3 7 3s7-1.3 7-3', c=c, sw=1.2))


ICONS = {
    'miscellaneous/hmiprj': rect(3, 3, 18, 14, '#3b4658', DARK, 1.3, 2) + rect(5.5, 5.5, 13, 9, '#8fd0ff', '#8fd0ff', 0.5)
    + rect(9, 17, 6, 3, GREY, DARK, 1) + line(6, 21, 18, 21, DARK, 1.6),
    'miscellaneous/frames': folder() + rect(8, 11, 11, 7, '#ffffff', DBLUE, 1.1, 0.5) + rect(8, 11, 11, 2, DBLUE, DBLUE, 0.5),
    'miscellaneous/dialogs': folder() + rect(8, 11, 11, 7, '#fff4d6', ORANGE, 1.1, 0.5) + rect(8, 11, 11, 2, ORANGE, ORANGE, 0.5),
    'miscellaneous/sysdialogs': folder() + gear(13, 14, 4),
    'miscellaneous/connect': path('M3 12h5M16 12h5', c=DARK, sw=1.8) + rect(8, 8, 4, 8, GREEN, DARK, 1.2, 1)
    + rect(12, 8, 4, 8, BLUE, DARK, 1.2, 1),
    'miscellaneous/settings': gear(12, 12, 7),
    'miscellaneous/multilang': rect(2, 4, 12, 10, BLUE, DBLUE, 1.2, 2) + text(8, 12, 'A', 8, '#ffffff')
    + rect(10, 10, 12, 10, ORANGE, DARK, 1.2, 2) + text(16, 18, '文', 8, '#ffffff'),
    'miscellaneous/hmistatus': rect(3, 4, 18, 13, '#3b4658', DARK, 1.3, 2) + path('M6 13l3-3 3 2 5-5', c=GREEN, sw=1.8)
    + path('M12 21v-4', c=DARK, sw=1.6),
    'miscellaneous/plccontrol': rect(4, 3, 16, 18, '#dde3ec', DARK, 1.3, 1.5) + rect(7, 6, 10, 4, '#3b4658', DARK, 0.8)
    + circle(9, 15, 1.5, GREEN, DARK, 0.8) + circle(15, 15, 1.5, RED, DARK, 0.8),
    'miscellaneous/clock': circle(12, 12, 8.5, '#ffffff', DBLUE, 1.6) + path('M12 7v5l3.5 2', c=DARK, sw=1.6),
    'miscellaneous/logvar': page() + lines(8, 9, 7, 4) + text(15, 21, 'x', 7, RED),
    'miscellaneous/logvartable': page() + lines(8, 9, 7, 4),
    'miscellaneous/hisdata': database() + path('M14 18l2-3 2 1 3-4', c=GREEN, sw=1.5),
    'miscellaneous/recipe': page(fill='#fff8e6') + rect(7.5, 8, 8, 9, 'none', ORANGE, 1) + line(7.5, 11, 15.5, 11, ORANGE, 1)
    + line(7.5, 14, 15.5, 14, ORANGE, 1) + line(11.5, 8, 11.5, 17, ORANGE, 1),
    'miscellaneous/frame': frame(),
    'miscellaneous/dialog': window(),
}


def main():
    folder_path = os.path.join(RESOURCES, 'icons', 'docks')
    os.makedirs(folder_path, exist_ok=True)
    entries = []
    for name, body in sorted(ICONS.items()):
        file_name = name.replace('/', '_') + '.svg'
        with open(os.path.join(folder_path, file_name), 'w', encoding='utf-8') as f:
            f.write('<svg xmlns="http://www.w3.org/2000/svg" width="24" height="24" viewBox="0 0 24 24">' + body + '</svg>\n')
        entries.append((name, file_name))
    with open(os.path.join(MAIN, 'docks.qrc'), 'w', encoding='utf-8') as f:
        f.write('<RCC>\n    <qresource prefix="/">\n')
        for name, file_name in entries:
            f.write(f'        <file alias="{name}">../resources/icons/docks/{file_name}</file>\n')
        f.write('    </qresource>\n</RCC>\n')


if __name__ == '__main__':
    main()
