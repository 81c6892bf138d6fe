"""The lieutenants' boxes and the assistant positions, played through a real connection."""
import os
import struct
import sys
import unittest

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))

from qzdev import handlers, log  # noqa: E402
from harness import ServerCase  # noqa: E402

log.quiet = True
handlers.load_all()


def read_set(r):
    return (r.u8(), r.u16(), r.u8(), r.u16(), r.u8(), r.u16(), r.u8())


class AssistantsTest(ServerCase):
    def test_locks_at_most_two_and_a_single_reroll_keeps_them(self):
        for k in (1, 2):
            number, r = self.ask(10463, struct.pack(">BB", 1, k))
            self.assertEqual((number, r.u8()), (10464, 1))
        _, r = self.ask(10463, struct.pack(">BB", 1, 3))
        self.assertEqual(r.u8(), 4)
        _, r = self.ask(10463, struct.pack(">BB", 2, 1))
        self.assertEqual(r.u8(), 2, "slot 2 is not open")
        number, r = self.ask(10467, struct.pack(">BB", 1, 1))
        self.assertEqual((number, r.u8(), r.u8(), r.u16()), (10468, 1, 1, 1))
        self.assertEqual(read_set(r), (1, 101, 1, 201, 1, 302, 0))
        _, r = self.ask(10465, struct.pack(">BB", 1, 2))
        self.assertEqual(r.u8(), 1)

    def test_a_lieutenant_slot_opens_once(self):
        number, r = self.ask(10456, struct.pack(">B", 2))
        self.assertEqual((number, r.u8(), r.u16()), (10457, 1, 1))
        self.assertEqual(read_set(r)[0], 2)
        _, r = self.ask(10456, struct.pack(">B", 2))
        self.assertEqual(r.u8(), 2)
        _, r = self.ask(10463, struct.pack(">BB", 2, 1))
        self.assertEqual(r.u8(), 1, "the opened slot takes locks")

    def test_batch_candidates_wait_until_one_is_kept(self):
        number, r = self.ask(10467, struct.pack(">BB", 2, 1))
        self.assertEqual((number, r.u8(), r.u8(), r.u16()), (10468, 2, 1, 5))
        sets = [read_set(r) for _ in range(5)]
        self.assertEqual([s[1] for s in sets], [102, 103, 101, 102, 103])
        _, info = self.ask(10459)
        info.u16()
        read_set(info)
        self.assertEqual(info.u16(), 5, "the candidates come back with the info list")
        number, r = self.ask(10474, struct.pack(">B", 2))
        self.assertEqual((number, r.u8()), (10475, 0))
        self.assertEqual(read_set(r), sets[2])
        _, r = self.ask(10474, struct.pack(">B", 0))
        self.assertEqual(r.u8(), 1, "nothing waits any more")
        self.ask(10467, struct.pack(">BB", 2, 1))
        number, r = self.ask(10476)
        self.assertEqual((number, r.u8()), (10477, 0))

    def test_assistant_positions_open_and_reroll_their_skills(self):
        number, r = self.ask(15306, struct.pack(">HB", 1, 7))
        self.assertEqual((number, r.u8()), (15307, 2), "position 7 is not open")
        number, r = self.ask(15304, struct.pack(">B", 8))
        self.assertEqual((number, r.u8(), r.u8(), r.u16()), (15305, 8, 0, 3))
        entries = [(r.u8(), r.u8(), r.u32(), r.u8(), r.u64(), r.u64()) for _ in range(3)]
        self.assertEqual(entries[1][:3], (8, 1, 11))
        _, r = self.ask(15304, struct.pack(">B", 8))
        self.assertEqual((r.u8(), r.u8()), (8, 1))
        number, r = self.ask(15306, struct.pack(">HB", 1, 8))
        self.assertEqual((number, r.u8(), r.u16()), (15307, 0, 3))
        entries = [(r.u8(), r.u8(), r.u32(), r.u8(), r.u64(), r.u64()) for _ in range(3)]
        self.assertEqual(entries[1][2], 12)
        _, r = self.ask(15301)
        self.assertEqual((r.u8(), r.u16()), (0, 3))


if __name__ == "__main__":
    unittest.main()
