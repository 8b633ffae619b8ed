#!/usr/bin/env python3
"""Writes data/af.txt (aphetic base) and data/ekz.txt (karmic base).

Each file: 16 lines, one per body (Sun .. Proserpina, chart point order), each
with the 12 values of the body in Aries .. Pisces, comma-separated. The values
grade the body's essential dignity in the sign (see data/README.md); the sign
tables below are the ones the program itself uses (src/chart/dignity_tables.h).
Run from the repository root:  python3 tools/make_status_tables.py
"""
import pathlib

# Sign of each body 1..16 (index 0 unused); 0 means none.
FIRST_DOMICILE = [0, 5, 4, 6, 2, 1, 9, 10, 11, 12, 8, 7, 1, 7, 2, 8, 3]
SECOND_DOMICILE = [0, 0, 0, 3, 7, 8, 12, 11, 10, 9, 1, 2, 0, 0, 0, 0, 6]
EXALTATION = [0, 1, 2, 6, 12, 10, 4, 7, 8, 11, 5, 9, 3, 9, 2, 8, 3]
DETRIMENT = [0, 11, 10, 9, 8, 7, 3, 4, 5, 6, 2, 1, 9, 3, 8, 2, 9]
FALL = [0, 7, 8, 12, 6, 4, 10, 1, 2, 5, 11, 3, 9, 3, 8, 2, 9]
# Element codes: 1 fire, 2 water, 3 air, 4 earth.
ELEMENT_OF_BODY = [0, 1, 2, 3, 4, 1, 1, 4, 3, 2, 2, 3, 4, 4, 2, 2, 4]
ELEMENT_OF_SIGN = [0, 1, 4, 3, 2, 1, 4, 3, 2, 1, 4, 3, 2]
COMPATIBLE = {(1, 3), (3, 1), (2, 4), (4, 2)}

# Aphetic scale of each body: the value in a sign of no dignity and the step per
# grade. The luminaries and the inner planets carry the most light, the outer
# planets less, Chiron, Proserpina and the sensitive points least.
SCALE = {1: (70, 6), 2: (70, 6), 3: (70, 6), 4: (70, 6),
         5: (62, 6), 6: (62, 6), 7: (62, 6),
         8: (52, 5), 9: (52, 5), 10: (52, 5),
         11: (30, 3), 16: (20, 3),
         12: (15, 2), 13: (15, 2), 14: (15, 2), 15: (15, 2)}


def grade(body, sign):
    """Essential dignity of a body in a sign, -5 (fall) .. +5 (domicile)."""
    if sign in (FIRST_DOMICILE[body], SECOND_DOMICILE[body]):
        return 5
    if sign == EXALTATION[body]:
        return 4
    if sign == FALL[body]:
        return -5
    if sign == DETRIMENT[body]:
        return -4
    eb, es = ELEMENT_OF_BODY[body], ELEMENT_OF_SIGN[sign]
    if eb == es:
        return 2
    if (eb, es) in COMPATIBLE:
        return 1
    return 0


def table(value):
    lines = []
    for body in range(1, 17):
        lines.append(",".join(str(value(body, grade(body, sign))) for sign in range(1, 13)))
    return "\r\n".join(lines) + "\r\n"


def main():
    data = pathlib.Path(__file__).resolve().parent.parent / "data"
    aphetic = table(lambda body, g: SCALE[body][0] + SCALE[body][1] * g)
    karmic = table(lambda body, g: g)
    (data / "af.txt").write_bytes(aphetic.encode("ascii"))
    (data / "ekz.txt").write_bytes(karmic.encode("ascii"))


if __name__ == "__main__":
    main()
