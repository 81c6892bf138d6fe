#!/usr/bin/env python3
"""Checks a folder of road pictures against the run that made it.

check_pictures.py DIR RUN_LOG: DIR/index.html names pictures in order; each must exist and decode
as a PNG of the run's frame size ("qzclient: N frames at WxH"); when the run printed its screens
("road: screens A > B"), the page names exactly those, in that order; a picture the script's
"picture NAME" step saved is named after it; every fight scene of the trace has a picture taken
once its fighters are on the field ("CLASS-fighters", with the cards shown per side recorded as
data-cards="A/B", both above 0). Prints "pictures: N checked" and exits 0, else names
the first fault and exits 1."""
import html.parser
import os
import re
import struct
import sys
import zlib


def png_size_and_pixels(path):
    """The (width, height) of a PNG whose image data inflates to its rows, else raises."""
    with open(path, "rb") as f:
        data = f.read()
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        raise ValueError("not a PNG")
    pos, idat, size, depth = 8, b"", None, None
    while pos < len(data):
        (length,) = struct.unpack(">I", data[pos:pos + 4])
        kind, body = data[pos + 4:pos + 8], data[pos + 8:pos + 8 + length]
        (crc,) = struct.unpack(">I", data[pos + 8 + length:pos + 12 + length])
        if zlib.crc32(kind + body) & 0xFFFFFFFF != crc:
            raise ValueError("bad checksum in %r" % kind)
        if kind == b"IHDR":
            w, h, bits, colour = struct.unpack(">IIBB", body[:10])
            channels = {0: 1, 2: 3, 3: 1, 4: 2, 6: 4}[colour]
            size, depth = (w, h), channels * bits // 8
        elif kind == b"IDAT":
            idat += body
        pos += 12 + length
    if not size:
        raise ValueError("no header")
    rows = zlib.decompress(idat)
    if len(rows) != size[1] * (1 + size[0] * depth):
        raise ValueError("image data of %d bytes for %dx%d" % (len(rows), size[0], size[1]))
    return size


class Page(html.parser.HTMLParser):
    def __init__(self):
        super().__init__()
        self.images, self.names, self.lines, self.cards = [], [], [], {}
        self._in = None

    def handle_starttag(self, tag, attrs):
        if tag == "section" and dict(attrs).get("data-cards"):
            self.cards[len(self.names)] = dict(attrs)["data-cards"]
        if tag == "img":
            self.images.append(dict(attrs).get("src", ""))
        elif tag in ("h2", "pre"):
            self._in = tag
            (self.names if tag == "h2" else self.lines).append("")

    def handle_endtag(self, tag):
        self._in = None

    def handle_data(self, data):
        if self._in == "h2":
            self.names[-1] += data
        elif self._in == "pre":
            self.lines[-1] += data


def fail(message):
    print("pictures: FAILED: " + message)
    sys.exit(1)


def main():
    folder, log = sys.argv[1], sys.argv[2]
    with open(log, encoding="utf-8", errors="replace") as f:
        run = f.read()
    frame = re.search(r"qzclient: \d+ frames at (\d+)x(\d+)", run)
    if not frame:
        fail("the run printed no frame size")
    want = (int(frame.group(1)), int(frame.group(2)))
    index = os.path.join(folder, "index.html")
    if not os.path.exists(index):
        fail("no index.html")
    page = Page()
    with open(index, encoding="utf-8") as f:
        page.feed(f.read())
    if not page.images:
        fail("index.html names no picture")
    for n, src in enumerate(page.images, 1):
        if not re.fullmatch(r"%03d-[A-Za-z0-9_-]+\.png" % n, src):
            fail("picture %d is named %r" % (n, src))
        path = os.path.join(folder, src)
        if not os.path.exists(path):
            fail("%s is missing" % src)
        try:
            size = png_size_and_pixels(path)
        except (ValueError, zlib.error, struct.error, KeyError) as e:
            fail("%s does not decode: %s" % (src, e))
        if size != want:
            fail("%s is %dx%d, the run's frame %dx%d" % (src, size[0], size[1], want[0], want[1]))
    shown = [name.split(" ", 1)[1] for name in page.names if " " in name]
    fights = {}
    for at, name in enumerate(shown):
        if not name.endswith("-fighters"):
            continue
        cards = page.cards.get(at, "")
        sides = [int(n) for n in cards.split("/")] if re.fullmatch(r"\d+/\d+", cards) else []
        if len(sides) != 2 or min(sides) < 1:
            fail("the fight picture %s shows cards %r, not both sides'" % (name, cards))
        fights[name[:-len("-fighters")]] = fights.get(name[:-len("-fighters")], 0) + 1
    shown = [name for name in shown if not name.endswith("-fighters")]
    for step in re.findall(r"road: \S+:\d+ done: picture (\S+)", run):
        if step not in shown:
            fail("no picture of the step's %s" % step)
        shown.remove(step)
    screens = re.search(r"road: screens (.*)", run)
    if screens:
        order = [s.strip() for s in screens.group(1).split(">")]
        if shown != order:
            fail("the page names %s, the trace %s" % (" > ".join(shown), " > ".join(order)))
        for scene in ("QZ_SceneGame", "QZ_SceneArena"):
            if order.count(scene) != fights.get(scene, 0):
                fail("%d fights of %s, %d pictured with their fighters" % (order.count(scene), scene, fights.get(scene, 0)))
    if not any(lines.strip() for lines in page.lines):
        fail("no picture shows the run's lines")
    print("pictures: %d checked, %d fights with their fighters" % (len(page.images), sum(fights.values())))


if __name__ == "__main__":
    main()
