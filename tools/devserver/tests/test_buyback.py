"""The buy-back list and the offline reward of the dev server, played through a real connection."""
import os
import struct
import sys
import unittest

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from qzdev import handlers, log  # noqa: E402
from qzdev.handlers import buyback  # noqa: E402
from harness import ServerCase  # noqa: E402

log.quiet = True
handlers.load_all()


def u16(v):
    return struct.pack(">H", v)


class BuyBackTest(ServerCase):
    def info(self):
        n, r = self.ask(15501)
        self.assertEqual(n, 15502)
        out = []
        for _ in range(r.u16()):
            iid = r.u16()
            rewards = [(r.u8(), r.u16(), r.u32()) for _ in range(r.u16())]
            out.append((iid, rewards, r.u16(), r.u16()))
        self.assertEqual(r.remaining(), 0)
        return out

    def test_the_table_entries_are_listed_and_each_is_bought_once(self):
        entries = self.info()
        self.assertEqual([e[0] for e in entries], buyback.inquiries())
        self.assertEqual([e[0] for e in entries], [1, 2], "the empty row is left out")
        self.assertEqual(entries[0][1], list(buyback.REWARDS))
        self.assertEqual([(e[2], e[3]) for e in entries], [(0, 20), (0, 20)])
        n, r = self.ask(15505, u16(2))
        self.assertEqual((n, r.u16()), (15506, 2))
        n, r = self.ask(15505, u16(2))
        self.assertEqual((n, r.u16()), (15506, 0), "already bought")
        n, r = self.ask(15505, u16(9))
        self.assertEqual((n, r.u16()), (15506, 0), "not in the table")
        self.assertEqual([(e[0], e[2]) for e in self.info()], [(1, 0), (2, 1)])

    def test_the_offline_reward_lists_its_entries(self):
        n, r = self.ask(15507)
        self.assertEqual((n, r.u32()), (15508, buyback.OFFLINE_SECONDS))
        got = [(r.u8(), r.u16(), r.u32()) for _ in range(r.u16())]
        self.assertEqual((got, r.remaining()), (list(buyback.OFFLINE), 0))


if __name__ == "__main__":
    unittest.main()
