#!/usr/bin/env python3
"""Reads an X window dump (xwd -root) and checks that it is not blank: it must
show more than a handful of distinct colours. Optionally writes it as a PNG.

usage: xwd_check.py <dump.xwd> [min-colours] [out.png]
       xwd_check.py <dump.xwd> --dark x y width height min-percent
Exit status 0 when the picture holds at least min-colours (default 16)
distinct colours (with --dark: when at least min-percent of the pixels of
the rectangle are near black), 1 when it does not, 2 when the dump cannot be
read."""
import struct
import sys
import zlib


def read_xwd(path, wanted=None):
    """The picture's rows as RGB bytes; only the rows in `wanted` (a range)
    are decoded when it is given, the others are left empty."""
    with open(path, 'rb') as f:
        data = f.read()
    if len(data) < 100:
        raise ValueError('too short for a window dump')
    fields = struct.unpack('>25I', data[:100])
    (header_size, version, pixmap_format, depth, width, height, _xoff, byte_order, _unit, _bit_order, _pad,
     bits_per_pixel, bytes_per_line, _visual, red_mask, green_mask, blue_mask, _bits_rgb, _entries, ncolors) = fields[:20]
    if version != 7 or pixmap_format != 2 or bits_per_pixel not in (24, 32):
        raise ValueError('unsupported dump: version %d, format %d, %d bits per pixel'
                         % (version, pixmap_format, bits_per_pixel))
    if width == 0 or height == 0 or width > 10000 or height > 10000:
        raise ValueError('implausible size %dx%d' % (width, height))
    offset = header_size + ncolors * 12
    if len(data) < offset + bytes_per_line * height:
        raise ValueError('pixel data cut short')
    return width, height, decode_rows(data, offset, width, height, bytes_per_line, bits_per_pixel,
                                      byte_order == 0, (red_mask, green_mask, blue_mask), wanted)


def decode_rows(data, offset, width, height, bytes_per_line, bits_per_pixel, lsb_first, masks, wanted=None):
    """RGB rows of the pixels of a Z-format picture of `bits_per_pixel`
    (24 or 32) bits, whose first row starts at `offset` of `data` (an X
    window dump's or an image the X server handed out); `masks` are the
    visual's red, green and blue masks."""
    red_mask, green_mask, blue_mask = masks
    step = bits_per_pixel // 8
    order = '<' if lsb_first else '>'

    def shift(mask):
        s = 0
        while mask and not (mask >> s) & 1:
            s += 1
        return s
    rs, gs, bs = shift(red_mask), shift(green_mask), shift(blue_mask)
    # Where each colour is a whole byte of the pixel (every X server's 24-bit
    # visual), a colour's bytes are copied with one slice per row: decoding
    # pixel by pixel in Python takes about a second a screen, and the GUI
    # check takes hundreds of screenshots.
    places = [byte_of(mask, s, step, order) for mask, s in ((red_mask, rs), (green_mask, gs), (blue_mask, bs))]
    rows = []
    for y in range(height):
        if wanted is not None and y not in wanted:
            rows.append(b'')
            continue
        line = data[offset + y * bytes_per_line: offset + y * bytes_per_line + width * step]
        out = bytearray(width * 3)
        if None not in places:
            for colour, place in enumerate(places):
                out[colour::3] = line[place::step]
            rows.append(bytes(out))
            continue
        for x in range(width):
            chunk = line[x * step:(x + 1) * step]
            value = int.from_bytes(chunk, 'little' if order == '<' else 'big')
            out[x * 3] = ((value & red_mask) >> rs) & 0xFF
            out[x * 3 + 1] = ((value & green_mask) >> gs) & 0xFF
            out[x * 3 + 2] = ((value & blue_mask) >> bs) & 0xFF
        rows.append(bytes(out))
    return rows


def byte_of(mask, shift, step, order):
    """The byte of a `step`-byte pixel that holds the colour of `mask` (at
    bit `shift`), or None when the colour is not one whole byte of it."""
    if mask != 0xFF << shift or shift % 8:
        return None
    place = shift // 8
    if place >= step:
        return None
    return place if order == '<' else step - 1 - place


def write_png(path, width, height, rows):
    def chunk(kind, body):
        return (struct.pack('>I', len(body)) + kind + body
                + struct.pack('>I', zlib.crc32(kind + body) & 0xFFFFFFFF))
    raw = b''.join(b'\x00' + row for row in rows)
    # A light compression: the GUI check writes dozens of screenshots a run,
    # and the strongest level took ten times as long for a quarter less.
    png = (b'\x89PNG\r\n\x1a\n' + chunk(b'IHDR', struct.pack('>IIBBBBB', width, height, 8, 2, 0, 0, 0))
           + chunk(b'IDAT', zlib.compress(raw, 3)) + chunk(b'IEND', b''))
    with open(path, 'wb') as f:
        f.write(png)


def dark_region(width, height, rows, args):
    x0, y0, w, h, percent = args
    dark = total = 0
    for y in range(max(0, y0), min(height, y0 + h)):
        row = rows[y]
        for x in range(max(0, x0), min(width, x0 + w)):
            r, g, b = row[x * 3], row[x * 3 + 1], row[x * 3 + 2]
            total += 1
            dark += r < 40 and g < 40 and b < 40
    share = 100 * dark // total if total else 0
    print('%d%% of %d pixels near black' % (share, total))
    return 0 if share >= percent else 1


def main():
    if len(sys.argv) < 2:
        print(__doc__)
        return 2
    dark = len(sys.argv) > 2 and sys.argv[2] == '--dark'
    region = [int(a) for a in sys.argv[3:8]] if dark else None
    try:
        width, height, rows = read_xwd(sys.argv[1], range(region[1], region[1] + region[3]) if dark else None)
    except (OSError, ValueError, IndexError) as error:
        print('cannot read %s: %s' % (sys.argv[1], error))
        return 2
    if dark:
        return dark_region(width, height, rows, region)
    minimum = int(sys.argv[2]) if len(sys.argv) > 2 else 16
    colours = set()
    for row in rows:
        for x in range(0, len(row), 3):
            colours.add(row[x:x + 3])
        if len(colours) >= 4096:
            break
    print('%dx%d, %s distinct colours' % (width, height, len(colours) if len(colours) < 4096 else 'at least 4096'))
    if len(sys.argv) > 3:
        write_png(sys.argv[3], width, height, rows)
    return 0 if len(colours) >= minimum else 1


if __name__ == '__main__':
    sys.exit(main())
