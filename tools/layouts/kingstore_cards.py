#!/usr/bin/env python3
"""Writes the treasure house's two special card pictures, "ico_kingstore_big.pvr.ccz" and
"ico_kingstore_small.pvr.ccz", into resources/ico_skill/: a zlib-packed PVR 3 texture (RGBA 8888)
of one flat colour each, with the "CCZ!" header (type 0 zlib, version 2, the unpacked length).

  python3 tools/layouts/kingstore_cards.py [OUTPUT_FOLDER]
"""
import os
import struct
import sys
import zlib

SIZE = 40


def pvr(width, height, rgba):
    # Version, flags, pixel format ("rgba", 8 bits each), colour space, channel type, height, width,
    # depth, surfaces, faces, mip levels, metadata size.
    head = struct.pack("<II4s4BIIIIIIIII", 0x03525650, 0, b"rgba", 8, 8, 8, 8, 0, 0, height, width, 1, 1, 1, 1, 0)
    return head + bytes(rgba) * (width * height)


def ccz(data):
    return b"CCZ!" + struct.pack(">HHII", 0, 2, 0, len(data)) + zlib.compress(data, 9)


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    folder = sys.argv[1] if len(sys.argv) > 1 else os.path.normpath(os.path.join(here, "..", "..", "resources", "ico_skill"))
    os.makedirs(folder, exist_ok=True)
    for name, colour in (("ico_kingstore_big", (230, 180, 40, 255)), ("ico_kingstore_small", (200, 60, 60, 255))):
        path = os.path.join(folder, name + ".pvr.ccz")
        with open(path + ".tmp", "wb") as f:
            f.write(ccz(pvr(SIZE, SIZE, colour)))
        os.replace(path + ".tmp", path)
        print(path)


if __name__ == "__main__":
    main()
