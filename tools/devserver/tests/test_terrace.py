"""The terrace's answers of the dev server: the info of every peri of the table, unlocking,
levelling to the cap, favour plays and the peri in battle, through a real connection."""
import os
import struct
import sys
import unittest

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))

from qzdev import handlers, log  # noqa: E402
from harness import ServerCase  # noqa: E402

log.quiet = True
handlers.load_all()


def peri(pid):
    return struct.pack(">I", pid)


class TerraceTest(ServerCase):
    def states(self, r, n):
        return [(r.u32(), r.u32(), r.u32(), r.u32()) for _ in range(n)]

    def test_info_unlock_level_to_the_cap_favour_and_battle(self):
        table = handlers.terrace.peri_table()
        self.assertEqual([pid for pid, _ in table], [10001, 10002, 10003])
        self.client.send(16001)
        n, r = self.client.recv()
        self.assertEqual((n, r.u8(), r.u32(), r.u16()), (16002, 0, 3, 3))
        self.assertEqual(self.states(r, 3), [(10001, 1, 0, 0), (10002, 0, 0, 0), (10003, 0, 0, 0)])
        self.client.send(16006, peri(10002))
        self.assertEqual(self.client.recv()[1].u32(), 1, "locked")
        self.client.send(16004, peri(10002))
        n, r = self.client.recv()
        self.assertEqual((n, r.u32(), r.u16(), self.states(r, 1)), (16005, 0, 1, [(10002, 1, 0, 0)]))
        self.client.send(16004, peri(10002))
        self.assertEqual(self.client.recv()[1].u32(), 1, "already unlocked")
        cap = dict(table)[10001]
        for level in range(2, cap + 1):
            self.client.send(16006, peri(10001))
            n, r = self.client.recv()
            self.assertEqual((n, r.u32(), r.u16(), self.states(r, 1)[0][1]), (16007, 0, 1, level))
        self.client.send(16006, peri(10001))
        self.assertEqual(self.client.recv()[1].u32(), 4, "at the cap")
        for plays in (2, 1, 0):
            self.client.send(16008, peri(10001))
            n, r = self.client.recv()
            self.assertEqual((n, r.u32(), r.u32(), r.u32(), r.u16(), r.u32()), (16009, 0, plays, 5 * (3 - plays), 1, 200))
        self.client.send(16008, peri(10001))
        self.assertEqual(self.client.recv()[1].u32(), 4, "no plays left")
        self.client.send(16010, peri(10001))
        n, r = self.client.recv()
        self.assertEqual((n, r.u32(), r.u16(), r.u16(), self.states(r, 1)[0][3]), (16011, 0, 0, 1, 1))
        self.client.send(16010, peri(10002))
        n, r = self.client.recv()
        self.assertEqual((n, r.u32(), r.u16()), (16011, 0, 1))
        self.assertEqual(self.states(r, 1), [(10001, cap, 0, 0)])
        self.assertEqual((r.u16(), self.states(r, 1)), (1, [(10002, 1, 0, 1)]))
        self.client.send(16010, peri(99))
        self.assertEqual(self.client.recv()[1].u32(), 2)


if __name__ == "__main__":
    unittest.main()
