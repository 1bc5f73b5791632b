#!/usr/bin/env python3
"""make_icon.py - draws the module's icon, a hard disk seen from above
(case, platter, spindle, head arm and activity light), and writes it as a
Windows icon file with a 32x32 and a 16x16 image in the 16-colour palette
that every Windows version can show.

Usage: python3 make_icon.py [output.ico]   (default: talvidra.ico beside this script)
"""
import os
import struct
import sys

# The standard 16-colour palette, as (red, green, blue).
PALETTE = [
    (0x00, 0x00, 0x00), (0x80, 0x00, 0x00), (0x00, 0x80, 0x00), (0x80, 0x80, 0x00),
    (0x00, 0x00, 0x80), (0x80, 0x00, 0x80), (0x00, 0x80, 0x80), (0xC0, 0xC0, 0xC0),
    (0x80, 0x80, 0x80), (0xFF, 0x00, 0x00), (0x00, 0xFF, 0x00), (0xFF, 0xFF, 0x00),
    (0x00, 0x00, 0xFF), (0xFF, 0x00, 0xFF), (0x00, 0xFF, 0xFF), (0xFF, 0xFF, 0xFF),
]
BLACK, SILVER, GREY, LIME, WHITE = 0, 7, 8, 10, 15
CLEAR = None  # transparent pixel


def blank(size):
    return [[CLEAR] * size for _ in range(size)]


def fill_rect(img, x0, y0, x1, y1, colour):
    for y in range(y0, y1 + 1):
        for x in range(x0, x1 + 1):
            img[y][x] = colour


def fill_circle(img, cx, cy, radius, colour):
    for y, row in enumerate(img):
        for x in range(len(row)):
            if (x - cx) ** 2 + (y - cy) ** 2 <= radius * radius:
                row[x] = colour


def draw_line(img, x0, y0, x1, y1, colour, width=1):
    steps = max(abs(x1 - x0), abs(y1 - y0))
    for i in range(steps + 1):
        x = round(x0 + (x1 - x0) * i / steps)
        y = round(y0 + (y1 - y0) * i / steps)
        for dy in range(width):
            for dx in range(width):
                img[y + dy][x + dx] = colour


def draw_case(img, x0, y0, x1, y1):
    """A silver box with a black outline, cut corners and a bevel."""
    fill_rect(img, x0, y0, x1, y1, BLACK)
    fill_rect(img, x0 + 1, y0 + 1, x1 - 1, y1 - 1, SILVER)
    fill_rect(img, x0 + 1, y0 + 1, x1 - 1, y0 + 1, WHITE)
    fill_rect(img, x0 + 1, y0 + 1, x0 + 1, y1 - 1, WHITE)
    fill_rect(img, x0 + 1, y1 - 1, x1 - 1, y1 - 1, GREY)
    fill_rect(img, x1 - 1, y0 + 1, x1 - 1, y1 - 1, GREY)
    for x, y in ((x0, y0), (x1, y0), (x0, y1), (x1, y1)):
        img[y][x] = CLEAR


def drive_32():
    img = blank(32)
    draw_case(img, 1, 2, 30, 29)
    fill_circle(img, 14, 15, 10.5, GREY)
    fill_circle(img, 14, 15, 9.5, WHITE)
    fill_circle(img, 14, 15, 7.5, SILVER)
    fill_circle(img, 14, 15, 6.5, WHITE)
    fill_circle(img, 14, 15, 2.5, GREY)
    fill_circle(img, 14, 15, 1.2, BLACK)
    draw_line(img, 25, 25, 18, 11, BLACK, width=2)
    fill_circle(img, 25, 25, 2.5, GREY)
    fill_circle(img, 25, 25, 1.0, BLACK)
    fill_rect(img, 25, 5, 27, 6, LIME)
    return img


def drive_16():
    img = blank(16)
    draw_case(img, 0, 1, 15, 14)
    fill_circle(img, 7, 8, 4.6, GREY)
    fill_circle(img, 7, 8, 3.6, WHITE)
    img[8][7] = BLACK
    draw_line(img, 12, 11, 9, 6, BLACK)
    img[12][12] = GREY
    fill_rect(img, 12, 3, 13, 3, LIME)
    return img


def image_bytes(img):
    """One icon image: BITMAPINFOHEADER, palette, 4-bit colour rows and
    the 1-bit transparency mask, both bottom-up and padded to 32 bits."""
    size = len(img)
    xor_stride = (size * 4 + 31) // 32 * 4
    and_stride = (size + 31) // 32 * 4
    header = struct.pack("<IiiHHIIiiII", 40, size, size * 2, 1, 4, 0,
                         (xor_stride + and_stride) * size, 0, 0, 16, 0)
    palette = b"".join(struct.pack("<BBBB", b, g, r, 0) for r, g, b in PALETTE)
    xor = bytearray()
    mask = bytearray()
    for row in reversed(img):
        line = bytearray(xor_stride)
        bits = bytearray(and_stride)
        for x, colour in enumerate(row):
            if colour is CLEAR:
                bits[x // 8] |= 0x80 >> (x % 8)
                colour = 0
            line[x // 2] |= colour << (4 if x % 2 == 0 else 0)
        xor += line
        mask += bits
    return header + palette + bytes(xor) + bytes(mask)


def icon_file(images):
    count = len(images)
    offset = 6 + 16 * count
    directory = struct.pack("<HHH", 0, 1, count)
    data = b""
    for img in images:
        blob = image_bytes(img)
        size = len(img)
        directory += struct.pack("<BBBBHHII", size, size, 16, 0, 1, 4, len(blob), offset)
        data += blob
        offset += len(blob)
    return directory + data


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    out = sys.argv[1] if len(sys.argv) > 1 else os.path.join(here, "talvidra.ico")
    with open(out, "wb") as f:
        f.write(icon_file([drive_32(), drive_16()]))


if __name__ == "__main__":
    main()
