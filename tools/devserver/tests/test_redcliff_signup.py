"""The red cliff sign-up answers of the dev server: the average set by its route, the match push, the
status push, the score list, the first-win reward and the island choice with its update."""
import os
import struct
import sys
import time
import unittest

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))

from qzdev import handlers, log  # noqa: E402
from qzdev.handlers import redcliff  # noqa: E402
from harness import ServerCase  # noqa: E402

log.quiet = True
handlers.load_all()


def reward(r):
    """A reward block: the first amount and the item count (both item and general lists read)."""
    amounts = [r.u32() for _ in range(5)]
    items = [(r.u16(), r.u8(), r.u8(), r.u16()) for _ in range(r.u16())]
    generals = [(r.u16(), r.u16(), r.u16()) for _ in range(r.u16())]
    return amounts[0], len(items) + len(generals)


def members(r):
    out = []
    for _ in range(r.u16()):
        role, name = r.u32(), r.string()
        r.u8(), r.u8(), r.u64(), r.u16(), r.u16()
        out.append((role, name))
    return out


class RedCliffSignUpTest(ServerCase):
    def test_the_average_route_sets_the_sign_up_answer(self):
        n, r = self.ask(16412)
        self.assertEqual((n, r.u8(), r.u16()), (16413, 1, 30))
        self.post(redcliff.average, seconds=75)
        n, r = self.ask(16412)
        self.assertEqual((n, r.u8(), r.u16()), (16413, 1, 75))
        n, r = self.ask(16414)
        self.assertEqual((n, r.u8()), (16415, 1))

    def test_a_match_pushes_both_lists_and_the_battle_begins_later(self):
        before = int(time.time())
        self.post(redcliff.match, begin=5)
        n, r = self.client.recv()
        self.assertEqual(n, 16416)
        begin = r.u32()
        self.assertTrue(before + 5 <= begin <= int(time.time()) + 5)
        shu, wei = members(r), members(r)
        self.assertEqual(r.remaining(), 0)
        self.assertEqual([role for role, _ in shu], [10001, 600101, 600102])
        self.assertEqual(len(wei), 2)
        n, r = self.ask(16417)
        r.u16(), r.u16(), r.u16(), r.u16(), r.u64()
        self.assertEqual(r.u64(), begin)
        n, r = self.ask(16410)
        r.u8(), r.u64(), r.u16()
        self.assertEqual(r.u16(), 1)
        self.assertEqual(self.post(redcliff.match, begin="x")[0], 400)

    def test_choosing_an_island_answers_then_pushes_the_update(self):
        self.post(redcliff.match, begin=60)
        self.client.recv()
        n, r = self.ask(16466)
        self.assertEqual((n, r.u16()), (16464, 0))
        n, r = self.ask(16462, struct.pack(">H", 10002))
        self.assertEqual((n, r.u16()), (16463, 1))
        n, r = self.client.recv()
        self.assertEqual((n, r.u16(), r.u32(), r.u16()), (16464, 1, 10001, 10002))
        self.ask(16462, struct.pack(">H", 10003))
        n, r = self.client.recv()
        self.assertEqual((n, r.u16(), r.u32(), r.u16()), (16464, 1, 10001, 10003))

    def test_status_push_score_list_and_first_win(self):
        self.post(redcliff.sign_state, status=2, change=100)
        n, r = self.client.recv()
        self.assertEqual((n, r.u8()), (16442, 2))
        self.assertGreaterEqual(r.u64(), int(time.time()) + 99)
        n, r = self.ask(16459)
        self.assertEqual((n, r.u16()), (16460, 3))
        self.assertEqual(reward(r), (300, 0))
        rows = []
        for _ in range(r.u16()):
            rows.append((r.u8(), r.u32(), r.string(), r.u16(), r.u16()))
            reward(r)
        self.assertEqual(r.remaining(), 0)
        self.assertEqual([row[0] for row in rows], [1, 2, 3])
        self.assertEqual(rows[0][1], 10001)
        n, r = self.ask(16467)
        self.assertEqual(n, 16468)
        r.u64()
        self.assertEqual(r.u16(), 1)
        self.assertEqual(reward(r), (500, 0))
        self.assertEqual(r.remaining(), 0)


if __name__ == "__main__":
    unittest.main()
