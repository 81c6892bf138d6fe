"""The rune set and treasure reset answers of the dev server, played through a real connection to it."""
import os
import struct
import sys
import unittest

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))

from qzdev import handlers, log  # noqa: E402
from harness import ServerCase  # noqa: E402

log.quiet = True
handlers.load_all()


class RuneTreasureTest(ServerCase):
    def equip(self, pos, rune_type, uid):
        self.client.send(16904, struct.pack(">BBQQ", pos, rune_type, uid, 0))
        number, r = self.client.recv()
        self.assertEqual(number, 16905)
        result = r.u8()
        return (result, r.u8(), r.u64(), r.u64()) if result == 1 else (result,)

    def reset(self, uid):
        self.client.send(10639, struct.pack(">Q", uid))
        number, r = self.client.recv()
        self.assertEqual(number, 10640)
        result = r.u8()
        got = (result, r.u64()) if result == 0 else (result,)
        self.assertEqual(r.remaining(), 0)
        return got

    def test_a_rune_set_replaces_the_one_of_its_type_at_that_position(self):
        self.assertEqual(self.equip(1, 1, 200021), (1, 1, 200021, 200019))
        self.assertEqual(self.equip(2, 1, 200019), (1, 2, 200019, 0))
        self.assertEqual(self.equip(1, 1, 42), (2,))            # not in the bag
        self.assertEqual(self.equip(1, 1, 200001), (2,))        # not a rune
        self.assertEqual(self.equip(10, 1, 200021), (2,))       # no such position

    def test_a_ranked_treasure_is_reset_once(self):
        self.assertEqual(self.reset(200003), (0, 200003))
        self.assertEqual(self.reset(200003), (3,))
        self.assertEqual(self.reset(200001), (3,))              # rank 0, no experience
        self.assertEqual(self.reset(7), (3,))


if __name__ == "__main__":
    unittest.main()
