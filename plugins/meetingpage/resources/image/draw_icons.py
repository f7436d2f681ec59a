#!/usr/bin/env python3
"""Draws the meeting page's navigation icons into blue/ and green/ (normal
size) and their imageHD/ folders (1.5 times), as PNG files.

    python3 draw_icons.py      # from any folder; writes beside this file
"""
import math
import os
import struct
import zlib

SKINS = {"blue": (0x26, 0x68, 0xFD), "green": (0x34, 0xA5, 0x51)}
SIZE, HD_SIZE, SAMPLES = 20, 30, 4


def rounded(x0, y0, x1, y1, r):
    def inside(x, y):
        if not (x0 <= x <= x1 and y0 <= y <= y1):
            return False
        cx = min(max(x, x0 + r), x1 - r)
        cy = min(max(y, y0 + r), y1 - r)
        return (x - cx) ** 2 + (y - cy) ** 2 <= r * r
    return inside


def rect(x0, y0, x1, y1):
    return lambda x, y: x0 <= x <= x1 and y0 <= y <= y1


def circle(cx, cy, r):
    return lambda x, y: (x - cx) ** 2 + (y - cy) ** 2 <= r * r


def ring(cx, cy, r, w):
    return lambda x, y: (r - w) ** 2 <= (x - cx) ** 2 + (y - cy) ** 2 <= r * r


def polygon(points):
    def inside(x, y):
        n, hit = len(points), False
        for i in range(n):
            (ax, ay), (bx, by) = points[i], points[(i + 1) % n]
            if (ay > y) != (by > y) and x < (bx - ax) * (y - ay) / (by - ay) + ax:
                hit = not hit
        return hit
    return inside


# Each icon: shapes drawn, then shapes cut out again; unit square, y down.
ICONS = {
    "joinmeeting": (
        [circle(0.40, 0.30, 0.18), rounded(0.08, 0.54, 0.72, 0.92, 0.18),
         rect(0.78, 0.30, 0.88, 0.66), rect(0.65, 0.43, 1.0, 0.53)],
        [rect(0.60, 0.24, 0.72, 0.72)]),
    "startmeeting": (
        [rounded(0.04, 0.22, 0.66, 0.78, 0.10),
         polygon([(0.70, 0.42), (0.96, 0.26), (0.96, 0.74), (0.70, 0.58)])],
        [circle(0.35, 0.50, 0.11)]),
    "Schedule_meeting": (
        [rounded(0.08, 0.16, 0.92, 0.92, 0.12), rect(0.26, 0.04, 0.36, 0.26),
         rect(0.64, 0.04, 0.74, 0.26)],
        [rect(0.18, 0.38, 0.82, 0.82), rect(0.26, 0.04, 0.36, 0.16),
         rect(0.64, 0.04, 0.74, 0.16)]),
    "Meeting_List": (
        [circle(0.14, 0.22, 0.08), circle(0.14, 0.50, 0.08), circle(0.14, 0.78, 0.08),
         rounded(0.32, 0.17, 0.94, 0.27, 0.05), rounded(0.32, 0.45, 0.94, 0.55, 0.05),
         rounded(0.32, 0.73, 0.94, 0.83, 0.05)],
        []),
}
# The schedule entry's calendar has marks on its page, drawn after the cut.
MARKS = {"Schedule_meeting": [rect(0.28, 0.48, 0.40, 0.60), rect(0.46, 0.48, 0.58, 0.60),
                              rect(0.64, 0.48, 0.76, 0.60), rect(0.28, 0.66, 0.40, 0.78)]}


def draw(name, size, colour):
    shapes, cuts = ICONS[name]
    marks = MARKS.get(name, [])
    rows = []
    for py in range(size):
        row = bytearray([0])
        for px in range(size):
            hits = 0
            for sy in range(SAMPLES):
                for sx in range(SAMPLES):
                    x = (px + (sx + 0.5) / SAMPLES) / size
                    y = (py + (sy + 0.5) / SAMPLES) / size
                    on = any(s(x, y) for s in shapes) and not any(c(x, y) for c in cuts)
                    hits += on or any(m(x, y) for m in marks)
            row += bytes(colour) + bytes([round(255 * hits / SAMPLES ** 2)])
        rows.append(bytes(row))
    return png(size, size, b"".join(rows))


def png(width, height, raw):
    def chunk(kind, data):
        return (struct.pack(">I", len(data)) + kind + data +
                struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF))
    header = struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) +
            chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b""))


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    for skin, colour in SKINS.items():
        os.makedirs(os.path.join(here, skin, "imageHD"), exist_ok=True)
        for name in ICONS:
            with open(os.path.join(here, skin, name + ".png"), "wb") as f:
                f.write(draw(name, SIZE, colour))
            hd = "HD" + name if name == "Schedule_meeting" else name
            with open(os.path.join(here, skin, "imageHD", hd + ".png"), "wb") as f:
                f.write(draw(name, HD_SIZE, colour))


if __name__ == "__main__":
    main()
