"""The shop's answers of the dev server: bought counts of every shop, buying against the shipped
limits, the boxes with their draws, box items and eating, played through a real connection."""
import os
import struct
import sys
import unittest

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from harness import ServerCase  # noqa: E402


def rewards(r):
    return [(r.u8(), r.u32()) for _ in range(r.u16())]


class ShopTest(ServerCase):
    def counts(self):
        number, r = self.ask(10701)
        self.assertEqual(number, 10702)
        return [(r.u16(), r.u16(), r.u16()) for _ in range(r.u16())]

    def test_the_counts_of_every_shop_the_guild_shop_among_them(self):
        self.assertEqual(self.counts()[:3], [(9001, 5, 2), (9001, 6, 1), (1001, 5, 7)], "the explorer shops' follow")

    def test_a_buy_counts_once_up_to_the_goods_limit(self):
        for expected in (1, 7):  # goods 3 of shop 1001 may be bought once
            number, r = self.ask(10704, struct.pack(">HHB", 1001, 3, 5))
            self.assertEqual((number, r.u8(), r.remaining()), (10705, expected, 0))
        self.assertIn((1001, 3, 1), self.counts())
        number, r = self.ask(10704, struct.pack(">HHB", 1001, 2, 1))  # not listed there
        self.assertEqual((number, r.u8()), (10705, 9))
        for _ in range(3):  # goods 2 is unlimited in shop 1002
            self.assertEqual(self.ask(10704, struct.pack(">HHB", 1002, 2, 1))[1].u8(), 1)

    def test_the_boxes_their_draws_and_taken_cards(self):
        number, r = self.ask(12007)
        self.assertEqual(number, 12008)
        boxes = [(r.u16(), r.u32(), r.u32(), r.u32(), r.u32()) for _ in range(r.u16())]
        self.assertEqual([b[0] for b in boxes], [24001, 24002, 24003, 24004])
        self.assertEqual(r.remaining(), 0)
        number, r = self.ask(12003, struct.pack(">BH", 2, 24002))
        self.assertEqual((number, r.u8()), (12004, 1))
        drawn = rewards(r)
        self.assertEqual(len(drawn), 10)
        self.assertEqual(drawn[0], (6, (30001 << 16) | 1))
        self.assertEqual((r.u32(), r.u32(), r.remaining()), (600, 800, 0))
        number, r = self.ask(12013, struct.pack(">BH", 2, 24002))
        self.assertEqual((number, r.u8(), r.u8(), r.remaining()), (12014, 1, 2, 0))
        number, r = self.ask(12015)
        self.assertEqual(number, 12016)
        self.assertEqual([(r.u16(), r.u8(), r.u16()) for _ in range(r.u16())], [(24002, 1, 0), (24002, 2, 1)])
        self.assertEqual(self.ask(12003, struct.pack(">BH", 1, 9))[1].u8(), 3)
        number, r = self.ask(12003, struct.pack(">BH", 1, 24001))
        self.assertEqual((number, r.u8()), (12004, 1))
        self.assertEqual(rewards(r), [(6, (21142 << 16) | 1), (7, (11409 << 16) | 1)])
        self.assertEqual((r.u32(), r.u32(), r.remaining()), (600, 28, 0))


if __name__ == "__main__":
    unittest.main()
