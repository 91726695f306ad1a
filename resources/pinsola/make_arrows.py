#!/usr/bin/env python3
"""Draws the red arrow pictures of the previous and next buttons.

Run once after changing the drawing; the PNG files it writes beside itself are
kept in the repository. Uses the standard library only.
"""

import os
import struct
import zlib

WIDTH, HEIGHT = 64, 32

TRANSPARENT = 0
OUTLINE = 1
# Shades of each part from its lit top edge down to its shadowed bottom edge.
RED_SHADES = [2, 3, 4, 5, 6]
FEATHER_SHADES = [7, 8, 9, 10, 11]

PALETTE = [
    (255, 255, 255),  # transparent
    (90, 0, 0),       # outline
    (255, 170, 160), (245, 80, 64), (220, 24, 16), (176, 8, 8), (130, 0, 0),
    (255, 215, 205), (255, 140, 120), (235, 70, 56), (200, 32, 24), (150, 16, 12),
]

# The arrow points right; the left one is its mirror image.
FEATHER_TOP = [(2, 3), (10, 3), (24, 13), (14, 13)]
FEATHER_BOTTOM = [(2, 29), (10, 29), (24, 19), (14, 19)]
SHAFT = [(6, 12.5), (48, 12.5), (48, 19.5), (6, 19.5)]
HEAD = [(62, 16), (40, 4), (45.5, 16), (40, 28)]


def inside(polygon, x, y):
    """Even-odd test of a point against a polygon."""
    result = False
    for (x1, y1), (x2, y2) in zip(polygon, polygon[1:] + polygon[:1]):
        if (y1 > y) != (y2 > y) and x < x1 + (y - y1) * (x2 - x1) / (y2 - y1):
            result = not result
    return result


def neighbours(x, y):
    return ((x - 1, y), (x + 1, y), (x, y - 1), (x, y + 1))


def paint(pixels, polygon, shades):
    """Fills the polygon, shaded top to bottom in each column, with a one-pixel outline."""
    covered = {(x, y) for y in range(HEIGHT) for x in range(WIDTH)
               if inside(polygon, x + 0.5, y + 0.5)}
    # Sharp corners leave lone pixels hanging off diagonally; they look like dirt.
    spurs = {p for p in covered if sum(n in covered for n in neighbours(*p)) <= 1}
    while spurs:
        covered -= spurs
        spurs = {p for p in covered if sum(n in covered for n in neighbours(*p)) <= 1}
    for x, y in covered:
        column = [row for (cx, row) in covered if cx == x]
        top, bottom = min(column), max(column)
        edge = any(n not in covered for n in neighbours(x, y))
        if edge:
            pixels[y][x] = OUTLINE
        else:
            depth = (y - top) / max(1, bottom - top)
            pixels[y][x] = shades[min(len(shades) - 1, int(depth * len(shades)))]


def right_arrow():
    pixels = [[TRANSPARENT] * WIDTH for _ in range(HEIGHT)]
    paint(pixels, FEATHER_TOP, FEATHER_SHADES)
    paint(pixels, FEATHER_BOTTOM, FEATHER_SHADES)
    paint(pixels, SHAFT, RED_SHADES)
    paint(pixels, HEAD, RED_SHADES)
    return pixels


def chunk(kind, data):
    body = kind + data
    return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body))


def write_png(path, pixels):
    """Writes a 4-bit palette PNG whose entry 0 is fully transparent."""
    rows = b""
    for row in pixels:
        packed = bytes((row[i] << 4) | row[i + 1] for i in range(0, WIDTH, 2))
        rows += b"\x00" + packed
    png = b"\x89PNG\r\n\x1a\n"
    png += chunk(b"IHDR", struct.pack(">IIBBBBB", WIDTH, HEIGHT, 4, 3, 0, 0, 0))
    png += chunk(b"PLTE", b"".join(bytes(color) for color in PALETTE))
    png += chunk(b"tRNS", b"\x00")
    png += chunk(b"IDAT", zlib.compress(rows, 9))
    png += chunk(b"IEND", b"")
    with open(path, "wb") as file:
        file.write(png)


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    right = right_arrow()
    write_png(os.path.join(here, "arrow_right.png"), right)
    write_png(os.path.join(here, "arrow_left.png"), [row[::-1] for row in right])


if __name__ == "__main__":
    main()
