#!/usr/bin/env python3
"""Draws Zarn's icons and writes them as PNG files into src/resources/icons/.

Each icon is a list of filled shapes on a 16 x 16 grid, painted in order and
rendered at several pixel sizes with 4 x 4 samples per pixel, so that the
toolbar stays sharp on screens of any scale. The program icon is also written
as SVG, for the desktop's scalable icon theme. Run it again after changing a
drawing: python3 tools/make_icons.py
"""
import math
import os
import struct
import zlib

SAMPLES = 4
HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.join(HERE, "..", "src", "resources", "icons")


class Shape:
    """A filled area: `inside` tests a point, `svg` draws it in a given fill."""

    def __init__(self, inside, svg=None):
        self.inside = inside
        self.svg = svg

    def __call__(self, x, y):
        return self.inside(x, y)


def svg_fill(colour):
    return "#%02x%02x%02x" % colour


def rect(x0, y0, x1, y1):
    return Shape(lambda x, y: x0 <= x < x1 and y0 <= y < y1,
                 lambda fill: f'<rect x="{x0}" y="{y0}" width="{x1 - x0}" height="{y1 - y0}" fill="{fill}"/>')


def rounded_rect(x0, y0, x1, y1, r):
    def inside(x, y):
        if not (x0 <= x < x1 and y0 <= y < y1):
            return False
        cx = min(max(x, x0 + r), x1 - r)
        cy = min(max(y, y0 + r), y1 - r)
        return (x - cx) ** 2 + (y - cy) ** 2 <= r * r
    return Shape(inside, lambda fill: f'<rect x="{x0}" y="{y0}" width="{x1 - x0}" height="{y1 - y0}" '
                                      f'rx="{r}" fill="{fill}"/>')


def ring(cx, cy, r_outer, r_inner=0.0):
    return Shape(lambda x, y: r_inner ** 2 <= (x - cx) ** 2 + (y - cy) ** 2 <= r_outer ** 2)


def polygon(*points):
    def inside(x, y):
        hit = False
        n = len(points)
        for i in range(n):
            (xa, ya), (xb, yb) = points[i], points[(i + 1) % n]
            if (ya > y) != (yb > y) and x < xa + (y - ya) * (xb - xa) / (yb - ya):
                hit = not hit
        return hit
    corners = " ".join(f"{x},{y}" for x, y in points)
    return Shape(inside, lambda fill: f'<polygon points="{corners}" fill="{fill}"/>')


def capsule(xa, ya, xb, yb, width):
    def inside(x, y):
        dx, dy = xb - xa, yb - ya
        t = max(0.0, min(1.0, ((x - xa) * dx + (y - ya) * dy) / (dx * dx + dy * dy)))
        px, py = xa + t * dx, ya + t * dy
        return math.hypot(x - px, y - py) <= width / 2
    return Shape(inside)


INK = (40, 40, 48)
PAPER = (255, 255, 255)
LINE = (150, 160, 175)

ICONS = {
    "copy_result": [
        (INK, rect(1, 1, 11, 12)), (PAPER, rect(2, 2, 10, 11)),
        (INK, rect(5, 4, 15, 15)), (PAPER, rect(6, 5, 14, 14)),
        (LINE, rect(7, 7, 13, 8)), (LINE, rect(7, 9, 13, 10)), (LINE, rect(7, 11, 11, 12)),
    ],
    "find_conversion": [
        (INK, capsule(9.5, 9.5, 14, 14, 2.6)),
        (INK, ring(6.5, 6.5, 5.2)), (( 205, 228, 250), ring(6.5, 6.5, 3.8)),
        (PAPER, ring(5.3, 5.3, 1.3)),
    ],
    "reverse_conversion": [
        ((30, 110, 200), rect(1, 4, 11, 6)), ((30, 110, 200), polygon((10, 1), (15, 5), (10, 9))),
        ((35, 150, 70), rect(5, 10, 15, 12)), ((35, 150, 70), polygon((6, 7), (1, 11), (6, 15))),
    ],
    "zarn": [
        ((31, 95, 191), rounded_rect(0, 0, 16, 16, 3)),
        (PAPER, rect(4, 4, 12, 6)),
        (PAPER, polygon((1, 5), (4.5, 1.5), (4.5, 8.5))),
        (PAPER, polygon((15, 5), (11.5, 1.5), (11.5, 8.5))),
        ((250, 200, 50), rect(2, 9, 14, 14)),
        (INK, rect(4, 9, 5, 12)), (INK, rect(6, 9, 7, 11)), (INK, rect(8, 9, 9, 12.5)),
        (INK, rect(10, 9, 11, 11)), (INK, rect(12, 9, 13, 12)),
    ],
}

SIZES = {"copy_result": (16, 32, 48), "find_conversion": (16, 32, 48),
         "reverse_conversion": (16, 32, 48), "zarn": (16, 32, 48, 64, 128, 256)}
SCALABLE = ("zarn",)


def render(shapes, size):
    scale = 16.0 / size
    rows = []
    for py in range(size):
        row = bytearray([0])  # PNG filter: none
        for px in range(size):
            r = g = b = a = 0.0
            for sy in range(SAMPLES):
                for sx in range(SAMPLES):
                    x = (px + (sx + 0.5) / SAMPLES) * scale
                    y = (py + (sy + 0.5) / SAMPLES) * scale
                    colour = None
                    for fill, inside in shapes:
                        if inside(x, y):
                            colour = fill
                    if colour:
                        r += colour[0]; g += colour[1]; b += colour[2]; a += 1
            n = SAMPLES * SAMPLES
            if a:
                row += bytes([round(r / a), round(g / a), round(b / a), round(255 * a / n)])
            else:
                row += bytes(4)
        rows.append(bytes(row))
    return b"".join(rows)


def png(size, pixels):
    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body))
    header = struct.pack(">IIBBBBB", size, size, 8, 6, 0, 0, 0)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) +
            chunk(b"IDAT", zlib.compress(pixels, 9)) + chunk(b"IEND", b""))


def svg(shapes):
    body = "\n".join("  " + shape.svg(svg_fill(fill)) for fill, shape in shapes)
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="16" height="16" viewBox="0 0 16 16">\n'
            f"{body}\n</svg>\n")


def main():
    os.makedirs(OUT, exist_ok=True)
    for name, shapes in ICONS.items():
        for size in SIZES[name]:
            with open(os.path.join(OUT, f"{name}_{size}.png"), "wb") as f:
                f.write(png(size, render(shapes, size)))
    for name in SCALABLE:
        with open(os.path.join(OUT, f"{name}.svg"), "w", encoding="utf-8") as f:
            f.write(svg(ICONS[name]))


if __name__ == "__main__":
    main()
