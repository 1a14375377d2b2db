#!/usr/bin/python3
"""Writes the table of characters that names, chat and other typed texts refuse: combining marks, surrogates, and
modifier and other symbols (which is where emoji live). Run it again when the Unicode version should move on:

    tools/unicode/make_emoji_like.py > src/game/data/model/emoji_like_table.inc
"""

import unicodedata

REFUSED = {"Mn", "Cs", "Sk", "So"}


def ranges():
    start = None
    for code in range(0x110000):
        refused = unicodedata.category(chr(code)) in REFUSED
        if refused and start is None:
            start = code
        elif not refused and start is not None:
            yield start, code - 1
            start = None
    if start is not None:
        yield start, 0x10FFFF


if __name__ == "__main__":
    print(f"// Unicode {unicodedata.unidata_version}: written by tools/unicode/make_emoji_like.py, not by hand.")
    row = []
    for first, last in ranges():
        row.append(f"{{0x{first:X}, 0x{last:X}}},")
        if len(row) == 6:
            print(" ".join(row))
            row = []
    if row:
        print(" ".join(row))
