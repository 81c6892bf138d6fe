"""The mammon offer of the dev server: the offer, each fortune paid once, short gold and the push,
played through a real connection."""
import os
import struct
import sys
import unittest

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from qzdev.handlers import mammon  # noqa: E402
from qzdev.handlers.role import role_state  # noqa: E402
from harness import ServerCase  # noqa: E402


class MammonTest(ServerCase):
    scenario = {"mammon_open": True}

    def offer(self):
        n, r = self.ask(15901)
        self.assertEqual(n, 15902)
        out = (r.u32(), r.u32(), r.u32(), r.u32(), r.u32(), r.u32(), r.u8())
        self.assertEqual(r.remaining(), 0)
        return out

    def pay(self, fid):
        self.client.send(15903, struct.pack(">I", fid))
        n, r = self.client.recv()
        if n == 10111:
            gold = r.u32()
            n, r = self.client.recv()
        else:
            gold = None
        self.assertEqual(n, 15904)
        return r.u32(), gold

    def test_the_fortunes_come_in_turn_each_paid_once(self):
        is_open, start, stop, fid, price, most, left = self.offer()
        self.assertEqual((is_open, fid, price, most, left), (1, 1, 50, 200, 3))
        self.assertGreater(stop, start)
        self.assertEqual(self.pay(1), (1234, 100 - 50 + 1234))
        self.assertEqual(self.pay(1), (0, None), "not the next one any more")
        self.assertEqual(self.offer()[3:], (2, 100, 500, 2))
        self.pay(2)
        self.pay(3)
        self.assertEqual(self.offer()[3:], (0, 0, 0, 0), "all used")

    def test_short_gold_and_the_pushed_refusal(self):
        self.offer()
        for s in self.server.sessions:
            role_state(s)["gold"] = 49
        self.assertEqual(self.pay(1), (mammon.LACKS_GOLD, None))
        self.assertEqual(self.offer()[3], 1, "still the first")
        self.assertEqual(self.post(mammon.push_lacks)[0], 200)
        n, r = self.client.recv()
        self.assertEqual((n, r.u32(), r.remaining()), (15904, mammon.LACKS_GOLD, 0))


class ClosedMammonTest(ServerCase):
    def test_without_the_scenario_the_offer_is_closed_and_nothing_is_paid(self):
        n, r = self.ask(15901)
        self.assertEqual((n, [r.u32() for _ in range(6)], r.u8(), r.remaining()), (15902, [0] * 6, 0, 0))
        n, r = self.ask(15903, struct.pack(">I", 1))
        self.assertEqual((n, r.u32()), (15904, 0))


if __name__ == "__main__":
    unittest.main()
