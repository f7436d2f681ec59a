#!/usr/bin/env python3
"""Draws the meeting reminder's close picture, CallIn_Close.png, beside this
file: a grey cross in the middle of a transparent square. It is drawn at the
size of the button at ratio 1.5 (51 px) and shown scaled down at ratio 1.

    python3 draw_close.py
"""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)),
                                "..", "..", "..", "..", "..", "scripts"))
import pngwrite  # noqa: E402

SIZE, SAMPLES = 51, 4
GREY = (0x90, 0x93, 0x99)
# The cross: two strokes from corner to corner of a square of this share of
# the picture, twice this share of the picture wide.
SPAN, WIDTH = 0.34, 0.016


def on_cross(x, y):
    lo, hi = 0.5 - SPAN / 2, 0.5 + SPAN / 2
    if not (lo - WIDTH <= x <= hi + WIDTH and lo - WIDTH <= y <= hi + WIDTH):
        return False
    # Distance to either diagonal of the square, clipped to the square.
    d1 = abs((x - 0.5) - (y - 0.5)) / 2 ** 0.5
    d2 = abs((x - 0.5) + (y - 0.5)) / 2 ** 0.5
    inside = lo <= x <= hi and lo <= y <= hi
    return inside and min(d1, d2) <= WIDTH


def main():
    rows = []
    for py in range(SIZE):
        row = bytearray([0])
        for px in range(SIZE):
            hits = sum(on_cross((px + (sx + 0.5) / SAMPLES) / SIZE,
                                (py + (sy + 0.5) / SAMPLES) / SIZE)
                       for sx in range(SAMPLES) for sy in range(SAMPLES))
            row += bytes(GREY) + bytes([round(255 * hits / SAMPLES ** 2)])
        rows.append(bytes(row))
    here = os.path.dirname(os.path.abspath(__file__))
    with open(os.path.join(here, "CallIn_Close.png"), "wb") as f:
        f.write(pngwrite.png(SIZE, SIZE, b"".join(rows)))


if __name__ == "__main__":
    main()
