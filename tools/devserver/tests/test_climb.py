"""The floor climb, the spare line-up choices and challenge god of the dev server, through a real
connection: a run started, a floor fought, the floor-pass reward, the quick and automatic passes,
the control routes, and god challenges once and ten times."""
import os
import struct
import sys
import unittest

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))

from qzdev import handlers, log  # noqa: E402
from qzdev.http import Request  # noqa: E402
import test_campaign  # noqa: E402
from harness import ServerCase  # noqa: E402

log.quiet = True
handlers.load_all()


class Dev:
    def __init__(self, game):
        self.game = game


def u8(v):
    return struct.pack(">B", v)


def u16(v):
    return struct.pack(">H", v)


class Case(ServerCase):
    def ask(self, number, body=b"", expected=None):
        self.client.send(number, body)
        n, r = self.client.recv()
        if expected is not None:
            self.assertEqual(n, expected)
        return r

    def post(self, route, **query):
        request = Request(Dev(self.server), "POST", "/", {k: str(v) for k, v in query.items()}, {}, b"")
        self.wait_session()
        return route(request)[0]

    def skip_fight_body(self, r):
        test_campaign.CampaignTest.skip_fight_body(self, r)

    def reward_block(self, r):
        """(coins, experience, item ids) of a reward block."""
        coins, exp = r.u32(), r.u32()
        self.assertEqual(r.u16(), 0)
        r.u32()
        items = []
        for _ in range(r.u16()):
            items.append(r.u16())
            r.u8(), r.u8(), r.u16()
        self.assertEqual(r.u16(), 0)
        return coins, exp, items


class ClimbTest(Case):
    def run_state(self, r):
        """11305's fields as a dict; the body read whole."""
        names = ["floor", "attack", "hp", "morale", "door1", "door2", "door3", "pending", "times", "last",
                 "auto", "auto_flag", "best"]
        kinds = [r.u16, r.u16, r.u16, r.u32, r.u16, r.u16, r.u16, r.u16, r.u8, r.u8, r.u32, r.u8, r.i16]
        out = {name: read() for name, read in zip(names, kinds)}
        self.assertEqual(r.remaining(), 0)
        return out

    def fight(self, door):
        r = self.ask(11331, u8(door), 11332)
        self.assertEqual((r.u8(), r.u16()), (1, 0))
        self.skip_fight_body(r)
        self.assertEqual(r.u16(), 1)
        block = self.reward_block(r)
        self.assertEqual(r.remaining(), 0)
        return block

    def test_a_new_player_is_open_without_a_run_then_climbs_a_floor(self):
        r = self.ask(11301, expected=11302)
        self.assertEqual((r.u8(), r.i16(), r.u8(), r.u32(), r.u8(), r.remaining()), (3, 0, 1, 0, 1, 0))
        self.assertEqual(self.ask(11331, u8(1), 11332).u8(), 2, "no run yet")
        st = self.run_state(self.ask(11304, expected=11305))
        self.assertEqual((st["floor"], st["times"], st["morale"], st["pending"], st["auto_flag"]), (1, 2, 0, 0, 1))
        self.assertEqual((st["door1"], st["door2"], st["door3"]), (401, 402, 403))
        self.assertEqual(self.ask(11331, u8(4), 11332).u8(), 3, "unknown door")
        coins, exp, items = self.fight(2)
        self.assertEqual((coins, exp, items), (200, 40, [30003]), "the door's dungeon row")
        n, r = self.client.recv()
        self.assertEqual(n, 11305)
        st = self.run_state(r)
        self.assertEqual((st["floor"], st["morale"], st["best"], st["last"]), (2, 10, 1, 1))
        self.assertEqual(self.run_state(self.ask(11301, expected=11305))["floor"], 2, "the run goes on")
        self.assertEqual(self.run_state(self.ask(11304, expected=11305))["times"], 2, "no second challenge taken")

    def test_a_pass_floor_leaves_a_reward_other_than_one_until_claimed(self):
        self.ask(11304, expected=11305)
        self.assertEqual(self.post(handlers.climb.climb_route, action="floor", value=5), 200)
        n, r = self.client.recv()
        self.assertEqual((n, self.run_state(r)["floor"]), (11305, 5))
        self.fight(1)
        st = self.run_state(self.client.recv()[1])
        self.assertEqual((st["floor"], st["pending"]), (6, 5))
        self.assertEqual(self.ask(11331, u8(1), 11332).u8(), 4, "the reward comes first")
        r = self.ask(11370, expected=11371)
        self.assertEqual((r.u8(), r.u16()), (0, 3))
        cards = [(r.u16(), r.u32(), r.u16(), r.u8()) for _ in range(3)]
        self.assertEqual([c[3] for c in cards], [1, 0, 0])
        self.assertEqual(r.u16(), 1)
        self.assertEqual((r.u16(), r.u32(), r.u16(), r.u8(), r.remaining()), cards[0] + (0,))
        self.assertEqual(self.ask(11370, expected=11371).u8(), 1, "taken once")

    def test_buffs_spend_morale(self):
        self.assertEqual(self.ask(11321, u8(1), 11322).u8(), 3, "no run")
        self.ask(11304, expected=11305)
        self.assertEqual(self.ask(11321, u8(1), 11322).u8(), 2, "no morale yet")
        self.fight(3)
        self.client.recv()
        r = self.ask(11321, u8(4), 11322)
        self.assertEqual((r.u8(), r.u8(), r.u32(), r.u16(), r.u16(), r.remaining()), (1, 4, 5, 0, 5, 0))
        self.assertEqual(self.ask(11321, u8(7), 11322).u8(), 4)

    def test_ranks_and_the_stop_route(self):
        r = self.ask(11311, u8(2), 11312)
        self.assertEqual((r.u8(), r.u16()), (2, 3))
        self.ask(11304, expected=11305)
        self.fight(1)
        self.client.recv()
        r = self.ask(11313, u8(1), 11314)
        self.assertEqual((r.u8(), r.u16()), (1, 3))
        rows = [(r.string(), r.u16(), r.u32()) for _ in range(3)]
        self.assertEqual(r.remaining(), 0)
        self.assertEqual([row[1] for row in rows], [7, 3, 1], "best first, the player's floor 1 last")
        self.assertEqual(self.post(handlers.climb.climb_route, action="stop"), 200)
        n, r = self.client.recv()
        self.assertEqual((n, r.i16(), r.i16(), r.remaining()), (11341, 1, 1, 0))
        self.assertEqual(self.ask(11301, expected=11302).u8(), 2, "no run after the stop")
        self.assertEqual(self.post(handlers.climb.climb_route, action="floor", value=99), 400)
        self.assertEqual(self.post(handlers.climb.climb_route, action="fly"), 400)

    def test_the_quick_pass_reaches_the_best_floor(self):
        self.ask(11304, expected=11305)
        for door in (1, 1):
            self.fight(door)
            self.client.recv()
        self.post(handlers.climb.climb_route, action="floor", value=1)
        self.client.recv()
        r = self.ask(11373, expected=11374)
        self.assertEqual((r.u8(), r.u32()), (0, 2))
        r = self.ask(11375, expected=11376)
        self.assertEqual((r.u8(), r.u32(), r.u32(), r.u16()), (0, 2, 15, 3))
        views = [(r.u8(), r.u32()) for _ in range(3)]
        self.assertEqual(views, [(1, 300), (6, 30002 << 16 | 1), (6, 30003 << 16 | 1)])
        self.assertEqual((r.u16(), r.u16(), r.remaining()), (0, 0, 0))
        self.assertEqual(self.run_state(self.client.recv()[1])["floor"], 3)
        self.assertEqual(self.ask(11373, expected=11374).u8(), 4, "nothing left to pass")

    def test_spare_choices_are_kept_by_slot(self):
        r = self.ask(17207, expected=17208)
        self.assertEqual((r.u16(), r.remaining()), (0, 0))
        r = self.ask(17209, u8(1) + u8(2), 17210)
        self.assertEqual((r.u8(), r.u8(), r.u8()), (0, 1, 2))
        r = self.ask(17207, expected=17208)
        self.assertEqual([r.u8() for _ in range(r.u16())], [0, 2])


class AutoPassTest(Case):
    scenario = {"climb_auto_pass": 3}

    def test_the_automatic_pass_reward_waits_then_the_run_starts_past_it(self):
        r = self.ask(11301, expected=11302)
        self.assertEqual((r.u8(), r.i16(), r.u8(), r.u32(), r.u8()), (3, 0, 1, 3, 0))
        r = self.ask(11377, expected=11378)
        self.assertEqual((r.u8(), r.u32(), r.u16()), (0, 30, 4))
        self.assertEqual(self.ask(11377, expected=11378).u8(), 1, "collected once")
        r = self.ask(11304, expected=11305)
        self.assertEqual((r.u16(), r.u16(), r.u16(), r.u32()), (4, 0, 0, 30))


class ChallengeGodTest(Case):
    def test_choosing_a_general_needs_one_at_the_position(self):
        self.assertEqual(self.ask(12703, u8(2), 12704).u8(), 2)
        self.assertEqual(self.ask(12703, u8(6), 12704).u8(), 1)
        r = self.ask(12701, expected=12702)
        self.assertEqual((r.u16(), r.u16(), r.u8(), r.u8()), (3, 0, 2, 20))

    def test_once_takes_a_free_challenge_and_plays_the_fight(self):
        r = self.ask(12705, u16(10002), 12706)
        self.assertEqual((r.u8(), r.u16()), (1, 0))
        self.skip_fight_body(r)
        self.assertEqual(r.u16(), 1)
        self.assertEqual(self.reward_block(r), (800, 40, [30002]))
        self.assertEqual((r.u8(), r.remaining()), (3, 0))
        self.assertEqual(self.ask(12701, expected=12702).u16(), 2)
        self.assertEqual(self.ask(12705, u16(99), 12706).u8(), 3)

    def test_ten_times_needs_ten_challenges_and_the_gold_of_the_paid_ones(self):
        self.assertEqual(self.ask(12707, u16(10001), 12709).u8(), 4, "three free only")
        self.assertEqual(self.post(handlers.challenge_god.set_challenges, free=2, paid=8), 200)
        n, r = self.client.recv()
        self.assertEqual((n, r.u16(), r.u16()), (12702, 2, 8))
        self.assertEqual(self.ask(12707, u16(10001), 12709).u8(), 2, "8 x 20 gold over the 100 held")
        handlers.role.role_state(self.server.sessions[0])["gold"] = 200
        r = self.ask(12707, u16(10001), 12709)
        self.assertEqual((r.u8(), r.u16()), (1, 10))
        for _ in range(10):
            self.assertEqual(r.u8(), 1)
            self.reward_block(r)
        self.assertEqual(r.remaining(), 0)
        r = self.ask(12701, expected=12702)
        self.assertEqual((r.u16(), r.u16()), (0, 0))
        self.assertEqual(handlers.role.role_state(self.server.sessions[0])["gold"], 40)
        self.assertEqual(self.post(handlers.challenge_god.set_challenges, free="x"), 400)


if __name__ == "__main__":
    unittest.main()
