"""The auction's bids on the dev server: a bid at the starting price leads and shows in the sync record,
a bid at the price is refused, the automatic bid is echoed increment after maximum's place."""
import os
import sys
import unittest

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from qzdev.wire import Writer  # noqa: E402
from harness import ServerCase  # noqa: E402


class AuctionTest(ServerCase):
    def test_a_bid_at_the_starting_price_leads_and_is_logged(self):
        number, r = self.ask(16708, Writer().u16(1).u32(99).bytes())
        self.assertEqual((number, r.u8()), (16709, 3))
        number, r = self.ask(16708, Writer().u16(1).u32(100).bytes())
        self.assertEqual((number, r.u8()), (16709, 1))
        number, r = self.ask(16708, Writer().u16(1).u32(100).bytes())
        self.assertEqual((number, r.u8()), (16709, 3), "a leader's price must be beaten")
        number, r = self.ask(16714, Writer().u16(2).u16(1).u16(9).bytes())
        self.assertEqual(number, 16715)
        self.assertEqual((r.u32(), r.u32(), r.u16(), r.u16(), r.u32()), (100, 100, 1, 1, 100))
        leader = r.string()
        self.assertTrue(leader)
        r.u64()
        self.assertEqual((r.u16(), r.string(), r.u32(), r.remaining()), (1, leader, 100, 0))

    def test_the_automatic_bid_is_kept_and_cancelled(self):
        number, r = self.ask(16710, Writer().u16(1).u32(10).u32(500).bytes())
        self.assertEqual((number, r.u8(), r.u16(), r.u16(), r.u32(), r.u32()), (16711, 1, 1, 1, 500, 10))
        number, r = self.ask(16712, Writer().u16(1).bytes())
        self.assertEqual((number, r.u8()), (16713, 1))
        number, r = self.ask(16710, Writer().u16(5).u32(10).u32(500).bytes())
        self.assertEqual((number, r.u8()), (16711, 2))


if __name__ == "__main__":
    unittest.main()
