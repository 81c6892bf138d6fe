"""Exploring and the encounters of the dev server, played through a real connection to it."""
import os
import struct
import sys
import unittest

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from qzdev import handlers, log  # noqa: E402
from qzdev.handlers import explore  # noqa: E402
from qzdev.http import Request  # noqa: E402
from harness import ServerCase  # noqa: E402

log.quiet = True
handlers.load_all()


def u16(v):
    return struct.pack(">H", v)


class Dev:
    def __init__(self, game):
        self.game = game


class ExploreTest(ServerCase):
    def entries(self, r):
        return [(r.u16(), r.u32(), r.u32(), r.u8()) for _ in range(r.u16())]

    def explore(self, number=10501):
        self.client.send(number)
        n, r = self.client.recv()
        self.assertEqual(n, 10115, "the uses spent come first")
        uses = r.u8()
        r.u32()
        n, r = self.client.recv()
        return uses, n, r

    def test_exploring_finds_the_fight_and_collect_kinds_in_turn_and_lists_them(self):
        uses, n, r = self.explore()
        self.assertEqual((uses, n, r.u8()), (9, 10502, 1))
        found = self.entries(r)
        self.assertEqual([e[0] for e in found], [1])
        self.assertEqual((r.u32(), r.u32(), r.u32(), r.u8(), r.u32(), r.remaining()), (12, 6, 100, 1, 0, 0))
        uses, n, r = self.explore(10532)
        self.assertEqual((uses, n, r.u8()), (0, 10533, 1))
        self.assertEqual([e[0] for e in self.entries(r)], [2, 601, 602])
        self.assertEqual(r.u32(), 12 * 9)
        n, r = self.ask(10512)
        self.assertEqual([e[0] for e in self.entries(r)], [1, 2, 601, 602])
        self.assertEqual(r.remaining(), 0)
        n, r = self.ask(10501)
        self.assertEqual((n, r.u8(), r.remaining()), (10502, 2, 0))

    def test_collecting_giving_up_and_the_dungeons(self):
        self.explore(10532)
        n, r = self.ask(10514, u16(601))
        self.assertEqual((n, r.u16(), r.u8()), (10515, 601, 2), "not ripe yet")
        n, r = self.ask(10516, u16(601) + bytes([3]))
        self.assertEqual((n, r.u16(), r.u8(), r.u8()), (10517, 601, 3, 1))
        n, r = self.ask(10534, u16(2) + u16(602) + u16(1))
        self.assertEqual((n, r.u16(), r.u16(), r.remaining()), (10535, 1, 602, 0))
        n, r = self.ask(10504, u16(1))
        self.assertEqual((n, r.u16(), r.u16(), r.u8(), r.remaining()), (10505, 1, 0, 50, 0))
        n, r = self.ask(10510, u16(1))
        self.assertEqual((n, r.u8()), (10511, 1))
        n, r = self.ask(10510, u16(1))
        self.assertEqual((n, r.u8()), (10511, 2))
        n, r = self.ask(10518)
        self.assertEqual((n, r.u8()), (10519, 0))
        n, r = self.ask(10512)
        self.assertEqual([e[0] for e in self.entries(r)], [2])

    def test_closing_pushes_to_the_connection_holding_it(self):
        self.explore()
        self.wait_session()
        status = explore.push_close(Request(Dev(self.server), "POST", "/", {"id": "1"}, {}, b""))[0]
        self.assertEqual(status, 200)
        n, r = self.client.recv()
        self.assertEqual((n, r.u16(), r.remaining()), (10509, 1, 0))
        n, r = self.ask(10512)
        self.assertEqual(self.entries(r), [])


if __name__ == "__main__":
    unittest.main()
