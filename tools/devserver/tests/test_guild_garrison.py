"""The garrison and force practice answers of the dev server, through a real connection."""
import os
import sys
import unittest

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from qzdev import handlers, log  # noqa: E402
from harness import ServerCase  # noqa: E402

log.quiet = True
handlers.load_all()


class GarrisonTest(ServerCase):
    def ask(self, number, body=b""):
        self.client.send(number, body)
        return self.client.recv()

    def test_the_battle_stage_lists_three_stations_with_the_own_second(self):
        number, r = self.ask(16103)
        self.assertEqual((number, r.u32(), r.u32(), r.u16()), (16104, 0, 2, 3))
        guilds = []
        for _ in range(3):
            rank, gid = r.u32(), r.u32()
            r.string(), r.u32(), r.u32(), r.u32(), r.string(), r.u32(), r.u32(), r.u8()
            guilds.append((rank, gid))
        self.assertEqual([g[0] for g in guilds], [1, 2, 3])
        self.assertGreater(r.u32(), 0)
        self.assertEqual(r.remaining(), 0)

    def test_a_practice_raises_the_force_and_is_logged(self):
        number, r = self.ask(13268)
        self.assertEqual((number, r.u8(), r.u32(), r.u32(), r.u32()), (13269, 0, 1, 0, 5))
        number, r = self.ask(13270)
        self.assertEqual((number, r.u8(), r.u32(), r.u32()), (13271, 0, 100, 4))
        number, r = self.ask(13272)
        self.assertEqual((number, r.u8()), (13273, 2), "below the maximum")
        number, r = self.ask(13268)
        r.u8(), r.u32(), r.u32(), r.u32()
        for _ in range(4):
            r.u32()
        r.u16(), r.u16(), r.u16()
        self.assertEqual(r.u16(), 1, "one log line")


if __name__ == "__main__":
    unittest.main()
