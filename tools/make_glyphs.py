#!/usr/bin/python3
"""Draw the sign and body symbols into the glyph file 123.txt.

123.txt holds 34 glyphs of 256 pixel slots each, 8704 bytes with no header.
The byte of glyph g, slot p sits at offset g + 34 * p (the glyph number varies
fastest); 1 inks the pixel, 0 leaves it blank. Inside a glyph the slots run row
by row from the top left: slot = row * (w + 1) + column, where w and h are the
glyph's entries in the width and height tables below (the last column and the
last row index). Slots behind (w + 1) * (h + 1) stay 0.

The symbols are taken from DejaVu Sans (Debian package fonts-dejavu-core),
rendered by the font's own hinted one-bit rasteriser at the largest size
that fits each glyph's box.

Usage:  /usr/bin/python3 tools/make_glyphs.py [output]   (default data/123.txt)
        add --show to print every glyph as text art.
Needs python3-pil (apt-get install python3-pil).
"""

import os
import sys

from PIL import Image, ImageDraw, ImageFont

GLYPHS = 34
SLOTS = 256

# Last column and last row index of each glyph; the programs carry the same tables.
WIDTHS = [11, 15, 11, 9, 7, 11, 9, 7, 9, 11, 11, 7, 9, 5, 5, 9, 11,
          11, 11, 11, 9, 13, 11, 7, 11, 7, 9, 12, 11, 10, 10, 14, 10, 11]
HEIGHTS = [9, 15, 15, 14, 15, 11, 13, 15, 15, 15, 14, 14, 12, 14, 14, 14, 9,
           10, 10, 10, 10, 14, 15, 9, 10, 15, 14, 6, 12, 10, 10, 7, 14, 9]

FONT_DIR = "/usr/share/fonts/truetype/dejavu"
SYMBOL_FONT = os.path.join(FONT_DIR, "DejaVuSans.ttf")
LETTER_FONT = os.path.join(FONT_DIR, "DejaVuSansCondensed-Bold.ttf")

# Glyph number -> (text, font). Bodies 1..16 in the chart viewer's body order,
# 17 the Ascendant, 21..32 the signs Aries to Pisces. Glyphs 0, 18, 19, 20 and
# 33 are drawn by nobody and stay blank.
SYMBOLS = {
    1: ("\u2609", SYMBOL_FONT),   # Sun
    2: ("\u263D", SYMBOL_FONT),   # Moon
    3: ("\u263F", SYMBOL_FONT),   # Mercury
    4: ("\u2640", SYMBOL_FONT),   # Venus
    5: ("\u2642", SYMBOL_FONT),   # Mars
    6: ("\u2643", SYMBOL_FONT),   # Jupiter
    7: ("\u2644", SYMBOL_FONT),   # Saturn
    8: ("\u2645", SYMBOL_FONT),   # Uranus
    9: ("\u2646", SYMBOL_FONT),   # Neptune
    10: ("\u2647", SYMBOL_FONT),  # Pluto
    11: ("\u26B7", SYMBOL_FONT),  # Chiron
    12: ("\u260A", SYMBOL_FONT),  # north node
    13: ("\u26B8", SYMBOL_FONT),  # Lilith, the black moon
    14: ("\u263E", SYMBOL_FONT),  # Selena, the white moon: the waning crescent
    15: ("\u260B", SYMBOL_FONT),  # south node
    16: ("Pr", LETTER_FONT),      # Proserpina has no symbol in the font
    17: ("AC", LETTER_FONT),      # Ascendant
}
for sign in range(12):
    SYMBOLS[21 + sign] = (chr(0x2648 + sign), SYMBOL_FONT)  # Aries .. Pisces

def render(text, font_path, columns, rows):
    """The symbol as a list of rows of 0/1, exactly columns x rows.

    The font's own hinted one-bit rendering at the largest pixel size whose
    ink still fits the glyph's box, centred in the box. Hinting keeps the
    strokes whole at these small sizes, where scaling a large picture down
    breaks them up.
    """
    best = None
    for size in range(6, 64):
        font = ImageFont.truetype(font_path, size)
        canvas = Image.new("1", (size * 4, size * 4), 0)
        draw = ImageDraw.Draw(canvas)
        draw.fontmode = "1"
        draw.text((size, size), text, font=font, fill=1)
        box = canvas.getbbox()
        if box is None:
            continue
        if box[2] - box[0] > columns or box[3] - box[1] > rows:
            break
        best = canvas.crop(box)
    if best is None:
        raise SystemExit(f"{text!r} does not fit {columns}x{rows} in {font_path}")
    x0 = (columns - best.width) // 2
    y0 = (rows - best.height) // 2
    out = [[0] * columns for _ in range(rows)]
    for y in range(best.height):
        for x in range(best.width):
            if best.getpixel((x, y)):
                out[y0 + y][x0 + x] = 1
    return out


def build():
    raster = bytearray(GLYPHS * SLOTS)
    pictures = {}
    for g, (text, font_path) in sorted(SYMBOLS.items()):
        columns, rows = WIDTHS[g] + 1, HEIGHTS[g] + 1
        picture = render(text, font_path, columns, rows)
        pictures[g] = picture
        for r in range(rows):
            for c in range(columns):
                p = r * columns + c
                raster[g + GLYPHS * p] = picture[r][c]
    return raster, pictures


def main(argv):
    show = "--show" in argv
    args = [a for a in argv if a != "--show"]
    here = os.path.dirname(os.path.abspath(__file__))
    target = args[0] if args else os.path.join(here, "..", "data", "123.txt")
    raster, pictures = build()
    with open(target, "wb") as f:
        f.write(raster)
    if show:
        for g, picture in sorted(pictures.items()):
            print(f"glyph {g}: {SYMBOLS[g][0]}")
            for row in picture:
                print("".join("#" if v else "." for v in row))
    print(f"wrote {len(raster)} bytes to {os.path.normpath(target)}")


if __name__ == "__main__":
    main(sys.argv[1:])
