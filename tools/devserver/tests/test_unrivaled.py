"""The unrivaled mode's answers of the dev server, through a real connection."""
import os
import sys
import unittest
import urllib.request

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))

from qzdev import handlers, log  # noqa: E402
from qzdev.wire import Writer  # noqa: E402
from harness import Client, DevCase, ServerCase  # noqa: E402

log.quiet = True
handlers.load_all()


from qzdev.handlers import unrivaled  # noqa: E402


class UnrivaledTest(ServerCase):
    def answer(self, number, body=b""):
        n, r = self.ask(number, body)
        self.assertEqual(n, number + 1)
        return r

    def test_schedule_line_up_and_draw_states(self):
        r = self.answer(15703)
        self.assertEqual((r.u32(), r.u32(), r.remaining()), (1, 1, 0))
        r = self.answer(15705)
        self.assertEqual((r.u16(), r.u16(), r.u16(), r.u64(), r.remaining()), (0, 0, 0, 0, 0))
        r = self.answer(15716)
        self.assertEqual(r.u16(), 3)
        self.assertEqual([(r.u32(), r.u8()) for _ in range(3)], [(2, 0), (4, 0), (5, 0)])

    def test_standup_fight_rank_and_draw(self):
        r = self.answer(15708, Writer().u64(0).u8(1).bytes())
        self.assertEqual((r.u8(), r.remaining()), (0, 0))
        r = self.answer(15708, Writer().u64(77).u8(1).bytes())
        self.assertEqual((r.u8(), r.u16(), r.u64(), r.u8(), r.u64(), r.u8(), r.u64(), r.remaining()),
                         (1, 1, 77, 1, 1000, 0, 1000, 0))
        r = self.answer(15705)
        self.assertEqual((r.u16(), r.u64()), (1, 77))
        r = self.answer(15710, Writer().u32(5).bytes())
        self.assertEqual((r.u8(), r.u32(), r.remaining()), (2, 1, 0))
        r = self.answer(15710, Writer().u32(1).bytes())
        self.assertEqual(r.u8(), 1)
        progress = r.u32()
        self.assertEqual(progress, 3, "the next fight row, past box 2")
        r = self.answer(15703)
        self.assertEqual(r.u32(), progress)
        r = self.answer(15714)
        self.assertEqual((r.u16(), r.u64(), r.u32(), r.u64(), r.u32(), r.u16()), (1, 0, progress, 0, 0, 1))
        self.assertTrue(r.string())
        r = self.answer(15718, Writer().u32(4).bytes())
        self.assertEqual(r.u32(), 0, "not reached")
        r = self.answer(15718, Writer().u32(2).bytes())
        self.assertEqual(r.u32(), 1)
        r = self.answer(15718, Writer().u32(2).bytes())
        self.assertEqual(r.u32(), 0)
        r = self.answer(15716)
        self.assertEqual((r.u16(), r.u32(), r.u8()), (3, 2, 1))
        r = self.answer(15701)
        self.assertEqual(r.u8(), 1)

    def test_reset_starts_the_run_again(self):
        self.answer(15708, Writer().u64(77).u8(1).bytes())
        self.answer(15710, Writer().u32(1).bytes())
        self.answer(15718, Writer().u32(2).bytes())
        self.post(unrivaled.reset)
        r = self.answer(15703)
        self.assertEqual(r.u32(), 1)
        r = self.answer(15705)
        self.assertEqual(r.u16(), 0)
        r = self.answer(15716)
        self.assertEqual((r.u16(), r.u32(), r.u8()), (3, 2, 0))


class UnrivaledRefreshTest(DevCase):
    def test_the_route_pushes_the_daily_refresh(self):
        client = Client(self.dev.game.port)
        try:
            client.send(15703)
            self.assertEqual(client.recv()[0], 15704)
            url = "http://127.0.0.1:%d/dev/unrivaled/refresh" % self.http.port
            with urllib.request.urlopen(urllib.request.Request(url, data=b"", method="POST"), timeout=5) as r:
                self.assertEqual(r.read().decode("utf-8"), "pushed 15712")
            n, r = client.recv()
            self.assertEqual((n, r.remaining()), (15712, 0))
        finally:
            client.close()


if __name__ == "__main__":
    unittest.main()
