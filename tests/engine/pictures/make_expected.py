#!/usr/bin/env python3
"""Writes the expected pictures of tests/engine/PictureTest.cpp, drawn here by hand from the scenes'
geometry (not by the engine), as 64 x 64 RGBA PNG files beside this script.

Each scene is a list of filled rectangles in picture pixels (x, y from the top left, width, height,
colour) painted in order over opaque black. Run it again after changing a scene in the test."""
import os
import struct
import zlib

SIZE = 64
BLACK = (0, 0, 0, 255)
RED = (255, 0, 0, 255)
GREEN = (0, 255, 0, 255)
BLUE = (0, 0, 255, 255)
WHITE = (255, 255, 255, 255)
YELLOW = (255, 255, 0, 255)


def rows_of(world_y0, world_y1):
    """World y span (y up, design = picture size) to picture rows (y down)."""
    return SIZE - world_y1, SIZE - world_y0


def rect(x0, x1, world_y0, world_y1, colour):
    r0, r1 = rows_of(world_y0, world_y1)
    return (x0, r0, x1 - x0, r1 - r0, colour)


SCENES = {
    # Blue 20 x 20 at z 0 centred on (26, 26); red 20 x 20 at z 1 centred on (34, 34), added first.
    # A yellow 10 x 10 layer at (2, 2) whose child at z -1 (green, 10 x 10 at (5, 5) inside it)
    # draws beneath it.
    "draw_order": [
        rect(16, 36, 16, 36, BLUE),
        rect(7, 17, 7, 17, GREEN),
        rect(2, 12, 2, 12, YELLOW),
        rect(24, 44, 24, 44, RED),
    ],
    # A 20 x 10 picture (left half red, right half green) with its anchor at its lower-left corner,
    # placed at (32, 32) and turned 90 degrees clockwise: it hangs below the anchor, red nearest.
    "rotated_child": [
        rect(32, 42, 22, 32, RED),
        rect(32, 42, 12, 22, GREEN),
    ],
    # A hidden parent with a child at (10, 10, 20 x 20): nothing; its visible sibling, white 8 x 8
    # at (40, 40), shows.
    "hidden_parent": [
        rect(40, 48, 40, 48, WHITE),
    ],
    # Two red-tinted parents, each with a white 16 x 16 child: the one that cascades (child at
    # (4, 4)) tints it red, the one that does not (child at (40, 40)) leaves it white.
    "cascade_tint": [
        rect(4, 20, 4, 20, RED),
        rect(40, 56, 40, 56, WHITE),
    ],
}


def png(pixels):
    raw = b"".join(b"\x00" + bytes(c for px in row for c in px) for row in pixels)
    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)
    header = struct.pack(">IIBBBBB", SIZE, SIZE, 8, 6, 0, 0, 0)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(raw, 9)) +
            chunk(b"IEND", b""))


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    for name, rects in SCENES.items():
        pixels = [[BLACK] * SIZE for _ in range(SIZE)]
        for x, y, w, h, colour in rects:
            for row in range(y, y + h):
                for col in range(x, x + w):
                    pixels[row][col] = colour
        with open(os.path.join(here, name + ".png"), "wb") as f:
            f.write(png(pixels))


if __name__ == "__main__":
    main()
