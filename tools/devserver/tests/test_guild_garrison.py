"""The garrison and force practice answers of the dev server, through a real connection."""
import os
import struct
import sys
import unittest

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from qzdev import handlers, log  # noqa: E402
from qzdev.handlers import guild_garrison_fights  # noqa: E402
from test_guild_features import FeatureCase  # noqa: E402

log.quiet = True
handlers.load_all()


class GarrisonTest(FeatureCase):
    def test_the_battle_stage_lists_three_stations_with_the_own_second(self):
        number, r = self.ask(16103)
        self.assertEqual((number, r.u32(), r.u32(), r.u16()), (16104, 0, 2, 3))
        guilds = []
        for _ in range(3):
            rank, gid = r.u32(), r.u32()
            r.string(), r.u32(), r.u32(), r.u32(), r.string(), r.u32(), r.u32(), r.u8()
            guilds.append((rank, gid))
        self.assertEqual([g[0] for g in guilds], [1, 2, 3])
        self.assertGreater(r.u32(), 0)
        self.assertEqual(r.remaining(), 0)

    def test_a_practice_raises_the_force_and_is_logged(self):
        number, r = self.ask(13268)
        self.assertEqual((number, r.u8(), r.u32(), r.u32(), r.u32()), (13269, 0, 1, 0, 5))
        number, r = self.ask(13270)
        self.assertEqual((number, r.u8(), r.u32(), r.u32()), (13271, 0, 100, 4))
        number, r = self.ask(13272)
        self.assertEqual((number, r.u8()), (13273, 2), "below the maximum")
        number, r = self.ask(13268)
        r.u8(), r.u32(), r.u32(), r.u32()
        for _ in range(4):
            r.u32()
        r.u16(), r.u16(), r.u16()
        self.assertEqual(r.u16(), 1, "one log line")


    def test_a_rob_costs_the_attack_and_moves_the_resources(self):
        number, r = self.ask(16123, struct.pack(">I", 1))
        self.assertEqual((number, r.u32(), r.u16()), (16124, 0, 0))
        number, r = self.ask(16123, struct.pack(">I", 1))
        self.assertEqual((number, r.u32()), (16124, 1), "one attack a stage")
        number, r = self.ask(16112)
        self.assertEqual((number, r.u32()), (16113, 0))
        r.string()
        self.assertEqual(r.u32(), 700, "the own station got the robbed hundred")
        number, r = self.ask(16123, struct.pack(">I", 2))
        self.assertEqual((number, r.u32()), (16124, 1))

    def test_the_chapter_passes_its_current_dungeon_and_the_reward_once(self):
        number, r = self.ask(16127)
        self.assertEqual((number, r.u32(), r.u16(), r.u32(), r.u32()), (16128, 0, 1, 1, 106))
        number, r = self.ask(16117, struct.pack(">I", 105))
        self.assertEqual((number, r.u32()), (16118, 1), "not the current dungeon")
        number, r = self.ask(16117, struct.pack(">I", 106))
        self.assertEqual((number, r.u32(), r.u16(), r.u32(), r.u32()), (16118, 0, 1, 1, 0), "all passed")
        number, r = self.ask(16125)
        self.assertEqual((number, r.u32()), (16126, 0))
        number, r = self.ask(16125)
        self.assertEqual((number, r.u32()), (16126, 1))

    def test_the_boss_takes_two_attacks_and_the_push_route_reaches_the_client(self):
        number, r = self.ask(16119)
        self.assertEqual((number, r.u32(), r.u32(), r.u16(), r.u32()), (16120, 0, 2, 1, 1))
        for _ in range(2):
            number, r = self.ask(16121)
            self.assertEqual((number, r.u32()), (16122, 0))
        number, r = self.ask(16121)
        self.assertEqual((number, r.u32()), (16122, 1))
        number, r = self.ask(16132, struct.pack(">I", 1))
        self.assertEqual((number, r.u16()), (16133, 2))
        self.assertEqual(self.post(guild_garrison_fights.boss_update, alive=0)[0], 200)
        number, r = self.client.recv()
        self.assertEqual((number, r.u32(), r.u8(), r.u64()), (16131, 1, 0, 0))


if __name__ == "__main__":
    unittest.main()
