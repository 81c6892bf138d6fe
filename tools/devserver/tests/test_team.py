"""The line-up's answers of the dev server, played through a real connection to it."""
import os
import struct
import sys
import unittest

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))

from qzdev import handlers, log  # noqa: E402
from harness import ServerCase  # noqa: E402

log.quiet = True
handlers.load_all()


class TeamTest(ServerCase):
    def placements(self, r):
        out = {}
        for _ in range(r.u16()):
            uid, slot, items = r.u64(), r.u8(), r.u16()
            for _ in range(items):
                r.u64()
            out[slot] = uid
        self.assertEqual(r.remaining(), 0)
        return out

    def test_loading_requests_are_answered_in_order_with_a_line_up_of_sample_generals(self):
        for number in (10411, 10450, 10459, 10469, 10472, 15301, 15401):
            self.client.send(number)
        got = [self.client.recv() for _ in range(7)]
        self.assertEqual([n for n, _ in got], [10412, 10451, 10460, 10470, 10473, 15302, 15402])
        positions = self.placements(got[0][1])
        self.assertEqual(sorted(positions), [1, 2, 3])
        self.assertEqual(positions[1], 100001)
        lieutenants = self.placements(got[1][1])
        self.assertEqual(lieutenants, {1: 100004})
        info = got[2][1]
        self.assertEqual(info.u16(), 1)
        self.assertEqual(info.u8(), 1)
        for _ in range(3):
            info.u16(), info.u8()
        self.assertEqual((info.u16(), info.remaining()), (0, 0))
        tie = got[3][1]
        self.assertEqual((tie.u16(), tie.u8()), (1, 1))
        self.assertEqual(got[4][1].u16(), 3)
        rein = got[5][1]
        self.assertEqual((rein.u8(), rein.u16()), (0, 3))
        self.assertEqual(rein.u8(), 7)
        talents = got[6][1]
        self.assertEqual((talents.u32(), talents.u16(), talents.remaining()), (0, 0, 0))

    def test_stand_up_and_move_change_the_line_up(self):
        self.client.send(10407, struct.pack(">BQ", 5, 100005))
        number, r = self.client.recv()
        self.assertEqual((number, r.u8(), r.u8(), r.u64()), (10408, 1, 5, 100005))
        self.client.send(10409, struct.pack(">BB", 5, 1))
        number, r = self.client.recv()
        self.assertEqual((number, r.u8(), r.u8(), r.u8()), (10410, 1, 5, 1))
        self.client.send(10411)
        _, r = self.client.recv()
        positions = self.placements(r)
        self.assertEqual((positions[1], positions[5]), (100005, 100001))
        self.client.send(10407, struct.pack(">BQ", 2, 42))
        number, r = self.client.recv()
        self.assertEqual((number, r.u8()), (10408, 2))

    def test_lieutenant_move_exchanges_open_slots_only(self):
        self.client.send(10461, struct.pack(">BB", 1, 2))
        number, r = self.client.recv()
        self.assertEqual((number, r.u8(), r.remaining()), (10462, 2, 0))
        self.client.send(10461, struct.pack(">BB", 1, 1))
        number, r = self.client.recv()
        self.assertEqual((number, r.u8()), (10462, 2))
        self.client.send(10450)
        _, r = self.client.recv()
        self.assertEqual(self.placements(r), {1: 100004})

    def test_lieutenant_stand_up_fills_an_open_slot_only(self):
        self.client.send(10452, struct.pack(">BQ", 1, 100006))
        number, r = self.client.recv()
        self.assertEqual((number, r.u8(), r.u8(), r.u64()), (10453, 1, 1, 100006))
        self.client.send(10450)
        _, r = self.client.recv()
        self.assertEqual(self.placements(r), {1: 100006})
        self.client.send(10452, struct.pack(">BQ", 2, 100005))
        number, r = self.client.recv()
        self.assertEqual((number, r.u8(), r.remaining()), (10453, 2, 0))
        self.client.send(10452, struct.pack(">BQ", 1, 42))
        number, r = self.client.recv()
        self.assertEqual((number, r.u8()), (10453, 2))


if __name__ == "__main__":
    unittest.main()
