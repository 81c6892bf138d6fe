"""Wanted missions of the dev server, through a real connection: the list, a start, a draw refused
before the end and taken after an acceleration, and the three refreshes."""
import os
import struct
import sys
import unittest

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))

from qzdev import handlers, log  # noqa: E402
from harness import ServerCase  # noqa: E402

log.quiet = True
handlers.load_all()


def mission(r):
    mid, begin, rate, double = r.u16(), r.u64(), r.u16(), r.u8()
    coins = r.u32()
    r.u32(), r.u32(), r.u32(), r.u32(), r.u16(), r.u16()
    duration = r.u32()
    needs = [r.u16() for _ in range(r.u16())]
    gers = [r.u64() for _ in range(r.u16())]
    return {"id": mid, "begin": begin, "rate": rate, "double": double, "coins": coins, "time": duration,
            "needs": needs, "gers": gers}


class WantedTest(ServerCase):
    def answer(self, number, body=b""):
        n, r = self.ask(number, body)
        self.assertEqual(n, number + 1)
        return r

    def test_list_start_draw_accelerate_refresh(self):
        r = self.answer(17601)
        score, _, gold, n = r.u16(), r.u16(), r.u16(), r.u16()
        missions = [mission(r) for _ in range(n)]
        self.assertEqual(r.u16(), 0)
        self.assertEqual(r.remaining(), 0)
        self.assertEqual((score, gold, [m["id"] for m in missions]), (0, 20, [1, 2, 3]))
        self.assertEqual(missions[1]["needs"], [1006, 1005], "the second and first kinds outside the line-up")
        r = self.answer(17610, struct.pack(">HBHQ", 2, 1, 1, 100001))
        self.assertEqual((r.u8(), r.u16()), (1, 1))
        started = mission(r)
        self.assertEqual((started["id"], started["double"], started["gers"]), (2, 1, [100001]))
        self.assertGreater(started["begin"], 0)
        r = self.answer(17603, struct.pack(">H", 2))
        self.assertEqual((r.u8(), r.u16(), r.u8(), r.u16()), (2, 0, 0, 0))
        r = self.answer(17616, struct.pack(">H", 2))
        self.assertEqual((r.u8(), r.u16()), (1, 1))
        mission(r)
        r = self.answer(17603, struct.pack(">H", 2))
        self.assertEqual((r.u8(), r.u16(), r.u8(), r.u16(), r.u32()), (1, 20, 1, 1, 200))
        self.assertEqual(self.answer(17603, struct.pack(">H", 9)).u8(), 3)
        r = self.answer(17612, struct.pack(">HB", 1, 3))
        self.assertEqual((r.u8(), r.u16(), r.u32()), (1, 1, 300))
        self.assertEqual(self.answer(17612, struct.pack(">HB", 9, 1)).u8(), 2)
        for _ in range(3):
            self.assertEqual(self.answer(17614, struct.pack(">H", 1)).u8(), 1)
        self.assertEqual(self.answer(17614, struct.pack(">H", 1)).u8(), 2)


if __name__ == "__main__":
    unittest.main()
