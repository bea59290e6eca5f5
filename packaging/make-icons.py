#!/usr/bin/env python3
"""Draws the bundle's icons from the one source picture (an SVG), at build time.

  make-icons.py SOURCE.svg OUT_DIR

Writes 32x32.png, 128x128.png, 128x128@2x.png (256 pixels), icon.icns and icon.ico into
OUT_DIR. The PNGs are rendered by rsvg-convert; the .icns and .ico hold those PNGs as they
are (both formats take PNG entries), so every size is drawn once, from the vector.
"""
import struct
import subprocess
import sys
from pathlib import Path

# File name in the bundle's icon list -> pixels.
PNGS = {"32x32.png": 32, "128x128.png": 128, "128x128@2x.png": 256}
# The .icns entry types of PNG data: icp5 32, ic07 128, ic08 256.
ICNS_TYPES = {32: b"icp5", 128: b"ic07", 256: b"ic08"}


def render(source: Path, size: int, target: Path) -> bytes:
    subprocess.run(["rsvg-convert", "--width", str(size), "--height", str(size), "--output", str(target), str(source)],
                   check=True)
    return target.read_bytes()


def icns(pngs: dict[int, bytes]) -> bytes:
    entries = b"".join(ICNS_TYPES[size] + struct.pack(">I", 8 + len(data)) + data for size, data in sorted(pngs.items()))
    return b"icns" + struct.pack(">I", 8 + len(entries)) + entries


def ico(pngs: dict[int, bytes]) -> bytes:
    sizes = sorted(pngs)
    header = struct.pack("<HHH", 0, 1, len(sizes))
    offset = len(header) + 16 * len(sizes)
    directory, images = b"", b""
    for size in sizes:
        data = pngs[size]
        side = 0 if size >= 256 else size  # 0 means 256
        directory += struct.pack("<BBBBHHII", side, side, 0, 0, 1, 32, len(data), offset + len(images))
        images += data
    return header + directory + images


def main() -> None:
    source, out = Path(sys.argv[1]), Path(sys.argv[2])
    out.mkdir(parents=True, exist_ok=True)
    pngs = {size: render(source, size, out / name) for name, size in PNGS.items()}
    (out / "icon.icns").write_bytes(icns(pngs))
    (out / "icon.ico").write_bytes(ico(pngs))


if __name__ == "__main__":
    main()
