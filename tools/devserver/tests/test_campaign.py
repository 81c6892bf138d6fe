"""The campaign's answers of the dev server, played through a real connection to it."""
import os
import struct
import sys
import unittest

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))

from qzdev import handlers, log  # noqa: E402
from harness import ServerCase  # noqa: E402

log.quiet = True
handlers.load_all()


def u16(v):
    return struct.pack(">H", v)


class CampaignTest(ServerCase):
    def progress(self):
        self.client.send(10201)
        n, r = self.client.recv()
        self.assertEqual(n, 10202)
        pairs = [(r.u16(), r.u16()) for _ in range(3)]
        nice = [r.u16() for _ in range(r.u16())]
        self.assertEqual(r.remaining(), 0)
        return pairs, nice

    def info(self, chapter):
        self.client.send(10203, u16(chapter))
        n, r = self.client.recv()
        self.assertEqual(n, 10204)
        self.assertEqual(r.u16(), chapter)
        taken = r.u8()
        entries = [(r.u16(), r.u16(), r.u8()) for _ in range(r.u16())]
        self.assertEqual(r.remaining(), 0)
        return taken, entries

    def fight(self, number, dungeon):
        self.client.send(number, u16(dungeon))
        n, r = self.client.recv()
        self.assertEqual(n, 10207)
        return r

    def skip_fight_body(self, r):
        r._take(r.u16() * 32)
        for _ in range(r.u16()):
            r.u8(), r.u8()
            r._take(r.u16())
            r._take(1 + 8 + 1 + 1)
        self.assertEqual(r.u8(), 1)
        r.u32(), r.u32()

    def test_a_new_player_starts_at_each_sets_first_dungeon_and_chapter(self):
        pairs, nice = self.progress()
        self.assertEqual(pairs, [(101, 1), (1101, 11), (2101, 21)])
        self.assertEqual(nice, [])
        taken, entries = self.info(1)
        self.assertEqual(taken, 0)
        self.assertEqual(entries, [(101, 10, 0), (102, 10, 0), (103, 10, 0), (104, 10, 0)])

    def test_a_won_fight_carries_the_body_reward_and_stars_and_moves_the_frontier(self):
        r = self.fight(10206, 101)
        self.assertEqual(r.u8(), 1)
        self.assertEqual(r.u16(), 0)
        self.skip_fight_body(r)
        self.assertEqual(r.u16(), 1)
        coin, exp = r.u32(), r.u32()
        self.assertGreater(coin, 0)
        self.assertGreater(exp, 0)
        self.assertEqual(r.u16(), 0)
        r.u32()
        self.assertEqual(r.u16(), 1)
        r.u16(), r.u8(), r.u8()
        self.assertEqual(r.u16(), 1)
        self.assertEqual(r.u16(), 0)
        self.assertEqual(r.u8(), 3)
        self.assertEqual(r.u32(), 0)
        self.assertEqual(r.remaining(), 0)
        self.assertEqual(self.progress()[0][0], (102, 1))
        self.assertEqual(self.info(1)[1][0], (101, 9, 3))

    def test_an_unreached_dungeon_is_refused_and_the_last_one_passes_the_chapter(self):
        self.assertEqual(self.fight(10206, 103).u8(), 2)
        for d in (101, 102, 103, 104):
            self.assertEqual(self.fight(10206, d).u8(), 1)
        pairs, nice = self.progress()
        self.assertEqual(pairs[0], (105, 2))
        self.assertEqual(nice, [1])
        self.assertEqual(self.fight(10213, 101).u8(), 2, "another set's dungeon")

    def test_sweeps_use_every_fight_left_and_the_perfect_reward_once(self):
        self.client.send(10214, u16(101))
        self.assertEqual(self.client.recv()[1].u8(), 4)
        self.fight(10206, 101)
        self.client.send(10214, u16(101))
        n, r = self.client.recv()
        self.assertEqual((n, r.u8(), r.u8(), r.u16()), (10215, 1, 0, 9))
        self.client.send(10214, u16(101))
        self.assertEqual(self.client.recv()[1].u8(), 3)
        self.client.send(10208, u16(1))
        self.assertEqual(self.client.recv()[1].u8(), 3)
        for d in (102, 103, 104):
            self.fight(10206, d)
        self.client.send(10208, u16(1))
        self.assertEqual(self.client.recv()[1].u8(), 1)
        self.client.send(10208, u16(1))
        self.assertEqual(self.client.recv()[1].u8(), 2)
        self.assertEqual(self.info(1)[0], 1)


class FightResultScenarioTest(ServerCase):
    scenario = {"fight_result": 4}

    def test_the_scenario_answers_every_fight_with_its_result(self):
        self.client.send(10216, u16(2101))
        n, r = self.client.recv()
        self.assertEqual((n, r.u8(), r.u16(), r.remaining()), (10207, 4, 0, 0))


if __name__ == "__main__":
    unittest.main()
