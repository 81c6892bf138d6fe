"""The gem screen's answers of the dev server, played through a real connection to it."""
import os
import struct
import sys
import unittest

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))

from qzdev import handlers, log  # noqa: E402
from harness import ServerCase  # noqa: E402

log.quiet = True
handlers.load_all()

EQUIP = 200101  # holes: 1 attack with gem 200016, 2 any-gem empty; three at most


class GemTest(ServerCase):
    def entry(self, r):
        equip, holes = r.u64(), []
        for _ in range(r.u16()):
            holes.append((r.u8(), r.u16(), r.u64()))
            r.u8()
        return equip, holes

    def info(self, r):
        inlaid = [(r.u64(), r.u64(), r.u8()) for _ in range(r.u16())]
        equips = dict(self.entry(r) for _ in range(r.u16()))
        limit = r.u8()
        self.assertEqual(r.remaining(), 0)
        return inlaid, equips, limit

    def test_open_inlay_and_take_out(self):
        self.client.send(16206, struct.pack(">QQ", EQUIP, 100001))
        number, r = self.client.recv()
        self.assertEqual((number, r.u16()), (16207, 0))
        self.assertEqual(self.entry(r), (EQUIP, [(1, 10001, 200016), (2, 10015, 0), (3, 10001, 0)]))
        self.client.send(16206, struct.pack(">QQ", EQUIP, 100001))
        number, r = self.client.recv()
        self.assertEqual((number, r.u16()), (16207, 1))  # three holes at most

        self.client.send(16214, struct.pack(">QQB", 200014, EQUIP, 2))
        number, r = self.client.recv()
        self.assertEqual(number, 16202)
        inlaid, equips, limit = self.info(r)
        self.assertIn((200014, EQUIP, 2), inlaid)
        self.assertEqual(limit, 5)
        number, r = self.client.recv()
        self.assertEqual((number, r.u16()), (16215, 0))
        for refused in ((200015, EQUIP, 2), (200015, EQUIP, 9), (200001, EQUIP, 3), (200014, EQUIP, 3)):
            self.client.send(16214, struct.pack(">QQB", *refused))
            number, r = self.client.recv()
            self.assertEqual((number, r.u16()), (16215, 1), refused)

        self.client.send(16210, struct.pack(">Q", 200014))
        number, r = self.client.recv()
        self.assertEqual(number, 16202)
        self.assertNotIn(200014, [g for g, _, _ in self.info(r)[0]])
        number, r = self.client.recv()
        self.assertEqual((number, r.u64()), (16211, 0))

        self.client.send(16201)  # the loading's request now answers from the player's state
        number, r = self.client.recv()
        self.assertEqual(self.info(r)[1][EQUIP][2], (3, 10001, 0))

    def test_refresh_keeps_locked_and_filled_holes(self):
        self.client.send(16206, struct.pack(">QQ", EQUIP, 100001))
        self.client.recv()
        self.client.send(16208, struct.pack(">QQHB", EQUIP, 100001, 1, 3))
        number, r = self.client.recv()
        self.assertEqual((number, r.u16()), (16209, 0))
        self.assertEqual(self.entry(r)[1], [(1, 10001, 200016), (2, 10001, 0), (3, 10001, 0)])
        self.client.send(16208, struct.pack(">QQH", 42, 0, 0))
        number, r = self.client.recv()
        self.assertEqual((number, r.u16()), (16209, 1))


if __name__ == "__main__":
    unittest.main()
