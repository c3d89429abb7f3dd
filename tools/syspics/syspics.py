#!/usr/bin/env python3
"""Draws the editor's system picture library as plain SVG files.

usage: syspics.py <output folder>

Writes into the output folder (its "pictures" and "sources" folders are made
anew each time):
  pictures/    the library laid out as the editor's resources:
               newsyslib/images/pictures/<category>_svg/<group>/<group>_<state>/
               <group>_<state>_<colour>.svg, and the default pictures of the
               objects (libbtn1/sysBtn_27, libtank1/sysTank_01, ...), which
               keep their names without a suffix;
  sources/     drawings that ship only as bitmaps (the backgrounds);
  render.txt   one line per bitmap for qn_syslib to render: the SVG file
               (relative to the output folder), the PNG to write (relative to
               pictures/), its width and height.
Only the standard library is used; the output is the same on every run."""
import os
import re
import shutil
import sys

import backgrounds
import controls
import process
import symbols
import tanks

ROOT = 'newsyslib/images/pictures'
BITMAP_SIDE = 96   # the longer side of a rendered bitmap

# The categories in the order of the library; background has bitmaps only.
CATEGORIES = [('button', controls.buttons), ('lamp', controls.lamps), ('switch', controls.switches),
              ('knob', controls.knobs), ('pipe', process.pipes), ('valve', process.valves), ('tank', tanks.tanks),
              ('fan', process.fans), ('motor', process.motors), ('pump', process.pumps), ('sign', symbols.signs),
              ('arrow', symbols.arrows), ('electrical', symbols.electrical), ('background', backgrounds.backgrounds)]


def default_pictures():
    """The pictures that new objects name, by resource path."""
    pictures = {'libbtn1/sysBtn_27': controls.word_button(), 'libbtn2/sysBtn_57': controls.screen_button(),
                'libbtn3/sysBtn_73': controls.login_button(), 'libdirection1/sysDir_30': symbols.direction_button()}
    for name, text in tanks.bar_graph_tanks().items():
        pictures['libtank1/' + name] = text
    return pictures


def write(path, text):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, 'w', encoding='utf-8', newline='\n') as f:
        f.write(text)


def picture_size(text):
    match = re.search(r'<svg [^>]*width="([\d.]+)" height="([\d.]+)"', text)
    return float(match.group(1)), float(match.group(2))


def bitmap_size(text, side=BITMAP_SIDE):
    width, height = picture_size(text)
    scale = side / max(width, height)
    return round(width * scale), round(height * scale)


def state_names(group_name, count):
    """State folder names; two-digit numbers from ten states on keep name
    order the state order."""
    digits = 2 if count >= 10 else 1
    return ['%s_%0*d' % (group_name, digits, s + 1) for s in range(count)]


def lay_out(out, category, groups, renders):
    """Writes a category's SVG library (or, for bitmap-only categories, its
    sources) and lists the bitmaps to render."""
    bitmap_only = category == 'background'
    for g, group in enumerate(groups):
        name = '%s%03d' % (category, g + 1)
        for state, state_name in zip(group.states, state_names(name, len(group.states))):
            for c, text in enumerate(state):
                file_name = '%s_%d' % (state_name, c + 1)
                relative = '%s/%s/%s/%s' % (category + '_svg', name, state_name, file_name + '.svg')
                if bitmap_only:
                    source = 'sources/' + relative
                    write(os.path.join(out, source), text)
                else:
                    source = 'pictures/%s/%s' % (ROOT, relative)
                    write(os.path.join(out, source), text)
                if bitmap_only or group.bitmap:
                    size = picture_size(text) if bitmap_only else bitmap_size(text)
                    target = '%s/%s/%s/%s/%s' % (ROOT, category + '_bit', name, state_name, file_name + '.png')
                    renders.append('%s %s %d %d' % (source, target, size[0], size[1]))


def main(argv):
    if len(argv) != 2:
        sys.stderr.write('usage: syspics.py <output folder>\n')
        return 2
    out = argv[1]
    for folder in ('pictures', 'sources'):
        shutil.rmtree(os.path.join(out, folder), ignore_errors=True)
    renders = []
    for category, groups in CATEGORIES:
        lay_out(out, category, groups(), renders)
    for name, text in default_pictures().items():
        write(os.path.join(out, 'pictures', name), text)
    write(os.path.join(out, 'render.txt'), '\n'.join(renders) + '\n')
    return 0


if __name__ == '__main__':
    sys.exit(main(sys.argv))
