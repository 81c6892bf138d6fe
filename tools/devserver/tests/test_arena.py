"""The ladder's and the arena's answers of the dev server, played through a real connection."""
import os
import struct
import sys
import unittest

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))

from qzdev import handlers, log  # noqa: E402
from harness import ServerCase  # noqa: E402

log.quiet = True
handlers.load_all()


class ArenaTest(ServerCase):
    def ladder(self):
        self.client.send(10801)
        n, r = self.client.recv()
        self.assertEqual(n, 10802)
        mine = r.u16()
        entries = []
        for _ in range(r.u16()):
            role_id, _male, _level, _reborn = r.u32(), r.u8(), r.u8(), r.u8()
            name = r.string()
            r.u64()
            entries.append((role_id, r.u16(), name))
            r.string()
        self.assertEqual(r.remaining(), 0)
        return mine, entries

    def fight_body(self, r):
        """Reads a fight record and returns (fighters, actions in play order, result)."""
        fighters = []
        for _ in range(r.u16()):
            fighters.append((r.u64(), r.u16(), r.i8()))
            r.u64(), r.u64(), r.u32(), r.u8()
        actions = []
        for _ in range(r.u16()):
            actor, action = r.i8(), r.u8()
            targets = [r.i8() for _ in range(r.u16())]
            r.u8(), r.u64(), r.u8(), r.u8()
            actions.append((actor, action, targets))
        result = r.u8()
        r.u32(), r.u32()
        return fighters, list(reversed(actions)), result

    def test_the_ladder_lists_the_first_three_and_the_rank_above(self):
        mine, entries = self.ladder()
        self.assertEqual(mine, 16)
        self.assertEqual([e[1] for e in entries], [1, 2, 3, 15])

    def test_a_won_fight_takes_the_rank_fought_for_and_keeps_it(self):
        self.client.send(10804, struct.pack(">IH", 500015, 15))
        n, r = self.client.recv()
        self.assertEqual(n, 10805)
        self.assertEqual(r.u8(), 1)
        self.assertEqual(r.u16(), 1)
        fighters, actions, result = self.fight_body(r)
        self.assertEqual(result, 1)
        self.assertGreater(len([f for f in fighters if f[2] > 0]), 0)
        self.assertEqual(actions[0][1], 2, "the first action played is an attack")
        self.assertEqual(r.u16(), 15)
        self.assertEqual(r.remaining(), 0)
        mine, entries = self.ladder()
        self.assertEqual(mine, 15)
        self.assertEqual([e[1] for e in entries], [1, 2, 3, 14])

    def test_a_beat_back_keeps_the_rank(self):
        self.client.send(10804, struct.pack(">IH", 77, 65535))
        n, r = self.client.recv()
        self.assertEqual(r.u8(), 1)
        r.u16()
        self.fight_body(r)
        self.assertEqual(r.u16(), 16)

    def test_first_eight_reports_and_their_replays(self):
        self.client.send(10806)
        n, r = self.client.recv()
        self.assertEqual(n, 10807)
        ids = []
        for _ in range(r.u16()):
            r.string(), r.string(), r.u16(), r.u16()
            ids.append(r.u64())
            r.u32()
        self.assertEqual(r.remaining(), 0)
        self.client.send(10809, struct.pack(">Q", ids[0]))
        n, r = self.client.recv()
        self.assertEqual(n, 10810)
        self.assertEqual(r.u8(), 1)
        self.fight_body(r)
        self.assertEqual(r.remaining(), 0)
        self.client.send(10809, struct.pack(">Q", 1))
        n, r = self.client.recv()
        self.assertEqual((n, r.u8(), r.remaining()), (10810, 2, 0))

    def test_the_arena_is_open_with_fights_and_the_line_ups_values(self):
        self.client.send(20105)
        n, r = self.client.recv()
        self.assertEqual(n, 20106)
        start, end = r.u32(), r.u32()
        self.assertLess(start, end)
        r.u16()
        self.assertEqual((r.u8(), r.u8()), (5, 10))
        r.u32(), r.u64()
        first = r.u64()
        gers = [(r.u64(), r.u64(), r.u64()) for _ in range(r.u16())]
        self.assertEqual(r.remaining(), 0)
        self.assertTrue(gers)
        self.assertEqual(first, gers[0][0])

    def arena_body(self, r):
        """Reads an arena fight record: (fighter positions, actions in play order, result)."""
        positions = []
        for _ in range(r.u16()):
            r.u64(), r.u16()
            positions.append(r.i8())
            r.u64(), r.u64(), r.u32(), r.u8()
        actions = []
        for _ in range(r.u16()):
            r.u8(), r.u8()
            actor, action = r.i8(), r.u8()
            [r.i8() for _ in range(r.u16())]
            r.u8(), r.i64(), r.u8()
            dice = [r.u8() for _ in range(r.u16())]
            actions.append((actor, action, dice))
        return positions, list(reversed(actions)), r.u8()

    def test_an_arena_fight_pushes_its_counts_and_becomes_a_report_to_replay(self):
        self.client.send(20101, struct.pack(">Q", 0))
        n, r = self.client.recv()
        self.assertEqual((n, r.u8()), (20102, 0))
        positions, actions, result = self.arena_body(r)
        self.assertEqual(positions, [1, -1])
        self.assertEqual(actions[0], (1, 228, [5, 10, 3, 2]))
        self.assertEqual(actions[-1][1], 239)
        self.assertEqual(result, 1)
        gain, _rank = r.u64(), r.u16()
        self.assertEqual(gain, 20)
        r.u32(), r.u32(), r.u32(), r.u32(), r.u32(), r.u16(), r.u16()
        r.u16(), r.string()
        self.assertEqual(r.remaining(), 0)
        n, r = self.client.recv()
        self.assertEqual((n, r.u8(), r.u8()), (20117, 4, 10))
        n, r = self.client.recv()
        self.assertEqual((n, r.u64()), (20116, 120))
        self.client.send(20111)
        n, r = self.client.recv()
        self.assertEqual((n, r.u16()), (20112, 1))
        replay_id = r.u64()
        self.client.send(20114, struct.pack(">Q", replay_id))
        n, r = self.client.recv()
        self.assertEqual((n, r.u8()), (20115, 0))
        self.arena_body(r)
        r.u16(), r.string()
        self.assertEqual(r.remaining(), 0)
        self.client.send(20114, struct.pack(">Q", 999))
        n, r = self.client.recv()
        self.assertEqual((n, r.u8(), r.remaining()), (20115, 1, 0))

    def test_the_ranking_has_the_own_row_and_three(self):
        self.client.send(20108)
        n, r = self.client.recv()
        self.assertEqual(n, 20109)
        r.u16(), r.string(), r.u16(), r.u64()
        r.u32(), r.u32(), r.u32(), r.u32(), r.u32(), r.u16(), r.u16()
        self.assertEqual(r.u16(), 3)


if __name__ == "__main__":
    unittest.main()
