"""The palace treasure's answers of the dev server through a real connection: the base information,
a difficulty chosen, a chapter cleared to its push, a box claimed and a proficiency bought."""
import os
import struct
import sys
import unittest

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))

from qzdev import handlers, log  # noqa: E402
from qzdev.handlers import palace  # noqa: E402
from harness import ServerCase  # noqa: E402
from test_extreme import skip_fight  # noqa: E402

log.quiet = True
handlers.load_all()


class PalaceTest(ServerCase):
    def test_base_information_and_a_difficulty(self):
        n, r = self.ask(20301)
        self.assertEqual((n, r.u8(), r.u8(), r.u16(), r.u16(), r.u16(), r.u16()), (20302, 1, 0, 10, 1, 10, 6))
        n, r = self.ask(20306, struct.pack(">H", 11))
        self.assertEqual((n, r.u8()), (20307, 2))
        n, r = self.ask(20306, struct.pack(">H", 4))
        self.assertEqual((n, r.u8(), r.u16()), (20307, 1, 4))
        n, r = self.ask(20306, struct.pack(">H", 4))
        self.assertEqual((n, r.u8()), (20307, 3))

    def test_a_chapter_cleared_then_its_mark_and_a_box(self):
        self.ask(20306, struct.pack(">H", 1))
        for chapter in (1, 2, 3):
            for k in range(1, 6):
                n, r = self.ask(20308, struct.pack(">HH", chapter, chapter * 100 + k))
                self.assertEqual((n, r.u8()), (20309, 1))
                r.u8(), r.u8()
                self.assertEqual(r.u16(), 1)
                skip_fight(r)
                self.assertEqual(r.remaining(), 0)
            n, r = self.client.recv()
            self.assertEqual((n, r.u16(), r.u8()), (20310, chapter, 10 - chapter))
        n, r = self.ask(20324)
        self.assertEqual((n, r.u8(), r.u16()), (20325, 1, 3))
        n, r = self.ask(20311)
        self.assertEqual((n, r.u8(), r.u16(), r.u8(), r.u8(), r.u8(), r.u32()), (20312, 1, 1, 2, 1, 1, 100))
        n, r = self.ask(20313, struct.pack(">B", 1))
        self.assertEqual((n, r.u8(), r.u32(), r.u16()), (20314, 1, 110, 1))
        n, r = self.ask(20313, struct.pack(">B", 1))
        self.assertEqual((n, r.u8()), (20314, 2))

    def test_proficiency_bought_until_the_points_run_out(self):
        for level in range(1, 6):
            n, r = self.ask(20319, struct.pack(">I", 3))
            self.assertEqual((n, r.u8(), r.u32(), r.u16(), r.u32()), (20320, 1, 3, level, 100 - 20 * level))
        n, r = self.ask(20319, struct.pack(">I", 3))
        self.assertEqual((n, r.u8()), (20320, 2))
        n, r = self.ask(20317)
        self.assertEqual((n, r.u8(), r.u32(), r.u16()), (20318, 1, 0, 7))
        self.assertEqual([(r.u32(), r.u16()) for _ in range(7)], [(k, 5 if k == 3 else 0) for k in range(1, 8)])

    def test_the_clear_route_pushes_both_outcomes_and_readies_the_boxes(self):
        self.ask(20306, struct.pack(">H", 2))
        self.assertEqual(self.post(palace.clear_all)[0], 200)
        n, r = self.client.recv()
        self.assertEqual((n, r.u16(), r.u8()), (20310, 10, 0))
        n, r = self.client.recv()
        self.assertEqual((n, r.u8()), (20316, 1))
        n, r = self.ask(20324)
        self.assertEqual((n, r.u8(), r.u16()), (20325, 1, 10))
        n, r = self.ask(20311)
        self.assertEqual((n, r.u8()), (20312, 1))
        r.u16()
        self.assertEqual((r.u8(), r.u8(), r.u8()), (2, 2, 2))


if __name__ == "__main__":
    unittest.main()
