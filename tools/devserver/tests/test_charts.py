"""The ranking charts of the dev server, played through a real connection."""
import os
import struct
import sys
import unittest

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from qzdev import handlers, log  # noqa: E402
from qzdev.handlers import charts  # noqa: E402
from harness import ServerCase  # noqa: E402

log.quiet = True
handlers.load_all()


def u32(v):
    return struct.pack(">I", v)


def task(r):
    t = (r.u32(), r.u8(), r.u32(), r.u32(), r.u32(), r.u32(), r.u8())
    coin = r.u32()
    for _ in range(4):
        r.u32()
    assert r.u16() == 0 and r.u16() == 0
    return t, coin


class ChartsTest(ServerCase):
    def info(self, chart):
        n, r = self.ask(15102, u32(chart))
        self.assertEqual(n, 15103)
        self.assertEqual(r.u32(), chart)
        status = r.u8()
        rows = [(r.u32(), r.string(), r.u8(), r.u32(), r.u32(), r.u8()) for _ in range(r.u16())]
        tasks = [task(r) for _ in range(r.u16())]
        rank, end = r.u32(), r.u32()
        self.assertEqual(r.remaining(), 0)
        return status, rows, tasks, rank, end

    def test_open_then_every_chart_with_its_task_and_tiers(self):
        n, r = self.ask(15110)
        self.assertEqual((n, r.u8(), r.remaining()), (15111, 1, 0))
        for chart in (101, 102, 103):
            status, rows, tasks, rank, end = self.info(chart)
            self.assertEqual(status, 1)
            self.assertEqual([row[4] for row in rows], [1, 2, 3])
            self.assertEqual([t[0][0] for t in tasks], [charts.TASKS[c][0] for c in charts.SLOT_ORDER])
            self.assertEqual(rank, charts.OWN_RANK)
            self.assertGreater(end, 0)
            n, r = self.ask(15107, u32(chart))
            self.assertEqual((n, r.u32(), r.u16()), (15108, chart, 3))
        self.assertEqual(self.info(104)[0], 2)

    def test_the_reached_task_is_claimed_once(self):
        n, r = self.ask(15105, u32(1))
        self.assertEqual((n, r.u32(), r.u32(), r.u16()), (15106, 0, 0, 1))
        t, coin = task(r)
        self.assertEqual((t[0], t[6], coin), (1, 1, charts.TASK_COIN))
        for tid in (1, 2, 99):  # claimed before, not reached, unknown
            n, r = self.ask(15105, u32(tid))
            self.assertEqual((r.u32(), r.u32(), r.u16()), (0, 1, 0), tid)
        self.assertEqual([t[0][6] for t in self.info(101)[2]], [0, 0, 1], "the level task, last, claimed")


if __name__ == "__main__":
    unittest.main()
