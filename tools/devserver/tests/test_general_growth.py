"""Evolution, letters and the card game of the dev server, played through a real connection."""
import os
import struct
import sys
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from harness import ServerCase  # noqa: E402


class GeneralGrowthTest(ServerCase):
    def test_a_general_with_an_evolution_row_becomes_its_target_under_a_new_uid(self):
        # The sample state's first general: uid 100001 of type 1001 at rank 0, which evolves to 1101.
        self.client.send(10478, struct.pack(">Q", 100001))
        number, r = self.client.recv()
        self.assertEqual(number, 10406)
        new_uid, new_type = r.u64(), r.u16()
        self.assertEqual(new_type, 1101)
        number, r = self.client.recv()
        self.assertEqual((number, r.u16(), r.u64()), (10430, 1, 100001))
        number, r = self.client.recv()
        self.assertEqual((number, r.u64()), (10479, new_uid))
        self.client.send(10478, struct.pack(">Q", 100001))  # gone now
        number, r = self.client.recv()
        self.assertEqual((number, r.u64()), (10479, 0))

    def test_an_item_without_an_evolution_row_is_refused(self):
        self.client.send(10637, struct.pack(">QQ", 200101, 100001))
        number, r = self.client.recv()
        self.assertEqual((number, r.u64(), r.u64()), (10638, 0, 0))

    def test_a_letter_upgrade_raises_an_owned_general(self):
        self.client.send(14505, struct.pack(">Q", 100002))
        number, r = self.client.recv()
        self.assertEqual((number, r.u8()), (14506, 1))
        self.client.send(14505, struct.pack(">Q", 42))
        number, r = self.client.recv()
        self.assertEqual((number, r.u8()), (14506, 4))

    def test_draws_take_the_deal_in_order_and_turning_all_takes_the_rest(self):
        self.client.send(11105, struct.pack(">B", 4))
        number, r = self.client.recv()
        self.assertEqual((number, r.u8(), r.u8(), r.u16(), r.u8()), (11106, 1, 4, 1, 1))  # the general first
        r.u32()
        self.client.send(11105, struct.pack(">B", 4))
        number, r = self.client.recv()
        self.assertEqual((number, r.u8()), (11106, 3))
        self.client.send(11120)
        number, r = self.client.recv()
        self.assertEqual((number, r.u8(), r.u16()), (11121, 1, 5))
        positions = []
        for _ in range(5):
            positions.append(r.u8())
            r.u8(), r.u32()
        self.assertEqual(positions, [0, 1, 2, 3, 5])
        self.client.send(11120)
        self.assertEqual(self.client.recv()[0], 11121)
        self.client.send(11107)
        number, r = self.client.recv()
        self.assertEqual((number, r.u8(), r.u16()), (11108, 1, 6))


if __name__ == "__main__":
    unittest.main()
