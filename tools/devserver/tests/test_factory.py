"""The armament factory and workshop answers of the dev server, on its own clock, through a real connection."""
import os
import struct
import sys
import unittest

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))

from qzdev import handlers, log  # noqa: E402
from harness import ServerCase  # noqa: E402

log.quiet = True
handlers.load_all()
factory = handlers.factory


class FactoryTest(ServerCase):
    def setUp(self):
        super().setUp()
        self.clock = 1000000
        self.real_now = factory.now
        factory.now = lambda: self.clock

    def tearDown(self):
        factory.now = self.real_now
        super().tearDown()

    def ask(self, number, body, reply):
        self.client.send(number, body)
        n, r = self.client.recv()
        self.assertEqual(n, reply)
        return r

    def test_a_production_runs_and_is_collected_once_finished(self):
        r = self.ask(15001, b"", 15002)
        self.assertEqual((r.u8(), r.u32(), r.u32(), r.u16()), (0, 0, 0, 2))
        r = self.ask(15004, struct.pack(">I", 20001), 15005)
        self.assertEqual((r.u8(), r.u32(), r.u32(), r.u32()), (0, 1000060, 0, 20001))
        self.assertEqual(self.ask(15004, struct.pack(">I", 30001), 15005).u8(), 1)  # one at a time
        r = self.ask(15006, struct.pack(">I", 20001), 15007)
        self.assertEqual((r.u32(), r.u8(), r.remaining()), (20001, 1, 0))         # not finished
        self.clock += 60
        r = self.ask(15006, struct.pack(">I", 20001), 15007)
        self.assertEqual((r.u32(), r.u8()), (20001, 0))
        self.assertEqual([r.u32() for _ in range(5)] + [r.u16(), r.u16()], [0, 0, 0, 0, 0, 1, 1001])
        r = self.ask(15010, struct.pack(">I", 20001), 15011)
        self.assertEqual((r.u32(), r.u8()), (20001, 1))                          # nothing runs

    def test_a_sped_up_production_finished_a_second_ago_is_collected_at_once(self):
        self.ask(15004, struct.pack(">I", 20001), 15005)
        r = self.ask(15008, struct.pack(">I", 20001), 15009)
        self.assertEqual((r.u32(), r.u8(), r.u32(), r.u32(), r.u32()), (20001, 0, 999999, 0, 20001))
        r = self.ask(15006, struct.pack(">I", 20001), 15007)
        self.assertEqual((r.u32(), r.u8()), (20001, 0))
        r = self.ask(15008, struct.pack(">I", 20001), 15009)
        self.assertEqual((r.u32(), r.u8()), (20001, 2))                          # nothing runs

    def test_a_workshop_make_is_drawn_into_the_bag_when_its_time_is_over(self):
        r = self.ask(17705, b"", 17706)
        self.assertEqual((r.u64(), r.u64(), r.u64()), (500, 500, 500))
        r = self.ask(17736, struct.pack(">HHHH", 1, 1001, 2, 1), 17737)
        self.assertEqual((r.u8(), r.u16(), r.u16(), r.u16(), r.u64()), (1, 1, 1001, 2, 1000000))
        self.assertEqual(self.ask(17736, struct.pack(">HHHH", 1, 1002, 2, 1), 17737).u8(), 5)
        self.assertEqual(self.ask(17736, struct.pack(">HHHH", 1, 77, 1, 1), 17737).u8(), 2)
        r = self.ask(17711, b"", 17712)
        self.assertEqual((r.u64(), r.u8(), r.u16(), r.u16(), r.u64(), r.u16()), (0, 1, 1, 1001, 1000000, 2))
        self.assertEqual(self.ask(17742, struct.pack(">HHH", 1, 1001, 2), 17743).u8(), 0)
        self.clock += 60
        self.client.send(17742, struct.pack(">HHH", 1, 1001, 2))
        n, r = self.client.recv()
        self.assertEqual((n, r.u16(), r.u64() > 0, r.u16()), (10613, 1, True, 1001))
        n, r = self.client.recv()
        self.assertEqual((n, r.u8(), r.u16(), r.u16(), r.u16()), (17743, 1, 1, 1001, 2))
        self.assertEqual(self.ask(17711, b"", 17712).u64(), 0)

    def test_the_smelter_and_workshop_upgrades_and_a_cancelled_make(self):
        r = self.ask(17701, b"", 17702)
        self.assertEqual((r.u64(), r.u8(), r.u16()), (0, 1, 100))
        r = self.ask(17707, b"", 17708)
        self.assertEqual((r.u8(), r.u64()), (1, 1000000))
        self.assertEqual(self.ask(17707, b"", 17708).u8(), 3)                    # one runs
        r = self.ask(17724, b"", 17725)
        self.assertEqual((r.u8(), r.u64()), (1, 25))                             # half back
        self.assertEqual(self.ask(17726, b"", 17727).u8(), 2)                    # none runs
        self.assertEqual(self.ask(17715, b"", 17716).u8(), 1)
        self.assertEqual(self.ask(17731, b"", 17732).u8(), 1)
        r = self.ask(17711, b"", 17712)
        self.assertEqual((r.u64(), r.u8()), (0, 2))
        r = self.ask(17705, b"", 17706)
        self.assertEqual(r.u64(), 500 - 50 + 25 - 50)
        self.ask(17736, struct.pack(">HHHH", 1, 1001, 3, 1), 17737)
        r = self.ask(17738, struct.pack(">HH", 1001, 3), 17739)
        self.assertEqual((r.u8(), r.u16(), r.u16(), r.u64()), (1, 3, 0, 10))
        self.assertEqual(self.ask(17738, struct.pack(">HH", 1001, 3), 17739).u8(), 2)

    def test_a_smelt_of_an_unknown_uid_is_refused(self):
        body = struct.pack(">HQQ", 1, 987654321, 1)
        self.assertEqual(self.ask(17709, body, 17710).u8(), 3)


if __name__ == "__main__":
    unittest.main()
