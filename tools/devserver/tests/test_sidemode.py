"""Divining and the horse run of the dev server, through a real connection: a divination altered
and collected, the automatic mode, and a horse run whose reported score is cut to what its time
allows."""
import os
import struct
import sys
import unittest

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))

from qzdev import handlers, log  # noqa: E402
from qzdev.handlers import sidemode  # noqa: E402
from harness import ServerCase  # noqa: E402

log.quiet = True
handlers.load_all()


class Case(ServerCase):
    def ask(self, number, body=b"", expected=None):
        self.client.send(number, body)
        n, r = self.client.recv()
        self.assertEqual(n, expected if expected is not None else number + 1)
        return r

    def info(self, mode=1):
        r = self.ask(13901, struct.pack(">B", mode))
        return [r.u8(), r.u8(), r.u8(), r.u8(), r.u8(), r.u8(), r.u32(), r.u32(), r.u32(), r.u8(), r.u32()]

    def test_divine_alter_collect_then_the_tip_flag(self):
        self.assertEqual(self.info(), [1, 5, 0, 0, 3, 0, 20, 0, 0, 0, 100])
        r = self.ask(13903)
        self.assertEqual((r.u8(), r.u32()), (1, 10))
        self.assertEqual(self.ask(13903).u8(), 2, "a result waits")
        r = self.ask(13905)
        self.assertEqual((r.u8(), r.u32(), r.u32()), (1, 20, 150))
        r = self.ask(13905)
        self.assertEqual((r.u8(), r.u32(), r.u32()), (2, 20, 80))
        r = self.ask(13907)
        self.assertEqual((r.u8(), r.u32()), (1, 20))
        self.assertEqual(self.info(2)[9], 1)

    def test_raids_collect_every_divination_left_once(self):
        self.ask(13903)
        r = self.ask(13909)
        self.assertEqual((r.u8(), r.u32()), (1, 10 + 40))
        self.assertEqual(self.ask(13909).u8(), 0)
        self.assertEqual(self.info()[2], 5)

    def test_a_horse_run_reports_no_more_than_its_time_allows(self):
        r = self.ask(17101)
        self.assertEqual((r.u8(), r.u16()), (3, 0))
        self.assertEqual(self.ask(17105, struct.pack(">HBB", 1000, 2, 3)).u8(), 2, "no run started")
        self.assertEqual(self.ask(17103).u8(), 1)
        r = self.ask(17105, struct.pack(">HBB", 1000, 2, 2))
        self.assertEqual(r.u8(), 1)
        score = r.u16()
        self.assertLess(score, 100, "a run of a moment cannot reach the goal")
        self.assertEqual(r.u16(), 2)
        self.assertEqual((r.u8(), r.u32()), (1, score))
        self.assertEqual((r.u8(), r.u32()), (6, sidemode.BOX_ITEM << 16 | 2))
        r = self.ask(17101)
        self.assertEqual((r.u8(), r.u16()), (2, score))

    def test_plays_run_out(self):
        for _ in range(sidemode.PLAYS):
            self.assertEqual(self.ask(17103).u8(), 1)
        self.assertEqual(self.ask(17103).u8(), 2)


if __name__ == "__main__":
    unittest.main()
