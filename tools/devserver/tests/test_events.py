"""The event data bodies of the dev server: what the loading's requests of the auction, red
packets, treasure house, firecracker, rebate, rankings, prayer, seven-day, dragon treasure and
server missions get, and the pushes on command, played through a real connection."""
import os
import sys
import time
import unittest

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from qzdev.handlers import events  # noqa: E402
from harness import ServerCase  # noqa: E402


def skip_block(r):
    amounts = [r.u32() for _ in range(5)]
    items = [(r.u16(), r.u8(), r.u8(), r.u16()) for _ in range(r.u16())]
    gers = [(r.u16(), r.u16(), r.u16()) for _ in range(r.u16())]
    return amounts, items, gers


class EventsTest(ServerCase):
    def test_the_auction_runs_with_one_item_open_now(self):
        number, r = self.ask(16701)
        self.assertEqual((number, r.u8()), (16702, 1))
        number, r = self.ask(16703)
        self.assertEqual(number, 16704)
        self.assertEqual((r.u8(), r.u16(), r.u16(), r.u32(), r.u32(), r.u16(), r.u16()), (3, 20, 0, 0, 0, 1, 1))
        skip_block(r)
        start, end = r.u64(), r.u64()
        self.assertTrue(start <= time.time() <= end)
        self.assertEqual((r.u32(), r.u8(), r.remaining()), (100, 0, 0))

    def test_red_packets_open_with_config_and_info(self):
        number, r = self.ask(16502 - 1)
        self.assertEqual((number, r.u8()), (16502, 1))
        number, r = self.ask(16517)
        self.assertEqual((number, r.u8(), r.u8()), (16518, 20, 0))
        self.assertEqual([r.u32() for _ in range(r.u16())], [100, 500, 1000])
        self.assertEqual([r.u32() for _ in range(r.u16())], [60, 300])
        self.assertEqual(r.u16(), 10)
        self.assertEqual(skip_block(r)[0][0], 1000)
        self.assertEqual(r.remaining(), 0)
        number, r = self.ask(16503)
        self.assertEqual(number, 16504)
        r.u32()
        self.assertEqual((r.u8(), r.u32(), r.u32(), r.u16(), r.u16()), (2, 0, 0, 5, 2))
        r.u16(), r.u16(), r.u32(), r.u32()
        self.assertEqual((r.string(), r.string(), r.remaining()), ("红包", "ico_redgift", 0))

    def test_the_treasure_house_board_ranks_and_boxes(self):
        number, r = self.ask(13004)
        self.assertEqual((number, r.u8()), (13005, 1))
        number, r = self.ask(13001)
        self.assertEqual((number, r.u8(), r.u8(), r.u8(), r.u16()), (13003, 1, 1, 0, 0), "one free exploration")
        r.u32()
        cards = [(r.u8(), r.u8(), r.u8(), r.u8(), r.u32()) for _ in range(r.u16())]
        self.assertEqual([c[0] for c in cards], list(range(1, 17)))
        self.assertEqual((r.u16(), r.u16()), (20, 5))
        r.u32()
        self.assertEqual(r.remaining(), 0)
        number, r = self.ask(13016)
        self.assertEqual((number, r.u8(), r.u8(), r.u8(), r.u16(), r.u32(), r.string()), (13017, 1, 0, 0, 0, 0, ""))
        skip_block(r)
        self.assertEqual(r.u16(), 1)
        self.assertEqual((r.u8(), r.u16(), r.u32(), r.string()), (0, 1, 120, "曹操"))
        skip_block(r)
        self.assertEqual(r.remaining(), 0)
        number, r = self.ask(13020)
        self.assertEqual((number, r.u16()), (13021, 5))
        for box in range(1, 6):
            self.assertEqual((r.u8(), r.u32()), (box, 50 * box))
            skip_block(r)
        self.assertEqual(r.remaining(), 0)

    def test_the_treasure_house_explorations_refresh_and_rank_reward(self):
        def results(r, count):
            self.assertEqual(r.u16(), count)
            reached = []
            for _ in range(count):
                for which in range(2):
                    self.assertEqual(r.u16(), 1)
                    card = (r.u8(), r.u8(), r.u8(), r.u8(), r.u32())
                    if which == 0:
                        reached.append(card)
            return reached

        number, r = self.ask(13006)
        self.assertEqual((number, r.u8(), r.u8()), (13007, 1, 1))
        self.assertEqual(results(r, 1), [(6, 1, 4, 1, 10)])
        self.assertEqual(r.remaining(), 0)
        def free_left():
            r = self.ask(13001)[1]
            r.u8()
            return r.u8()

        self.assertEqual(free_left(), 0, "the free exploration is used")
        number, r = self.ask(13006)
        self.assertEqual((number, r.u8(), r.u8(), results(r, 1)), (13007, 1, 1, [(11, 1, 4, 1, 20)]), "a paid one")
        self.assertEqual(free_left(), 0)
        number, r = self.ask(13009)
        self.assertEqual((number, r.u8(), r.u8(), r.u8()), (13010, 1, 0, 2))
        reached = results(r, 10)
        self.assertIn((3, 3, 0, 0, 0), reached, "the doubling card comes up")
        self.assertEqual(r.remaining(), 0)
        number, r = self.ask(13025)
        self.assertEqual((number, r.u8(), r.u8(), r.u8()), (13026, 1, 0, 2))
        self.assertEqual(len(results(r, 100)), 100)
        self.assertEqual(r.remaining(), 0)
        number, r = self.ask(13011)
        self.assertEqual((number, r.u8(), r.u16()), (13012, 1, 16))
        self.assertEqual([(r.u8(), r.u8(), r.u8(), r.u8(), r.u32())[0] for _ in range(16)], list(range(1, 17)))
        self.assertEqual(r.remaining(), 0)
        number, r = self.ask(13018)
        self.assertEqual((number, r.u8(), r.u8()), (13019, 1, 1))
        skip_block(r)
        self.assertEqual(r.remaining(), 0)

    def test_firecracker_rebate_and_rankings(self):
        number, r = self.ask(13101)
        self.assertEqual((number, r.u8(), r.string()), (13102, 1, "爆竹"))
        r.string(), r.string(), r.u32(), r.u32(), r.u32()
        self.assertEqual(r.u32(), 1200)
        r.u8(), r.u8(), r.u32(), r.u8(), r.u8(), r.u32()
        self.assertEqual([(r.u32(), r.u8()) for _ in range(r.u16())], [(0, 10), (1000, 9), (5000, 8)])
        self.assertEqual(r.remaining(), 0)
        number, r = self.ask(11951)
        self.assertEqual((number, r.u8(), r.string()), (11952, 1, "返利"))
        r.string(), r.string(), r.u32(), r.u32()
        self.assertEqual((r.u16(), r.u8(), r.string(), r.u8()), (1, 1, "首日", 3))
        r.u32(), r.u32(), r.u32()
        self.assertEqual([(r.u8(), r.u8(), r.u32()) for _ in range(r.u16())], [(2, 15, 1000)])
        self.assertEqual(r.remaining(), 0)
        number, r = self.ask(11955, bytes([1]))
        self.assertEqual((number, r.u8(), r.u16(), r.u32(), r.u32(), r.u32(), r.remaining()), (11956, 1, 1, 0, 150, 0, 0))
        self.assertEqual(self.ask(11955, bytes([1]))[1].u8(), 2, "claimed once")
        self.assertEqual(self.ask(11955, bytes([7]))[1].u8(), 2)
        number, r = self.ask(11951)
        r.u8(), r.string(), r.string(), r.string(), r.u32(), r.u32()
        self.assertEqual((r.u16(), r.u8(), r.string(), r.u8()), (1, 1, "首日", 4))
        for ask, answer in ((11959, 11960), (11964, 11965)):
            number, r = self.ask(ask)
            self.assertEqual(number, answer)
            r.u32(), r.u32()
            for place in range(1, r.u16() + 1):
                r.u64()
                self.assertEqual(r.u8(), place)
                r.string()
                skip_block(r)
            self.assertEqual(r.remaining(), 0)

    def test_firecracker_set_offs_rank_and_reward_and_the_base_box(self):
        for kind, n in ((1, 1), (2, 10), (3, 100)):
            number, r = self.ask(13106, bytes([kind]))
            self.assertEqual((number, r.u8(), r.u32(), r.u16(), r.u8(), r.u16()), (13107, 1, n, n, 1, n))
            for _ in range(n):
                skip_block(r)
            self.assertEqual(r.remaining(), 0)
        self.assertEqual(self.ask(13106, bytes([9]))[1].u8(), 2)
        number, r = self.ask(13108)
        self.assertEqual(number, 13109)
        for rank in range(1, r.u16() + 1):
            self.assertEqual(r.u8(), rank)
            r.string(), r.u32()
            self.assertEqual(r.u16(), 1)
            skip_block(r)
        self.assertEqual(r.remaining(), 0)
        number, r = self.ask(13111)
        self.assertEqual((number, r.u8(), r.u16()), (13112, 1, 1))
        skip_block(r)
        self.assertEqual(r.remaining(), 0)
        number, r = self.ask(13013, bytes([2]))
        self.assertEqual((number, r.u8(), r.u16(), r.u8(), r.u8(), r.remaining()), (13014, 1, 1, 2, 0, 0))
        self.assertEqual(self.ask(13013, bytes([6]))[1].u8(), 2)

    def test_prayer_seven_day_dragon_and_the_missions(self):
        number, r = self.ask(14401)
        self.assertEqual(number, 14402)
        fields = [r.u32(), r.u32(), r.u32(), r.u32(), r.u16(), r.u16(), r.u32(), r.u32(), r.u32(), r.u16(), r.u8(),
                  r.u8(), r.u16(), r.u8(), r.u8()]
        self.assertEqual(fields[4:6], [30, 1])
        self.assertEqual([(r.u32(), r.u8()) for _ in range(r.u16())], [(0, 10), (50, 9)])
        self.assertEqual((r.u32(), r.remaining()), (0, 0))
        number, r = self.ask(14801)
        self.assertEqual((number, r.u8(), r.u32(), r.u32(), r.u16(), r.u32()), (14802, 0, 1, 6 * 86400, 1, 1))
        for _ in range(r.u16()):
            r.u32(), r.u8(), r.u32(), r.u32(), r.u32(), r.u8()
            skip_block(r)
        self.assertEqual((r.u16(), r.u32(), r.u8(), r.u32(), r.u32()), (1, 7, 2, 30, 60))
        skip_block(r)
        self.assertEqual((r.u32(), r.remaining()), (0, 0))
        number, r = self.ask(14701)
        self.assertEqual((number, r.u8()), (14702, 1))
        number, r = self.ask(14707)
        self.assertEqual((number, r.u16()), (14708, 3))
        number, r = self.client.recv()
        self.assertEqual((number, r.u16(), r.u16(), r.u64(), r.u64(), r.u64(), r.u8()), (12502, 2, 1, 150000, 100000,
                                                                                          200000, 3))

    def test_pushes_on_command(self):
        self.ask(16701)
        self.post(events.push_missions, stage=7)
        number, r = self.client.recv()
        self.assertEqual((number, r.u16(), r.u16(), r.u64(), r.u64(), r.u64(), r.u8()),
                         (12502, 2, 1, 150000, 100000, events.ALL_ONES, 7))
        self.post(events.push_treasure_stage)
        number, r = self.client.recv()
        self.assertEqual((number, r.remaining()), (13024, 0))
        self.post(events.push_firecracker, count=5000)
        number, r = self.client.recv()
        self.assertEqual((number, r.u32(), r.u8()), (13104, 5000, 17))
        self.post(events.push_red_packet, unopened=3)
        number, r = self.client.recv()
        self.assertEqual((number, r.u16()), (16520, 3))
        status, _, _ = self.post(events.push_red_packet, unopened="x")
        self.assertEqual(status, 400)


if __name__ == "__main__":
    unittest.main()
