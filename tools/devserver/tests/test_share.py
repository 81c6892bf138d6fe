"""The sharing and rebirth answers of the dev server, played through a real connection to it."""
import os
import sys
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from harness import ServerCase  # noqa: E402
from qzdev.wire import Writer  # noqa: E402


class ShareTest(ServerCase):
    def ask(self, message, body=b""):
        self.client.send(message, body)
        return self.client.recv()

    def test_binding_answers_success(self):
        number, r = self.ask(11810)
        self.assertEqual((number, r.u8()), (11811, 1))

    def test_a_share_is_rewarded_once_per_kind(self):
        number, r = self.ask(11812, Writer().u16(10).bytes())
        self.assertEqual((number, r.u8(), r.u16()), (11813, 1, 1))
        amounts = [r.u32() for _ in range(5)]
        self.assertEqual(amounts, [1000, 0, 0, 20, 0])
        self.assertEqual(r.u16(), 1)
        self.assertEqual((r.u16(), r.u8(), r.u8(), r.u16()), (11001, 1, 0, 2))
        self.assertEqual((r.u16(), r.remaining()), (0, 0))
        _, again = self.ask(11812, Writer().u16(10).bytes())
        self.assertEqual(again.u8(), 2)
        _, none = self.ask(11812, Writer().u16(0).bytes())
        self.assertEqual(none.u8(), 3)

    def test_rebirth_counts_up_to_the_last(self):
        for count in range(1, 6):
            number, r = self.ask(16601)
            self.assertEqual((number, r.u8(), r.u8()), (16602, 1, count))
        _, r = self.ask(16601)
        self.assertEqual((r.u8(), r.remaining()), (3, 0))


if __name__ == "__main__":
    unittest.main()
