"""The coin purchases of the dev server: one or ten at a go, up to the day's ten, counted per
player, played through a real connection."""
import os
import sys
import unittest

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from harness import ServerCase  # noqa: E402


class CoinBuyTest(ServerCase):
    def test_single_and_ten_purchases_count_up_to_the_days_limit(self):
        number, r = self.ask(10105, bytes([5]))
        self.assertEqual((number, r.u8(), r.u8(), r.u16(), r.u16(), r.remaining()), (10106, 1, 5, 0, 1, 0))
        number, r = self.ask(10105, bytes([7]))
        self.assertEqual((number, r.u8(), r.u8(), r.u16(), r.u16()), (10106, 1, 7, 0, 10))
        number, r = self.ask(10105, bytes([5]))
        self.assertEqual((number, r.u8(), r.u8(), r.remaining()), (10106, 0, 5, 0))
        self.assertEqual(self.server.sessions[0].player["role"]["coin_buy"], 10)

    def test_other_kinds_are_refused(self):
        number, r = self.ask(10105, bytes([1]))
        self.assertEqual((number, r.u8(), r.u8()), (10106, 0, 1))


if __name__ == "__main__":
    unittest.main()
