#!/usr/bin/python3
"""Draws the tray's images (32x32 RGBA PNG) and writes them as bytes to tray_image_bytes.cpp.

    src/app/tray_icons/generate_tray_images.py [--png FOLDER]

--png also writes the three images as files, to look at them.
"""
import math
import struct
import sys
import zlib
from pathlib import Path

SIZE = 32
SAMPLES = 4  # per axis, for anti-aliased edges
ORANGE = (0xF9, 0x5E, 0x1F)
WHITE = (0xFF, 0xFF, 0xFF)
DARK = (0x1A, 0x1A, 0x1A)


def segment_distance(px, py, ax, ay, bx, by):
    dx, dy = bx - ax, by - ay
    t = max(0.0, min(1.0, ((px - ax) * dx + (py - ay) * dy) / (dx * dx + dy * dy)))
    return math.hypot(px - (ax + t * dx), py - (ay + t * dy))


def capsule(px, py):
    # 11 px wide, 14 px tall, semicircular ends, centred near the top.
    return segment_distance(px, py, 16, 8.5, 16, 11.5) <= 5.5


def holder(px, py):
    # A U-shaped arc around the capsule's lower half, then the stem to 3 px above the bottom.
    ring = abs(math.hypot(px - 16, py - 12) - 8.5) <= 1.0 and py >= 12
    stem = abs(px - 16) <= 1.0 and 20 <= py <= SIZE - 3
    return ring or stem


def microphone(px, py):
    return capsule(px, py) or holder(px, py)


def strike(px, py):
    return segment_distance(px, py, 6, 4, 26, 28) <= 1.5


def muted_microphone(px, py):
    # A transparent gap along the stroke keeps it readable over the capsule.
    if segment_distance(px, py, 6, 4, 26, 28) <= 3.0 and not strike(px, py):
        return False
    return microphone(px, py) or strike(px, py)


def rounded_square(px, py):
    r = 3.0
    cx, cy = min(max(px, r), SIZE - r), min(max(py, r), SIZE - r)
    return math.hypot(px - cx, py - cy) <= r


def monogram(px, py):
    # The window icon's mark: a "V" of 4-pixel strokes, about 22 x 20 pixels.
    return segment_distance(px, py, 6, 6, 16, 26) <= 2.0 or segment_distance(px, py, 16, 26, 26, 6) <= 2.0


def coverage(inside, x, y):
    hits = 0
    for sy in range(SAMPLES):
        for sx in range(SAMPLES):
            hits += inside(x + (sx + 0.5) / SAMPLES, y + (sy + 0.5) / SAMPLES)
    return hits / (SAMPLES * SAMPLES)


def one_colour(inside, colour):
    pixels = []
    for y in range(SIZE):
        for x in range(SIZE):
            pixels.append((*colour, round(255 * coverage(inside, x, y))))
    return pixels


def logo():
    pixels = []
    for y in range(SIZE):
        for x in range(SIZE):
            square = coverage(rounded_square, x, y)
            mark = coverage(lambda px, py: rounded_square(px, py) and monogram(px, py), x, y)
            m = mark / square if square else 0.0
            colour = tuple(round(d + (o - d) * m) for d, o in zip(DARK, ORANGE))
            pixels.append((*colour, round(255 * square)))
    return pixels


def png(pixels):
    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))

    rows = b"".join(
        b"\x00" + bytes(channel for pixel in pixels[y * SIZE:(y + 1) * SIZE] for channel in pixel) for y in range(SIZE)
    )
    header = struct.pack(">IIBBBBB", SIZE, SIZE, 8, 6, 0, 0, 0)  # 8-bit RGBA
    return b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(rows, 9)) + chunk(b"IEND", b"")


def cpp_bytes(data):
    lines = []
    for at in range(0, len(data), 16):
        lines.append("    " + ", ".join(f"0x{b:02x}" for b in data[at:at + 16]) + ",")
    return "\n".join(lines)


def main():
    images = {
        "kMicOnPng": ("mic-on", png(one_colour(microphone, ORANGE))),
        "kMicOffPng": ("mic-off", png(one_colour(muted_microphone, WHITE))),
        "kLogoPng": ("default", png(logo())),
    }
    here = Path(__file__).resolve().parent
    parts = [
        "// Written by generate_tray_images.py; draw changes there.",
        '#include "app/tray_icons/tray_image_bytes.h"',
        "",
        "namespace vorn {",
        "namespace {",
        "",
    ]
    for symbol, (_, data) in images.items():
        parts += [f"constexpr unsigned char {symbol}Bytes[] = {{", cpp_bytes(data), "};", ""]
    parts += ["}  // namespace", ""]
    for symbol in images:
        parts.append(
            f"const std::string_view {symbol}(reinterpret_cast<const char*>({symbol}Bytes), sizeof {symbol}Bytes);"
        )
    parts += ["", "}  // namespace vorn", ""]
    (here / "tray_image_bytes.cpp").write_text("\n".join(parts))

    if len(sys.argv) == 3 and sys.argv[1] == "--png":
        folder = Path(sys.argv[2])
        folder.mkdir(parents=True, exist_ok=True)
        for name, data in images.values():
            (folder / f"{name}.png").write_bytes(data)


if __name__ == "__main__":
    main()
