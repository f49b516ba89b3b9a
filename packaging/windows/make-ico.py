#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Packs square PNG renderings of the icon into one Windows .ico file.

make-ico.py OUTPUT.ico INPUT.png...

Every entry is stored as PNG, which Windows reads at every size from Vista on. The sizes are
read from each PNG's header; the file may not hold a size twice, and must hold each size Windows
draws the icon at (WINDOWS_SIZES: the small icon at 100, 125, 150 and 200 %, the large one at
100, 125 and 150 %, the list views' 64 and the tiles' 256), so that none is scaled from another.
"""

import struct
import sys

PNG_SIGNATURE = b"\x89PNG\r\n\x1a\n"
# bits per pixel of a PNG colour type at bit depth 8: grey, RGB, palette, grey+alpha, RGBA
BITS_PER_PIXEL = {0: 8, 2: 24, 3: 8, 4: 16, 6: 32}
WINDOWS_SIZES = (16, 20, 24, 32, 40, 48, 64, 256)


def png_size(path, data):
    if data[:8] != PNG_SIGNATURE or data[12:16] != b"IHDR":
        sys.exit(f"make-ico: {path} is not a PNG file")
    width, height, depth, colour = struct.unpack(">IIBB", data[16:26])
    if width != height:
        sys.exit(f"make-ico: {path} is {width}x{height}; an icon entry must be square")
    if not 1 <= width <= 256:
        sys.exit(f"make-ico: {path} is {width} px; an icon entry holds at most 256")
    return width, BITS_PER_PIXEL.get(colour, 32) * depth // 8


def main(argv):
    if len(argv) < 3:
        sys.exit(__doc__.strip())
    entries = {}
    for path in argv[2:]:
        with open(path, "rb") as f:
            data = f.read()
        size, bits = png_size(path, data)
        if size in entries:
            sys.exit(f"make-ico: two renderings of {size} px: {entries[size][0]} and {path}")
        entries[size] = (path, bits, data)
    sizes = sorted(entries)
    missing = [size for size in WINDOWS_SIZES if size not in entries]
    if missing:
        sys.exit(f"make-ico: no rendering of {', '.join(map(str, missing))} px")

    header = struct.pack("<HHH", 0, 1, len(sizes))
    offset = len(header) + 16 * len(sizes)
    directory, images = b"", b""
    for size in sizes:
        _, bits, data = entries[size]
        # a width or height of 256 is written as 0
        directory += struct.pack("<BBBBHHII", size % 256, size % 256, 0, 0, 1, bits, len(data),
                                 offset + len(images))
        images += data
    with open(argv[1], "wb") as f:
        f.write(header + directory + images)


if __name__ == "__main__":
    main(sys.argv)
