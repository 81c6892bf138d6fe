"""The kingdom war's answers of the dev server, played through a real connection."""
import os
import sys
import unittest

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))

from qzdev import handlers, log  # noqa: E402
from qzdev.handlers import qzwar  # noqa: E402
from qzdev.wire import Writer  # noqa: E402
from harness import ServerCase  # noqa: E402

log.quiet = True
handlers.load_all()


def skip_reward(r):
    for _ in range(5):
        r.u32()
    r.u16(), r.u16()


class QZWarTest(ServerCase):
    def stage(self):
        number, r = self.ask(16301)
        self.assertEqual((number, r.u8()), (16302, 1))
        stage, _, signed = r.u8(), r.u32(), r.u8()
        self.assertEqual(r.remaining(), 0)
        return stage, signed

    def battle_field(self):
        number, r = self.ask(16307)
        self.assertEqual((number, r.u8()), (16308, 1))
        head = (r.u8(), r.u32(), r.u32())
        cities = [(r.u32(), r.u8(), r.u8()) for _ in range(r.u16())]
        state = r.u8()
        r.u32(), r.u32(), r.u32(), r.u8(), r.u32(), r.u16()
        round_, group = r.u16(), r.u16()
        bosses = [(r.u32(), r.u32(), r.u64(), r.u64(), r.u32(), r.u8(), r.u32()) for _ in range(r.u16())]
        target = r.u32()
        self.assertEqual(r.remaining(), 0)
        return {"head": head, "cities": cities, "state": state, "round": round_, "group": group,
                "bosses": bosses, "target": target}

    def test_a_player_signs_up_once_and_the_stage_route_pushes_the_change(self):
        self.assertEqual(self.stage(), (1, 0))
        number, r = self.ask(16305)
        self.assertEqual((number, r.u8(), r.u32(), r.remaining()), (16306, 1, 121, 0))
        number, r = self.ask(16305)
        self.assertEqual((number, r.u8(), r.u32()), (16306, 2, 121))
        self.assertEqual(self.post(qzwar.set_stage, stage=3)[0], 200)
        number, r = self.client.recv()
        self.assertEqual((number, r.u8()), (16320, 3))
        r.u32()
        self.assertEqual(r.remaining(), 0)
        self.assertEqual(self.stage(), (3, 1))
        self.assertEqual(self.post(qzwar.set_stage, stage=7)[0], 400)
        self.post(qzwar.set_stage, stage=1)  # a new war
        self.client.recv()
        self.assertEqual(self.stage(), (1, 0))

    def test_the_battlefield_is_the_small_map_with_its_boss(self):
        f = self.battle_field()
        self.assertEqual(f["head"], (1, 100, 2))
        self.assertEqual([c[0] for c in f["cities"]], [1, 2, 3, 4, 5, 6])
        self.assertEqual((f["state"], f["round"], f["group"], f["target"]), (1, 1, 7, 0))
        self.assertEqual(f["bosses"][0][:4], (4, 1, 150000, 200000))

    def test_entering_a_city_lists_its_queues_and_a_march_joins_one(self):
        number, r = self.ask(16317, Writer().u32(2).u32(6).bytes())  # not a neighbour
        self.assertEqual((number, r.u8(), r.remaining()), (16318, 2, 0))
        number, r = self.ask(16317, Writer().u32(2).u32(3).bytes())
        self.assertEqual((number, r.u8(), r.u32()), (16318, 1, 3))
        number, r = self.ask(16313, Writer().u32(2).bytes())
        self.assertEqual((number, r.u8(), r.u32()), (16314, 1, 2))
        queues = {}
        for _ in range(r.u16()):
            target = r.u32()
            queues[target] = [(r.string(), r.u64(), r.u16(), r.u32(), r.u8())[0] for _ in range(r.u16())]
        self.assertEqual((r.u32(), r.u8(), r.u8(), r.remaining()), (0, 0, 3, 0))
        self.assertEqual(sorted(queues), [1, 2, 3, 4, 5])
        self.assertEqual(len(queues[3]), 1)
        self.assertEqual(self.battle_field()["target"], 3)
        number, r = self.ask(16313, Writer().u32(99).bytes())
        self.assertEqual((number, r.u8()), (16314, 2))

    def test_the_fight_record_holds_the_players_fight_and_its_replay_plays(self):
        number, r = self.ask(16321)
        self.assertEqual((number, r.u8(), r.u16()), (16322, 1, 1))
        self.assertEqual((r.u8(), r.u8()), (1, 2))
        fights = []
        for _ in range(r.u16()):
            winner, def_role = r.u8(), r.u32()
            r.u16(), r.string(), r.u8(), r.u64(), r.u32(), r.u16(), r.string(), r.u8(), r.u64()
            fights.append((winner, def_role, r.u64()))
        r.u8()
        r.u32(), r.u32(), r.u32(), r.u8(), r.u16(), r.u32()
        self.assertEqual(r.remaining(), 0)
        own = fights[0]
        self.assertEqual((own[0], own[2]), (1, qzwar.REPLAY_ID))
        self.assertEqual(own[1], self.server.sessions[0].player["role"]["uid"])
        number, r = self.ask(16326, Writer().u64(qzwar.REPLAY_ID).bytes())
        self.assertEqual((number, r.u8()), (16327, 1))
        self.assertGreater(r.remaining(), 0)

    def test_the_state_route_starts_a_round_and_pushes_the_state(self):
        self.battle_field()
        self.assertEqual(self.post(qzwar.set_state, state=2)[0], 200)
        number, r = self.client.recv()
        self.assertEqual((number, r.u8()), (16319, 2))
        self.assertEqual(self.battle_field()["round"], 1)
        self.post(qzwar.set_state, state=1)
        self.client.recv()
        self.assertEqual(self.battle_field()["round"], 2)
        self.assertEqual(self.post(qzwar.set_state, state=3)[0], 400)

    def test_a_chat_line_is_echoed_as_the_channels_push(self):
        number, r = self.ask(16355, Writer().u8(1).u16(7).u8(1).bytes())
        self.assertEqual((number, r.u8()), (16356, 1))
        self.client.send(16361, Writer().u8(1).string("攻城").u16(7).u8(1).bytes())
        number, r = self.client.recv()
        self.assertEqual((number, r.u8()), (16362, 1))
        number, r = self.client.recv()
        self.assertEqual((number, r.u8(), r.u16()), (16363, 1, 1))
        r.u32()
        self.assertEqual((r.string() != "", r.string(), r.u32(), r.u8(), r.remaining()), (True, "攻城", 1, 1, 0))

    def test_ranks_and_the_balance(self):
        number, r = self.ask(16336)
        self.assertEqual(number, 16337)
        own = (r.u16(), r.string(), r.u32())
        skip_reward(r)
        self.assertEqual((own[0], own[2]), (2, 130))
        rows = r.u16()
        for _ in range(rows):
            r.u16(), r.string(), r.u32()
            skip_reward(r)
        self.assertEqual((rows, r.remaining()), (2, 0))
        number, r = self.ask(16346)
        self.assertEqual((number, r.u8(), r.u16()), (16347, 1, 2))
        number, r = self.ask(16334)
        self.assertEqual((number, r.u16(), r.remaining()), (16335, 0, 0))  # not in stage 4
        self.post(qzwar.set_stage, stage=4)
        self.client.recv()
        number, r = self.ask(16334)
        self.assertEqual((number, r.u16()), (16335, 3))

    def test_teleports_and_the_gather(self):
        number, r = self.ask(16349)
        self.assertEqual((number, r.u16(), r.u16()), (16350, 10, 2))
        number, r = self.ask(16352, Writer().u32(3).bytes())  # another kingdom's city
        self.assertEqual((number, r.u8()), (16353, 2))
        number, r = self.ask(16352, Writer().u32(1).bytes())
        self.assertEqual((number, r.u8(), r.u32()), (16353, 1, 1))
        number, r = self.ask(16344, Writer().u8(1).u32(1).bytes())
        self.assertEqual((number, r.u8()), (16345, 1))


if __name__ == "__main__":
    unittest.main()
