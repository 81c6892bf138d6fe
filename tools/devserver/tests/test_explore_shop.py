"""The explorer shops of the dev server: their lists, counts, buying, refreshing and the pushes,
played through a real connection."""
import os
import struct
import sys
import unittest

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from qzdev.handlers import explore_shop  # noqa: E402
from harness import ServerCase  # noqa: E402


def shop_list(r):
    shop, close = r.u16(), r.u32()
    return shop, close, [r.u16() for _ in range(r.u16())]


class ExploreShopTest(ServerCase):
    def lists(self):
        n, r = self.ask(10710)
        self.assertEqual(n, 10711)
        out = [shop_list(r) for _ in range(r.u16())]
        self.assertEqual(r.remaining(), 0)
        return out

    def counts(self):
        n, r = self.ask(10701)
        self.assertEqual(n, 10702)
        return [(r.u16(), r.u16(), r.u16()) for _ in range(r.u16())]

    def buy(self, shop, goods, count=1):
        n, r = self.ask(10704, struct.pack(">HHB", shop, goods, count))
        self.assertEqual((n, r.remaining()), (10705, 1))
        return r.u8()

    def test_every_shop_lists_the_head_of_its_pool_and_counts_each_goods(self):
        lists = self.lists()
        self.assertEqual([(s, g) for s, _, g in lists], [(6, [20, 21]), (2, [23, 24]), (8, [26, 27]), (3, [29, 30])])
        self.assertTrue(all(close > 0 for _, close, _ in lists))
        self.assertEqual(self.lists(), lists, "the same lists until they close")
        explorer = [c for c in self.counts() if c[0] in explore_shop.POOLS]
        self.assertEqual(explorer, [(6, 20, 0), (6, 21, 0), (2, 23, 0), (2, 24, 0), (8, 26, 0), (8, 27, 0),
                                    (3, 29, 0), (3, 30, 0)], "a count for every listed goods: the client marks the shop loaded")

    def test_buying_counts_up_to_the_limit_and_only_what_is_listed(self):
        self.lists()
        self.assertEqual(self.buy(6, 20), 1)
        self.assertEqual(self.buy(6, 20), 7, "a general once")
        self.assertEqual(self.buy(6, 22), 9, "in the pool, not listed now")
        self.assertEqual(self.buy(8, 26, 3), 1)
        self.assertEqual(self.buy(8, 26), 1, "unlimited")
        self.assertIn((6, 20, 1), self.counts())
        self.assertIn((8, 26, 4), self.counts())

    def test_a_refresh_turns_the_list_clears_its_counts_and_counts_down(self):
        self.lists()
        self.buy(6, 21)
        n, r = self.ask(10720, struct.pack(">H", 6))
        self.assertEqual((n, r.u8(), r.u16()), (10721, 1, 1))
        self.assertEqual(shop_list(r)[::2], (6, [21, 22]))
        self.assertEqual((r.u8(), r.remaining()), (explore_shop.REFRESHES - 1, 0))
        self.assertIn((6, 21, 0), self.counts())
        n, r = self.ask(10720, struct.pack(">H", 99))
        self.assertEqual((n, r.u8(), r.remaining()), (10721, 2, 0))
        for _ in range(explore_shop.REFRESHES - 1):
            self.ask(10720, struct.pack(">H", 3))
        n, r = self.ask(10720, struct.pack(">H", 3))
        self.assertEqual((n, r.u8(), r.remaining()), (10721, 4, 0), "none left")

    def test_the_routes_push_a_new_shop_and_a_timed_refresh(self):
        self.lists()
        status, _, body = self.post(explore_shop.push_new, shop=2)
        self.assertEqual(status, 200, body)
        n, r = self.client.recv()
        self.assertEqual((n, shop_list(r)[::2]), (10713, (2, [23, 24])))
        status, _, _ = self.post(explore_shop.push_refresh, shop=8)
        self.assertEqual(status, 200)
        n, r = self.client.recv()
        self.assertEqual((n, shop_list(r)[::2], r.remaining()), (10730, (8, [27, 28]), 0))
        self.assertEqual(self.post(explore_shop.push_new, shop=7)[0], 400)


if __name__ == "__main__":
    unittest.main()
