"""The city battle's answers of the dev server, played through a real connection."""
import os
import sys
import unittest

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))

from qzdev import handlers, log  # noqa: E402
from qzdev.handlers import citybattle  # noqa: E402
from qzdev.wire import Writer  # noqa: E402
from harness import ServerCase  # noqa: E402

log.quiet = True
handlers.load_all()


class CityBattleTest(ServerCase):
    def cities(self):
        number, r = self.ask(15205)
        self.assertEqual((number, r.u8()), (15206, 0))
        head = (r.string(), r.u32(), r.u32(), r.u8())
        r.u32()
        rows = []
        for _ in range(r.u16()):
            rows.append((r.u32(), r.u32(), r.string(), r.u32(), r.u32(), r.u8(), r.u32()))
        self.assertEqual(r.remaining(), 0)
        return head, rows

    def test_without_a_guild_the_info_has_no_guild_and_three_cities(self):
        head, rows = self.cities()
        self.assertEqual(head, ("", 0, 5000, 1))
        self.assertEqual([row[0] for row in rows], [10001, 10002, 20001])

    def test_a_joined_player_sees_the_sample_guild_holding_a_city(self):
        self.ask(15205)
        self.server.sessions[0].player["guild"]["joined"] = True
        head, rows = self.cities()
        self.assertEqual(head[:2], ("桃园", 301))
        self.assertEqual(rows[0][1], 301)

    def test_the_phase_route_pushes_the_change_and_the_info_carries_it(self):
        self.ask(15205)
        self.assertEqual(self.post(citybattle.set_phase, phase=4)[0], 200)
        number, r = self.client.recv()
        self.assertEqual((number, r.remaining()), (15233, 0))
        self.assertEqual(self.cities()[0][3], 4)
        self.assertEqual(self.post(citybattle.set_phase, phase=5)[0], 400)

    def test_schedule_route_pushes_start_and_interval(self):
        self.ask(15205)
        self.assertEqual(self.post(citybattle.push_schedule, start=1700000000, interval=60)[0], 200)
        number, r = self.client.recv()
        self.assertEqual((number, r.u32(), r.u32()), (15239, 1700000000, 60))

    def test_detail_of_a_map_city_and_refusal_of_another(self):
        number, r = self.ask(15215, Writer().u32(10002).bytes())
        self.assertEqual((number, r.u32(), r.u8(), r.u16()), (15216, 10002, 0, 1))
        self.assertEqual((r.u32(), r.u32(), r.string()), (10002, 0, ""))
        r.u32(), r.string(), r.u32(), r.u8(), r.u8()
        self.assertEqual((r.u32(), r.u8(), r.u32(), r.u32()), (5000, 1, 0, 1))
        self.assertEqual(r.u16(), 2)
        self.assertEqual((r.u32(), r.string(), r.u8(), r.u32()), (302, "虎牢", 3, 300))
        number, r = self.ask(15215, Writer().u32(99).bytes())
        self.assertEqual((number, r.u32(), r.u8(), r.remaining()), (15216, 99, 1, 0))

    def test_a_duel_replay_is_a_fight(self):
        number, r = self.ask(15231, Writer().u64(41).bytes())
        self.assertEqual((number, r.u8()), (15232, 1))
        self.assertGreater(r.u16(), 0)

    def join(self):
        self.ask(15205)
        self.server.sessions[0].player["guild"]["joined"] = True

    def fighters(self, r):
        return [(r.u8(), r.u32(), r.string(), r.u32(), r.u8(), r.u8(), r.u32()) for _ in range(r.u16())]

    def test_a_bid_of_the_players_guild_is_listed_by_price(self):
        number, r = self.ask(15211, Writer().u8(0).u32(10001).bytes())
        self.assertEqual((number, r.u8(), r.u32(), r.u8()), (15212, 0, 10001, 2), "no guild, no bid")
        self.join()
        self.ask(15211, Writer().u8(0).u32(10002).bytes())
        number, r = self.ask(15211, Writer().u8(3).u32(10002).bytes())
        self.assertEqual((r.u8(), r.u32(), r.u8(), r.u16()), (0, 10002, 0, 2), "the guild's bid replaced")
        self.assertEqual((r.u32(), r.string(), r.u8(), r.u32()), (301, "桃园", 1, 400))

    def test_a_guard_bought_joins_the_defenders_and_the_prices_count_it(self):
        self.join()
        number, r = self.ask(15221, Writer().u32(10001).u32(1).u32(0).bytes())
        self.assertEqual((number, r.u32(), r.u32(), r.u8()), (15222, 10001, 1, 0))
        self.assertEqual(len(self.fighters(r)), 1)
        number, r = self.ask(15229, Writer().u32(10001).bytes())
        self.assertEqual((number, r.u32(), r.u8(), r.u32(), r.u16()), (15230, 10001, 0, 1, 4))
        number, r = self.ask(15219, Writer().u32(10001).bytes())
        self.assertEqual((number, r.u32(), r.u8()), (15220, 10001, 0))
        defenders = self.fighters(r)
        self.assertEqual([d[0] for d in defenders], [0, 1], "the player and the hired guard")
        self.assertEqual(len(self.fighters(r)), 1)
        self.assertEqual(r.remaining(), 0)

    def test_the_fight_detail_has_the_guilds_attack_and_the_schedule_three_duels(self):
        self.join()
        self.post(citybattle.set_phase, phase=2)
        self.client.recv()
        number, r = self.ask(15215, Writer().u32(10001).bytes())
        r.u32(), r.u8(), r.u16(), r.u32(), r.u32(), r.string()
        r.u32(), r.string(), r.u32(), r.u8(), r.u8()
        self.assertEqual((r.u32(), r.u8()), (5000, 2))
        r.u32(), r.u32()
        self.assertEqual(r.u16(), 0)
        self.assertEqual((r.u16(), r.u8()), (1, 1))
        number, r = self.ask(15237, Writer().u32(10001).bytes())
        self.assertEqual((number, r.u32(), r.u8()), (15238, 10001, 0))
        start, interval = r.u32(), r.u32()
        self.assertEqual(interval, 60)
        r.u32(), r.u32()
        self.fighters(r), self.fighters(r)
        self.assertEqual(r.u16(), 3)

    def test_worship_all_brings_the_city_count_and_a_reward_block(self):
        number, r = self.ask(15243)
        self.assertEqual((number, r.u8(), r.u32(), r.u16(), r.u32()), (15244, 0, 3, 1, 500))
        number, r = self.ask(15225, Writer().u32(10001).bytes())
        self.assertEqual((number, r.u32(), r.u8(), r.u32()), (15226, 10001, 0, 1))

    def test_donations_raise_the_buff_level(self):
        for _ in range(2):
            number, r = self.ask(15223, Writer().u32(10001).u32(2).bytes())
        self.assertEqual((number, r.u32(), r.u32(), r.u8(), r.u32(), r.u32()), (15224, 10001, 2, 0, 1, 2))
        for _ in range(2):
            number, r = self.ask(15223, Writer().u32(10001).u32(2).bytes())
        self.assertEqual((r.u32(), r.u32(), r.u8(), r.u32(), r.u32()), (10001, 2, 0, 2, 0))


if __name__ == "__main__":
    unittest.main()
