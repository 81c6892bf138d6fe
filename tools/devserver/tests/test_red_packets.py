"""Red-packet gifting on the dev server: the friends, a packet opened from one of them and sent
back, a second send to the same friend refused, the logs, and an empty stock of packets."""
import os
import sys
import unittest

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from qzdev.wire import Writer  # noqa: E402
from harness import ServerCase  # noqa: E402


class RedPacketTest(ServerCase):
    def friends(self):
        number, r = self.ask(16505, b"")
        self.assertEqual(number, 16506)
        out = []
        for _ in range(r.u16()):
            role_id, _male, _level, _title, name = r.u32(), r.u8(), r.u8(), r.u8(), r.string()
            r.u64(), r.u32(), r.string()
            out.append((role_id, name, r.u8()))
        self.assertEqual(r.remaining(), 0)
        return out

    def log(self, number):
        got, r = self.ask(number, b"")
        self.assertEqual(got, number + 1)
        total, n = r.u16(), r.u16()
        rows = []
        for _ in range(n):
            rows.append(r.u32())
            r.string(), r.u8(), r.u8()
        self.assertEqual(r.remaining(), 0)
        return total, rows

    def test_a_packet_opened_is_sent_back_once(self):
        friends = self.friends()
        self.assertEqual(len(friends), 2)
        self.assertEqual([f[2] for f in friends], [0, 0])
        number, r = self.ask(16515, b"")
        self.assertEqual((number, r.u8(), r.u16()), (16516, 1, 1))
        sender = r.u32()
        r.string(), r.u8(), r.u8()
        self.assertEqual((r.u16(), r.u8(), r.u32(), r.u32(), r.remaining()), (1, 2, 0, 50, 0))
        self.assertIn(sender, [f[0] for f in friends])
        self.assertEqual(self.log(16513), (1, [sender]))
        number, r = self.ask(16508, Writer().u32(sender).bytes())
        self.assertEqual((number, r.u8()), (16509, 1))
        number, r = self.ask(16508, Writer().u32(sender).bytes())
        self.assertEqual((number, r.u8()), (16509, 2), "already sent to")
        number, r = self.ask(16508, Writer().u32(12345).bytes())
        self.assertEqual((number, r.u8()), (16509, 3), "not a friend")
        self.assertEqual(self.log(16510), (1, [sender]))
        self.assertEqual([f[2] for f in self.friends() if f[0] == sender], [1])

    def test_no_packet_left_is_refused(self):
        for _ in range(2):
            number, r = self.ask(16515, b"")
            self.assertEqual((number, r.u8()), (16516, 1))
        number, r = self.ask(16515, b"")
        self.assertEqual((number, r.u8(), r.remaining()), (16516, 2, 0))


if __name__ == "__main__":
    unittest.main()
