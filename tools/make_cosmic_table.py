#!/usr/bin/env python3
"""Writes data/datkos.txt, the cosmic status of each body in each sign.

16 lines, one per body (Sun .. Proserpina, chart point order), each with the 12
values of the body in Aries .. Pisces, comma-separated, CR LF line ends. The
values are the body's essential dignity in the sign by W. Lilly's points (see
data/README.md); the sign tables are the ones the program itself uses
(src/chart/dignity_tables.h). Run from the repository root:
    python3 tools/make_cosmic_table.py
"""
import pathlib

# Sign of each body 1..16 (index 0 unused); 0 means none.
FIRST_DOMICILE = [0, 5, 4, 6, 2, 1, 9, 10, 11, 12, 8, 7, 1, 7, 2, 8, 3]
SECOND_DOMICILE = [0, 0, 0, 3, 7, 8, 12, 11, 10, 9, 1, 2, 0, 0, 0, 0, 6]
EXALTATION = [0, 1, 2, 6, 12, 10, 4, 7, 8, 11, 5, 9, 3, 9, 2, 8, 3]
DETRIMENT = [0, 11, 10, 9, 8, 7, 3, 4, 5, 6, 2, 1, 9, 3, 8, 2, 9]
FALL = [0, 7, 8, 12, 6, 4, 10, 1, 2, 5, 11, 3, 9, 3, 8, 2, 9]
# Element codes of the signs: 1 fire, 2 water, 3 air, 4 earth.
ELEMENT_OF_SIGN = [0, 1, 4, 3, 2, 1, 4, 3, 2, 1, 4, 3, 2]
# Lilly's triplicity rulers (day and night) of the seven classical planets by
# element: fire Sun and Jupiter, earth Venus and Moon, air Saturn and Mercury,
# water Mars.
TRIPLICITY = {1: (1, 6), 4: (4, 2), 3: (7, 3), 2: (5,)}

DOMICILE, EXALT, TRIPLICITY_POINTS, DETRIMENT_POINTS, FALL_POINTS = 5, 4, 3, -5, -4


def cosmic(body, sign):
    """Lilly's essential dignity points of a body in a sign (-5 .. 8)."""
    value = 0
    if sign in (FIRST_DOMICILE[body], SECOND_DOMICILE[body]):
        value += DOMICILE
    elif sign == EXALTATION[body]:
        value += EXALT
    if body in TRIPLICITY[ELEMENT_OF_SIGN[sign]]:
        value += TRIPLICITY_POINTS
    if sign == DETRIMENT[body]:
        value += DETRIMENT_POINTS
    elif sign == FALL[body]:
        value += FALL_POINTS
    return value


def main():
    lines = [",".join(str(cosmic(body, sign)) for sign in range(1, 13)) for body in range(1, 17)]
    text = "\r\n".join(lines) + "\r\n"
    data = pathlib.Path(__file__).resolve().parent.parent / "data"
    (data / "datkos.txt").write_bytes(text.encode("ascii"))


if __name__ == "__main__":
    main()
