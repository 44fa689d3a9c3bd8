#!/usr/bin/env python3
"""Draws the program's pictures: Tolvane.ico (icon 128, 32 by 32, 256 colours:
a grey rune stone with a carved sign) and logo.bmp (bitmap 130, 120 by 62,
24 bits: flaming letters on black). Our own drawing; run to redraw:
    python3 res/draw_pictures.py
"""
import math
import os
import struct

HERE = os.path.dirname(os.path.abspath(__file__))


def draw_icon():
    size = 32
    # Palette: 0 transparent-black, 1..64 greys, 65 carving shadow.
    palette = [(0, 0, 0)] + [(40 + 3 * i, 40 + 3 * i, 44 + 3 * i) for i in range(64)] + [(20, 20, 24)]
    palette += [(0, 0, 0)] * (256 - len(palette))
    pixels = [[0] * size for _ in range(size)]
    mask = [[1] * size for _ in range(size)]
    cx, cy, rx, ry = 15.5, 16.5, 12.5, 14.5
    for y in range(size):
        for x in range(size):
            dx, dy = (x - cx) / rx, (y - cy) / ry
            d = dx * dx + dy * dy
            if d <= 1.0:
                # Light from the upper left; darker toward the rim.
                light = 0.55 - 0.35 * dx - 0.3 * dy + 0.25 * (1 - d)
                shade = max(1, min(64, int(1 + 63 * max(0.0, min(1.0, light)))))
                pixels[y][x] = shade
                mask[y][x] = 0
    # The carved sign: a vertical stroke with two arms, cut dark with a light edge.
    strokes = [((16, 7), (16, 26)), ((16, 11), (10, 17)), ((16, 11), (22, 17)), ((12, 22), (20, 22))]
    for (x0, y0), (x1, y1) in strokes:
        steps = max(abs(x1 - x0), abs(y1 - y0)) * 2
        for s in range(steps + 1):
            x = round(x0 + (x1 - x0) * s / steps)
            y = round(y0 + (y1 - y0) * s / steps)
            pixels[y][x] = 65
            if x + 1 < size and pixels[y][x + 1] not in (0, 65):
                pixels[y][x + 1] = 64
    header = struct.pack("<IiiHHIIiiII", 40, size, size * 2, 1, 8, 0, size * size + size * 4, 0, 0, 256, 0)
    pal = b"".join(struct.pack("BBBB", b, g, r, 0) for (r, g, b) in palette)
    xor = b"".join(bytes(pixels[y]) for y in reversed(range(size)))
    andmask = b""
    for y in reversed(range(size)):
        bits = 0
        for x in range(size):
            bits = (bits << 1) | mask[y][x]
        andmask += struct.pack(">I", bits)
    image = header + pal + xor + andmask
    icondir = struct.pack("<HHH", 0, 1, 1) + struct.pack("<BBBBHHII", size, size, 0, 0, 1, 8, len(image), 22)
    with open(os.path.join(HERE, "Tolvane.ico"), "wb") as f:
        f.write(icondir + image)


# A 5 by 7 lettering of our own for the logo.
GLYPHS = {
    "T": ["#####", "..#..", "..#..", "..#..", "..#..", "..#..", "..#.."],
    "O": [".###.", "#...#", "#...#", "#...#", "#...#", "#...#", ".###."],
    "L": ["#....", "#....", "#....", "#....", "#....", "#....", "#####"],
    "V": ["#...#", "#...#", "#...#", "#...#", ".#.#.", ".#.#.", "..#.."],
    "A": [".###.", "#...#", "#...#", "#####", "#...#", "#...#", "#...#"],
    "N": ["#...#", "##..#", "#.#.#", "#..##", "#...#", "#...#", "#...#"],
    "E": ["#####", "#....", "#....", "####.", "#....", "#....", "#####"],
}


def draw_logo():
    width, height = 120, 62
    heat = [[0.0] * width for _ in range(height)]
    word, scale_x, scale_y = "TOLVANE", 2, 3
    text_width = len(word) * 6 * scale_x - scale_x
    left, top = (width - text_width) // 2, 34
    for n, letter in enumerate(word):
        for gy, row in enumerate(GLYPHS[letter]):
            for gx, cell in enumerate(row):
                if cell != "#":
                    continue
                for sy in range(scale_y):
                    for sx in range(scale_x):
                        heat[top + gy * scale_y + sy][left + (n * 6 + gx) * scale_x + sx] = 1.0
    # Flames: heat rises from the letters and fades, with a flicker of our own.
    for y in range(top + 7 * scale_y - 1, 0, -1):
        for x in range(width):
            below = heat[y][x]
            if below <= 0.05:
                continue
            flicker = 0.5 + 0.5 * math.sin(x * 1.7 + y * 0.9) * math.cos(x * 0.45 - y * 0.3)
            rise = below * (0.80 + 0.12 * flicker)
            heat[y - 1][x] = max(heat[y - 1][x], rise)
            for side in (-1, 1):
                if 0 <= x + side < width:
                    heat[y - 1][x + side] = max(heat[y - 1][x + side], rise * 0.55)
    rows = []
    for y in reversed(range(height)):
        row = b""
        for x in range(width):
            h = heat[y][x]
            r = int(255 * min(1.0, h * 1.6))
            g = int(255 * max(0.0, min(1.0, (h - 0.35) * 1.6)))
            b = int(255 * max(0.0, min(1.0, (h - 0.85) * 4.0)))
            row += bytes((b, g, r))
        row += b"\0" * ((4 - len(row) % 4) % 4)
        rows.append(row)
    data = b"".join(rows)
    info = struct.pack("<IiiHHIIiiII", 40, width, height, 1, 24, 0, len(data), 2835, 2835, 0, 0)
    file_header = struct.pack("<2sIHHI", b"BM", 14 + 40 + len(data), 0, 0, 14 + 40)
    with open(os.path.join(HERE, "logo.bmp"), "wb") as f:
        f.write(file_header + info + data)


if __name__ == "__main__":
    draw_icon()
    draw_logo()
