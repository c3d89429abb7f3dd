#!/usr/bin/env python3
"""Writes the panel's pinyin dictionary from the Unihan tables.

    make_pinyin.py <Unihan folder or Unihan.zip> <output pinyin.txt>

The characters are those of levels 1 and 2 of the General List of Chinese
Characters (kTGH up to 6500: simplified characters in common use) within
U+4E00..U+9FA5, the range the keyboard reads. Their readings come from kHanyuPinlu (with the counts of a frequency corpus),
else from kTGHZ2013, else from kMandarin; tone marks are dropped and u with
diaeresis is written v. Lines are ordered by pinyin and, within one
pinyin, by frequency (corpus count, then the list's order), so the most
used characters come first among the candidates.

Each line is three TABs, the character, its pinyin, a blank and CR LF; the
last line holds three TABs only. Python 3 standard library only.
"""
import bz2
import io
import os
import re
import sys
import unicodedata
import zipfile

FIRST = 0x4E00
LAST = 0x9FA5
# levels 1 (3500 common characters) and 2 (3000 further ones) of the list
LIST_LIMIT = 6500
FIELDS = {"kTGH", "kHanyuPinlu", "kTGHZ2013", "kMandarin"}


def unihan_lines(source):
    """Yields the lines of the Unihan files in a folder (plain or .bz2)
    or in Unihan.zip."""
    if os.path.isfile(source) and zipfile.is_zipfile(source):
        with zipfile.ZipFile(source) as archive:
            for name in archive.namelist():
                if name.startswith("Unihan_") and name.endswith(".txt"):
                    with archive.open(name) as raw:
                        yield from io.TextIOWrapper(raw, encoding="utf-8")
        return
    names = sorted(os.listdir(source))
    zips = [n for n in names if n.lower().startswith("unihan") and n.endswith(".zip")]
    texts = [n for n in names if n.startswith("Unihan_") and (n.endswith(".txt") or n.endswith(".txt.bz2"))]
    if not texts and zips:
        yield from unihan_lines(os.path.join(source, zips[0]))
        return
    if not texts:
        raise SystemExit("no Unihan tables in %s (Debian package unicode-data)" % source)
    for name in texts:
        path = os.path.join(source, name)
        opener = bz2.open if name.endswith(".bz2") else open
        with opener(path, "rt", encoding="utf-8") as handle:
            yield from handle


def read_fields(source):
    table = {}
    for line in unihan_lines(source):
        if not line.startswith("U+"):
            continue
        parts = line.rstrip("\n").split("\t")
        if len(parts) < 3 or parts[1] not in FIELDS:
            continue
        code = int(parts[0][2:], 16)
        if FIRST <= code <= LAST:
            table.setdefault(code, {})[parts[1]] = parts[2]
    return table


def toneless(reading):
    """'zhōng' -> 'zhong', 'lǜ' -> 'lv'; None for anything but a-z."""
    decomposed = unicodedata.normalize("NFD", reading.lower()).replace("u\u0308", "v")
    plain = "".join(c for c in decomposed if not unicodedata.combining(c))
    return plain if re.fullmatch(r"[a-z]+", plain) else None


def readings(fields):
    """(pinyin, count) pairs of one character, counts summed over tones."""
    counted = {}
    if "kHanyuPinlu" in fields:
        for item in fields["kHanyuPinlu"].split():
            match = re.fullmatch(r"(.+)\((\d+)\)", item)
            if match:
                pinyin = toneless(match.group(1))
                if pinyin:
                    counted[pinyin] = counted.get(pinyin, 0) + int(match.group(2))
    elif "kTGHZ2013" in fields:
        for item in fields["kTGHZ2013"].split():
            pinyin = toneless(item.split(":", 1)[-1])
            if pinyin:
                counted.setdefault(pinyin, 0)
    elif "kMandarin" in fields:
        pinyin = toneless(fields["kMandarin"].split()[0])
        if pinyin:
            counted[pinyin] = 0
    return counted.items()


def list_index(fields):
    match = re.fullmatch(r"2013:(\d+)", fields.get("kTGH", ""))
    return int(match.group(1)) if match else None


def entries(table):
    rows = []
    for code, fields in table.items():
        index = list_index(fields)
        if index is None or index > LIST_LIMIT:
            continue
        for pinyin, count in readings(fields):
            rows.append((pinyin, -count, index, code))
    rows.sort()
    return [(chr(code), pinyin) for pinyin, _, _, code in rows]


def main(argv):
    if len(argv) != 3:
        raise SystemExit(__doc__)
    rows = entries(read_fields(argv[1]))
    if not rows:
        raise SystemExit("no characters read from %s" % argv[1])
    text = "".join("\t\t\t%s%s \r\n" % row for row in rows) + "\t\t\t"
    target = argv[2]
    os.makedirs(os.path.dirname(os.path.abspath(target)), exist_ok=True)
    temporary = target + ".part"
    with open(temporary, "w", encoding="utf-8", newline="") as out:
        out.write(text)
    os.replace(temporary, target)


if __name__ == "__main__":
    main(sys.argv)
