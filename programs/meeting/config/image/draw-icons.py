#!/usr/bin/env python3
# Draws the meeting program's window icon (tolvane.png: three people joined
# in a ring, white on a violet-to-teal rounded square) and the title bar's
# logo (tolvane-logo-w.png: the same white sign on its own coloured square,
# small, so that it shows on the light title bar as on a dark one), and the
# logo of the small windows' title bars (tolvaneTitleHD.png: the same, drawn
# at twice the largest size they show it, 22 pixels). Plain
# shapes, each pixel the mean of 6 x 6 samples; the standard library and the
# shared PNG writer (scripts/pngwrite.py) only.
# Run from this folder after a change and commit the pictures.
import math
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)),
                                "..", "..", "..", "..", "scripts"))
from pngwrite import write as write_png  # noqa: E402

SAMPLES = 6


def rounded_rect(x, y, left, top, right, bottom, radius):
    """Whether (x, y) lies in the rectangle with rounded corners."""
    if x < left or x > right or y < top or y > bottom:
        return False
    cx = min(max(x, left + radius), right - radius)
    cy = min(max(y, top + radius), bottom - radius)
    return (x - cx) ** 2 + (y - cy) ** 2 <= radius ** 2


def triangle(x, y, a, b, c):
    """Whether (x, y) lies in the triangle a, b, c."""
    def side(p, q):
        return (q[0] - p[0]) * (y - p[1]) - (q[1] - p[1]) * (x - p[0])
    d1, d2, d3 = side(a, b), side(b, c), side(c, a)
    negative = d1 < 0 or d2 < 0 or d3 < 0
    positive = d1 > 0 or d2 > 0 or d3 > 0
    return not (negative and positive)


# The three people: the corners of a triangle standing on its base.
PEOPLE = ((0.50, 0.27), (0.27, 0.68), (0.73, 0.68))


def segment(x, y, p, q, half_width):
    """Whether (x, y) lies within half_width of the segment p q."""
    dx, dy = q[0] - p[0], q[1] - p[1]
    t = max(0.0, min(1.0, ((x - p[0]) * dx + (y - p[1]) * dy) / (dx * dx + dy * dy)))
    return math.hypot(x - p[0] - t * dx, y - p[1] - t * dy) <= half_width


def sign(x, y):
    """The sign on the unit square: three heads joined by the ring."""
    if any(math.hypot(x - px, y - py) <= 0.11 for px, py in PEOPLE):
        return True
    return any(segment(x, y, PEOPLE[i], PEOPLE[(i + 1) % 3], 0.035) for i in range(3))


def ground(x, y):
    return rounded_rect(x, y, 0.04, 0.04, 0.96, 0.96, 0.20)


def ground_at(x, y):
    """The ground's colour: violet at the top left, teal at the bottom right."""
    violet, teal = (0x6C, 0x4F, 0xD9), (0x12, 0x9E, 0x92)
    k = (x + y) / 2
    return tuple(round(v + (t - v) * k) for v, t in zip(violet, teal))


def draw_icon(size):
    rows = []
    for py in range(size):
        row = bytearray()
        for px in range(size):
            grounded = white = 0
            for sy in range(SAMPLES):
                for sx in range(SAMPLES):
                    x = (px + (sx + 0.5) / SAMPLES) / size
                    y = (py + (sy + 0.5) / SAMPLES) / size
                    if ground(x, y):
                        grounded += 1
                        if sign(x, y):
                            white += 1
            n = SAMPLES * SAMPLES
            alpha = grounded / n
            if grounded == 0:
                row += bytes((0, 0, 0, 0))
                continue
            share = white / grounded
            colour = ground_at(px / size, py / size)
            rgb = [round(c + (255 - c) * share) for c in colour]
            row += bytes(rgb + [round(255 * alpha)])
        rows.append(bytes(row))
    return rows


if __name__ == "__main__":
    write_png("tolvane.png", draw_icon(128))
    write_png("tolvane-logo-w.png", draw_icon(40))
    write_png("tolvaneTitleHD.png", draw_icon(44))
