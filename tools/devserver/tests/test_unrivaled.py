"""The unrivaled mode's first answers of the dev server, through a real connection."""
import os
import sys
import unittest

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))

from qzdev import handlers, log  # noqa: E402
from harness import ServerCase  # noqa: E402

log.quiet = True
handlers.load_all()


class UnrivaledTest(ServerCase):
    def ask(self, number):
        self.client.send(number)
        n, r = self.client.recv()
        self.assertEqual(n, number + 1)
        return r

    def test_schedule_line_up_and_draw_states(self):
        r = self.ask(15703)
        self.assertEqual((r.u32(), r.u32(), r.remaining()), (1, 1, 0))
        r = self.ask(15705)
        self.assertEqual((r.u16(), r.u16(), r.u16(), r.u64(), r.remaining()), (0, 0, 0, 0, 0))
        r = self.ask(15716)
        self.assertEqual((r.u16(), r.remaining()), (0, 0))


if __name__ == "__main__":
    unittest.main()
