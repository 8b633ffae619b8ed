#!/usr/bin/env python3
"""Draws Vortanel's icon: a zodiac wheel (twelve signs round a sun) on a night-blue
disc. Writes packaging/icons/vortanel.svg and renders it to the PNG sizes of the
hicolor icon theme with rsvg-convert (Debian package librsvg2-bin):

    /usr/bin/python3 tools/make_icon.py

The output is the same on every run."""

import math
import pathlib
import subprocess

ROOT = pathlib.Path(__file__).resolve().parent.parent
OUT = ROOT / "packaging" / "icons"
SIZES = (16, 22, 24, 32, 48, 64, 128, 256)

NIGHT = "#1f2d6b"
GOLD = "#f4c542"
C = 128.0  # centre of the 256 x 256 drawing


def point(radius, degrees):
    a = math.radians(degrees)
    return C + radius * math.cos(a), C - radius * math.sin(a)


def svg():
    parts = [
        '<svg xmlns="http://www.w3.org/2000/svg" width="256" height="256" viewBox="0 0 256 256">',
        f'<circle cx="128" cy="128" r="124" fill="{NIGHT}"/>',
        # The ecliptic band between two rings, cut into the twelve signs.
        f'<circle cx="128" cy="128" r="108" fill="none" stroke="{GOLD}" stroke-width="10"/>',
        f'<circle cx="128" cy="128" r="66" fill="none" stroke="{GOLD}" stroke-width="7"/>',
    ]
    for sign in range(12):
        (x1, y1), (x2, y2) = point(66, sign * 30), point(108, sign * 30)
        parts.append(f'<line x1="{x1:.2f}" y1="{y1:.2f}" x2="{x2:.2f}" y2="{y2:.2f}" '
                     f'stroke="{GOLD}" stroke-width="6" stroke-linecap="round"/>')
        x, y = point(87, sign * 30 + 15)
        parts.append(f'<circle cx="{x:.2f}" cy="{y:.2f}" r="6" fill="{GOLD}"/>')
    # The sun in the middle: a disc with eight rays.
    for ray in range(8):
        (x1, y1), (x2, y2) = point(30, ray * 45 + 22.5), point(48, ray * 45 + 22.5)
        parts.append(f'<line x1="{x1:.2f}" y1="{y1:.2f}" x2="{x2:.2f}" y2="{y2:.2f}" '
                     f'stroke="{GOLD}" stroke-width="6" stroke-linecap="round"/>')
    parts.append(f'<circle cx="128" cy="128" r="22" fill="{GOLD}"/>')
    parts.append("</svg>")
    return "\n".join(parts) + "\n"


def main():
    OUT.mkdir(parents=True, exist_ok=True)
    source = OUT / "vortanel.svg"
    source.write_text(svg(), encoding="ascii")
    for size in SIZES:
        subprocess.run(["rsvg-convert", "-w", str(size), "-h", str(size), "-o",
                        str(OUT / f"vortanel-{size}.png"), str(source)], check=True)


if __name__ == "__main__":
    main()
