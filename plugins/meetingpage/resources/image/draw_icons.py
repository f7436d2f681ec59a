#!/usr/bin/env python3
"""Draws the meeting page's pictures into blue/ and green/ (normal size) and
their imageHD/ folders (1.5 times), as PNG files: the navigation icons, the
start page's number picture and no-number sign, and the check boxes' marks.

    python3 draw_icons.py      # from any folder; writes beside this file
"""
import math
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)),
                                "..", "..", "..", "..", "scripts"))
from pngwrite import png  # noqa: E402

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


def draw_layers(layers, width, height):
    """layers: (rgba, shapes, cuts) painted in order over transparency; the
    shapes' coordinates are in units of the height (x from 0 to width/height)."""
    rows = []
    for py in range(height):
        row = bytearray([0])
        for px in range(width):
            r = g = b = a = 0.0
            for (lr, lg, lb, la), shapes, cuts in layers:
                hits = 0
                for sy in range(SAMPLES):
                    for sx in range(SAMPLES):
                        x = (px + (sx + 0.5) / SAMPLES) / height
                        y = (py + (sy + 0.5) / SAMPLES) / height
                        hits += any(s(x, y) for s in shapes) and not any(c(x, y) for c in cuts)
                cover = la / 255 * hits / SAMPLES ** 2
                out = cover + a * (1 - cover)
                if out > 0:
                    r = (lr * cover + r * a * (1 - cover)) / out
                    g = (lg * cover + g * a * (1 - cover)) / out
                    b = (lb * cover + b * a * (1 - cover)) / out
                a = out
            row += bytes([round(r), round(g), round(b), round(255 * a)])
        rows.append(bytes(row))
    return png(width, height, b"".join(rows))


def draw(name, size, colour):
    shapes, cuts = ICONS[name]
    layers = [(colour + (255,), shapes, cuts)]
    if name in MARKS:
        layers.append((colour + (255,), MARKS[name], []))
    return draw_layers(layers, size, size)


def tint(colour, amount):
    """The colour mixed with white: 0 is white, 1 the colour."""
    return tuple(round(255 - (255 - c) * amount) for c in colour)


def tick():
    return polygon([(0.22, 0.50), (0.32, 0.40), (0.44, 0.54), (0.70, 0.28), (0.80, 0.38),
                    (0.44, 0.74)])


def start_page_pictures(colour):
    """name -> (layers, width, height at ratio 1)."""
    w = 124 / 74
    card = rounded(0.0, 0.0, w, 1.0, 0.14)
    screen = rounded(w * 0.30, 0.24, w * 0.62, 0.76, 0.08)
    lens = polygon([(w * 0.64, 0.44), (w * 0.74, 0.32), (w * 0.74, 0.68), (w * 0.64, 0.56)])
    box = rounded(0.06, 0.06, 0.94, 0.94, 0.14)
    inner = rounded(0.12, 0.12, 0.88, 0.88, 0.09)
    grey = (0xC9, 0xCD, 0xD4)
    return {
        "meetingNumberImage": ([(tint(colour, 0.12) + (255,), [card], []),
                                (colour + (255,), [screen, lens], []),
                                ((255, 255, 255, 255), [circle(w * 0.46, 0.50, 0.10)], [])],
                               124, 74),
        "failedIcon": ([((0xFA, 0x8C, 0x16, 255), [circle(0.5, 0.5, 0.47)], []),
                        ((255, 255, 255, 255),
                         [rounded(0.44, 0.20, 0.56, 0.60, 0.06), circle(0.5, 0.74, 0.065)], [])],
                       30, 30),
        "checkbox_normal": ([(grey + (255,), [box], [inner]),
                             ((255, 255, 255, 255), [inner], [])], 16, 16),
        "checkbox_noselect_hover": ([(colour + (255,), [box], [inner]),
                                     ((255, 255, 255, 255), [inner], [])], 16, 16),
        "checkbox_select": ([(colour + (255,), [box], []),
                             ((255, 255, 255, 255), [tick()], [])], 16, 16),
        "checkbox_select_hover": ([(tint(colour, 0.8) + (255,), [box], []),
                                   ((255, 255, 255, 255), [tick()], [])], 16, 16),
    }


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
        for name, (layers, width, height) in start_page_pictures(colour).items():
            with open(os.path.join(here, skin, name + ".png"), "wb") as f:
                f.write(draw_layers(layers, width, height))
            with open(os.path.join(here, skin, "imageHD", name + ".png"), "wb") as f:
                f.write(draw_layers(layers, width * 3 // 2, height * 3 // 2))


if __name__ == "__main__":
    main()
