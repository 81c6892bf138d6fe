"""The extreme challenge's answers of the dev server, played through a real connection."""
import os
import struct
import sys
import time
import unittest

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))

from qzdev import handlers, log  # noqa: E402
from harness import ServerCase  # noqa: E402

log.quiet = True
handlers.load_all()


def skip_fight(r):
    for _ in range(r.u16()):
        r.u64(), r.u16(), r.i8(), r.u64(), r.u64(), r.u32(), r.u8()
    for _ in range(r.u16()):
        r.i8(), r.u8()
        for _ in range(r.u16()):
            r.i8()
        r.u8(), r.u64(), r.u8(), r.u8()
    r.u8(), r.u32(), r.u32()


class ExtremeTest(ServerCase):
    def ask(self, request, body=b""):
        self.client.send(request, body)
        return self.client.recv()

    def info(self):
        n, r = self.ask(16801)
        self.assertEqual(n, 16802)
        closed, score, _division = r.u8(), r.u16(), r.u8()
        boxes = {}
        for _ in range(r.u16()):
            box_id, _type, pos, end, _duration = r.u16(), r.u8(), r.u8(), r.u32(), r.u32()
            boxes[pos] = (box_id, end)
        r.u8(), r.u32(), r.u8(), r.u8(), r.u32(), r.u8()
        end = r.u32()
        self.assertEqual(r.remaining(), 0)
        return closed, score, boxes, end

    def test_info_holds_boxes_in_the_three_states_and_ends_a_day_ahead(self):
        closed, score, boxes, end = self.info()
        now = int(time.time())
        self.assertEqual(closed, 0)
        self.assertEqual(score, 150)
        self.assertEqual(boxes[1][1], 0)
        self.assertGreater(boxes[2][1], now)
        self.assertLess(boxes[3][1], now)
        self.assertGreater(end, now + 86000)

    def test_a_match_pushes_a_fight_that_the_replay_list_then_plays(self):
        n, r = self.ask(16806)
        self.assertEqual((n, r.u8()), (16807, 0))
        n, r = self.client.recv()
        self.assertEqual(n, 16824)
        r.string()
        self.assertEqual(r.string(), "吕布")
        replay_id = r.u64()
        skip_fight(r)
        self.assertEqual(r.u16(), 170)
        self.assertEqual(r.remaining(), 0)
        n, r = self.ask(16813)
        self.assertEqual((n, r.u8(), r.u16(), r.u64()), (16814, 0, 1, replay_id))
        n, r = self.ask(16816, struct.pack(">Q", replay_id))
        self.assertEqual((n, r.u8()), (16817, 0))
        skip_fight(r)
        self.assertEqual(r.remaining(), 0)
        n, r = self.ask(16816, struct.pack(">Q", 999))
        self.assertEqual((n, r.u8()), (16817, 1))

    def test_the_ranking_has_three_rows_and_the_own(self):
        n, r = self.ask(16810)
        self.assertEqual((n, r.u8(), r.u16()), (16811, 0, 3))
        for _ in range(4):
            r.u16(), r.u32(), r.u16(), r.string(), r.string(), r.u64(), r.u8(), r.u16(), r.u8(), r.u16()
        self.assertEqual(r.remaining(), 0)

    def test_unlock_open_and_quick_open(self):
        n, r = self.ask(16826, b"\x01")
        self.assertEqual((n, r.u8()), (16827, 2), "box 2 is unlocking")
        n, r = self.ask(16818, b"\x01\x03")
        self.assertEqual((n, r.u8()), (16819, 0))
        r.u32(), r.u32(), r.u32(), r.u32(), r.u32()
        self.assertEqual((r.u16(), r.u16()), (1, 11001))
        n, r = self.client.recv()
        self.assertEqual((n, r.u8()), (16830, 3))
        n, r = self.ask(16820, b"\x02")
        self.assertEqual((n, r.u8(), r.u32()), (16821, 0, 50))
        n, r = self.ask(16822, b"\x02")
        self.assertEqual((n, r.u8()), (16823, 0))
        n, r = self.client.recv()
        self.assertEqual((n, r.u8()), (16830, 2))
        n, r = self.ask(16826, b"\x01")
        self.assertEqual((n, r.u8()), (16827, 0))
        self.assertGreater(r.u32(), int(time.time()))
        _, _, boxes, _ = self.info()
        self.assertEqual(sorted(boxes), [1])
        n, r = self.ask(16808)
        self.assertEqual((n, r.u8()), (16809, 0))


if __name__ == "__main__":
    unittest.main()
