"""The mail box's and the fight reports' answers of the dev server, played through a real connection."""
import os
import struct
import sys
import unittest

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))

from qzdev import handlers, log  # noqa: E402
from harness import ServerCase  # noqa: E402

log.quiet = True
handlers.load_all()


class MailTest(ServerCase):
    def mails(self, r):
        out = []
        for _ in range(r.u16()):
            mail_id, kind = r.u64(), r.u8()
            r.u32(), r.string(), r.string(), r.u32(), r.u16()
            self.assertEqual(r.u16(), 0)
            if r.u16():
                for _ in range(r.u16()):
                    r.u16(), r.u32()
                for _ in range(r.u16()):
                    r.u16(), r.u32()
            out.append((mail_id, kind))
        return out

    def counts(self, r):
        self.assertEqual(r.u16(), 5)
        return [r.u8() for _ in range(5)]

    def test_a_fetched_tab_counts_read_and_a_drawn_reward_goes(self):
        self.client.send(11420)
        n, r = self.client.recv()
        self.assertEqual(n, 11421)
        self.assertEqual(self.counts(r), [2, 1, 0, 1, 1])
        self.client.send(11401, struct.pack(">BQ", 1, 0))
        n, r = self.client.recv()
        self.assertEqual((n, r.u8(), r.u8(), r.u8()), (11402, 1, 1, 1))
        self.assertEqual(self.mails(r), [(2, 2), (1, 1)])
        self.assertEqual(self.counts(r), [0, 1, 0, 1, 1])
        self.assertEqual(r.remaining(), 0)
        self.client.send(11406, struct.pack(">Q", 2))
        self.assertEqual(self.client.recv()[1].u8(), 1)
        self.client.send(11430, struct.pack(">BQ", 1, 99))
        n, r = self.client.recv()
        self.assertEqual((n, r.u8(), r.u8()), (11431, 1, 1))
        self.assertEqual(self.mails(r), [(1, 1)])

    def test_a_report_replays_and_a_new_mail_needs_a_name(self):
        self.client.send(11501, struct.pack(">BQ", 4, 0))
        n, r = self.client.recv()
        self.assertEqual((n, r.u8(), r.u8(), r.u16()), (11502, 4, 1, 1))
        self.assertEqual((r.u64(), r.u8()), (11, 0xD0))
        self.client.send(11520, struct.pack(">QB", 11, 4))
        n, r = self.client.recv()
        self.assertEqual((n, r.u8(), r.u16()), (11521, 1, 1))
        self.client.send(11520, struct.pack(">QB", 99, 4))
        self.assertEqual(self.client.recv()[1].u8(), 0)
        self.client.send(11410, struct.pack(">IH", 0, 0) + struct.pack(">H", 2) + b"hi")
        n, r = self.client.recv()
        self.assertEqual((n, r.u8()), (11411, 2))


if __name__ == "__main__":
    unittest.main()
