"""The treasure scramble's answers of the dev server, played through a real connection."""
import os
import sys
import unittest

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))

from qzdev import handlers, log  # noqa: E402
from qzdev.wire import Writer  # noqa: E402
from harness import ServerCase  # noqa: E402
from test_extreme import skip_fight  # noqa: E402

log.quiet = True
handlers.load_all()


def compose_list(r):
    return [(r.u8(), r.u8(), r.u32()) for _ in range(r.u16())]


class TreasureTest(ServerCase):
    def test_info_lists_every_recipe_idle_and_a_begun_one_runs(self):
        n, r = self.ask(10901)
        self.assertEqual((n, r.u32()), (10902, 0))
        self.assertEqual(compose_list(r), [(1, 0, 0), (2, 0, 0), (3, 0, 0)])
        self.assertEqual(r.remaining(), 0)
        n, r = self.ask(10907, Writer().u8(2).bytes())
        self.assertEqual((n, r.u8()), (10908, 1))
        states = compose_list(r)
        self.assertEqual(states[1][:2], (2, 1))
        self.assertGreater(states[1][2], 0)
        n, r = self.ask(10907, Writer().u8(9).bytes())
        self.assertEqual((n, r.u8(), r.remaining()), (10908, 2, 0))

    def test_targets_hold_the_recipes_first_piece_and_the_fight_wins_it(self):
        n, r = self.ask(10920, Writer().u16(1).bytes())
        self.assertEqual((n, r.u8()), (10921, 1))
        count = r.u16()
        self.assertEqual(count, 2)
        for _ in range(count):
            role_id, _sex, _level, name, _title, _power, _v, piece, _guild = (
                r.u32(), r.u8(), r.u16(), r.string(), r.u8(), r.u64(), r.u32(), r.u16(), r.string())
            self.assertEqual(piece, 4101)
        self.assertEqual(r.remaining(), 0)
        n, r = self.ask(10915, Writer().u32(role_id).u16(4101).bytes())
        self.assertEqual((n, r.u32(), r.u8(), r.u16()), (10916, 0, 1, 1))
        skip_fight(r)
        self.assertEqual((r.u16(), r.remaining()), (4101, 0))
        n, r = self.ask(10920, Writer().u16(7).bytes())
        self.assertEqual((n, r.u8(), r.remaining()), (10921, 3, 0))

    def test_raids_win_a_piece_lose_one_and_end_without_chances(self):
        n, r = self.ask(10923, Writer().u16(3).bytes())
        self.assertEqual((n, r.u8(), r.u16()), (10924, 2, 3))
        self.assertEqual([r.u16() for _ in range(3)], [4121, 0x8000, 0])
        self.assertEqual(r.remaining(), 0)
        n, r = self.ask(10923, Writer().u16(0).bytes())
        self.assertEqual((n, r.u8(), r.remaining()), (10924, 3, 0))


if __name__ == "__main__":
    unittest.main()
