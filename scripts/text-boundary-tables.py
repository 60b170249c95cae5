#!/usr/bin/env python3
"""Prints the code point tables of platform/core/TextBoundaries.cpp.

The tables come from the general categories of the Unicode data that Python carries, so that
they can be made again for a later Unicode version by running this script and pasting its output
over the tables (then formatting the file with clang-format). Ranges are merged across
unassigned code points, which keeps the tables short at the cost of classing a few code points
that Unicode has not assigned yet.
"""

import unicodedata


def merged_ranges(wanted, lowest=0x80):
    ranges = []
    start = last = None
    for code in range(lowest, 0x110000):
        category = unicodedata.category(chr(code))
        if wanted(category):
            if start is None:
                start = code
            last = code
        elif category != "Cn" and start is not None:
            ranges.append((start, last))
            start = None
    if start is not None:
        ranges.append((start, last))
    return ranges


def print_table(name, ranges):
    print(f"// {len(ranges)} ranges")
    print(f"constexpr TRange {name}[] = {{")
    print(", ".join(f"{{0x{lo:04X}, 0x{hi:04X}}}" for lo, hi in ranges))
    print("};")


print(f"// Unicode {unicodedata.unidata_version}")
print_table("kMarks", merged_ranges(lambda c: c[0] == "M"))
print_table("kSpaces", merged_ranges(lambda c: c[0] == "Z"))
print_table("kPunctuation", merged_ranges(lambda c: c[0] in "PS" or c == "Cc"))
