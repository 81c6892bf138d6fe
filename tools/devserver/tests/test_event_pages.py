"""The answers of the hub's prayer and ranking pages, played through a real connection."""
import os
import sys
import unittest

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from harness import ServerCase  # noqa: E402
from test_events import skip_block  # noqa: E402


class EventPagesTest(ServerCase):
    def test_prayers_give_their_gold_and_count_in_the_players_state(self):
        number, r = self.ask(14403)
        self.assertEqual((number, r.u8(), r.u16(), r.u8(), r.u32(), r.remaining()), (14404, 1, 1, 2, 50, 0))
        number, r = self.ask(14405)
        self.assertEqual((number, r.u8(), r.u8(), r.u16()), (14406, 1, 0, 10))
        self.assertEqual([(r.u8(), r.u32()) for _ in range(10)], [(2, 50)] * 10)
        self.assertEqual(r.remaining(), 0)
        self.assertEqual(self.server.sessions[0].player["prayer"]["prayed"], 11)

    def test_the_board_and_the_rank_rewards_list_two_players(self):
        number, r = self.ask(14407)
        self.assertEqual(number, 14408)
        self.assertEqual([(r.u8(), r.u32(), r.string()) for _ in range(r.u16())], [(1, 300, "刘备"), (2, 200, "关羽")])
        number, r = self.ask(14411)
        self.assertEqual((number, r.u16()), (14412, 2))
        self.assertEqual((r.u8(), r.u32(), r.u32(), r.string()), (0, 1, 300, "刘备"))
        self.assertEqual(skip_block(r)[0][3], 200)

    def test_the_rank_reward_is_given_once(self):
        number, r = self.ask(14413)
        self.assertEqual((number, r.u8(), r.u16()), (14414, 1, 1))
        self.assertEqual(skip_block(r)[0][3], 100)
        number, r = self.ask(14413)
        self.assertEqual((number, r.u8(), r.remaining()), (14414, 4, 0))

    def test_the_rankings_refresh_with_their_rows(self):
        for ask, answer in ((11962, 11963), (11967, 11968)):
            number, r = self.ask(ask)
            self.assertEqual((number, r.u16()), (answer, 2))
            r.u64()
            self.assertEqual(r.u8(), 1)
            r.string()
            skip_block(r)

    def test_the_seven_day_sale_is_bought_in_gold(self):
        body = (1).to_bytes(4, "big") + (7).to_bytes(4, "big")
        number, r = self.ask(14806, body)
        while number == 10111:
            number, r = self.client.recv()
        self.assertEqual((number, r.u8(), r.u32(), r.u32()), (14807, 0, 1, 7))
        number, r = self.ask(14806, (1).to_bytes(4, "big") + (8).to_bytes(4, "big"))
        self.assertEqual((number, r.u8()), (14807, 1))
        number, r = self.ask(14808, body)
        self.assertEqual((number, r.u8(), r.u32(), r.u32()), (14809, 1, 1, 7))


if __name__ == "__main__":
    unittest.main()
