"""The generals' answers of the dev server, played through a real connection to it."""
import os
import struct
import sys
import unittest
import urllib.request

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from harness import Client, DevCase, ServerCase  # noqa: E402,F401  (Client: other tests import it from here)
from qzdev import handlers  # noqa: E402


class GeneralTest(ServerCase):
    scenario = {"compress_over": 100}

    def test_general_list_comes_in_pages_of_the_sample_types(self):
        self.client.send(10401)
        number, _ = self.client.recv()
        self.assertEqual(number, 10402)
        types = {int(g[0]) for g in handlers.general.tables()["generals"]}
        seen, pages = [], None
        while pages is None or len(seen) < pages:
            number, r = self.client.recv()
            self.assertEqual(number, 14027)
            pages, page, n = r.u8(), r.u8(), r.u16()
            self.assertEqual(page, len(seen) + 1)
            for _ in range(n):
                uid, type_id = r.u64(), r.u16()
                r.u16(), r.u16(), r.u32(), r.i64(), r.u64(), r.u64()
                self.assertIn(type_id, types)
                seen.append(page)
            self.assertEqual(r.remaining(), 0)
        self.assertGreaterEqual(pages, 2)

    def test_a_generals_detail_attributes_follow_its_rank_and_a_stranger_gets_zeros(self):
        self.client.send(10416, struct.pack(">Q", 100003))
        number, r = self.client.recv()
        self.assertEqual((number, r.u64()), (10417, 100003))
        values = [r.i16() for _ in range(14)]
        self.assertEqual(r.remaining(), 0)
        self.assertEqual(values[:3], [112, 122, 72])  # types 11, 12, 7 of a rank-2 general
        self.client.send(10416, struct.pack(">Q", 42))
        number, r = self.client.recv()
        self.assertEqual((number, r.u64(), [r.i16() for _ in range(14)]), (10417, 42, [0] * 14))

    def test_a_rank_up_checks_its_generals_and_updates_the_target(self):
        # The sample state: uid 100001 + i at rank i % 12. A stranger or the target itself as cost is
        # refused.
        for cost in (42, 100001):
            self.client.send(10424, struct.pack(">QQ", 100001, cost))
            number, r = self.client.recv()
            self.assertEqual((number, r.u8()), (10425, 4))
        self.client.send(10424, struct.pack(">QQ", 42, 0))
        number, r = self.client.recv()
        self.assertEqual((number, r.u8()), (10425, 2))
        self.client.send(10424, struct.pack(">QQ", 100002, 0))  # a breakthrough: one rank
        number, r = self.client.recv()
        self.assertEqual((number, r.u8(), r.u64(), r.u64()), (10425, 1, 100002, 0))
        number, r = self.client.recv()
        self.assertEqual((number, r.u64(), r.u16()), (10405, 100002, 2))

    def test_a_feed_checks_its_generals_and_raises_the_target(self):
        # The sample: 100001 ... 100003 on the line-up, 100004 a lieutenant.
        gens = {g["uid"]: g for g in handlers.general._new_state()["generals"]}
        stars = {t: s for t, s, _, _ in handlers.general.tables()["generals"]}
        for target, food, result in ((42, [100005], 2), (100005, [], 4), (100005, [100005], 3),
                                     (100005, [100006, 100006], 3), (100005, [42], 3), (100005, [100002], 5)):
            body = struct.pack(">QH", target, len(food)) + b"".join(struct.pack(">Q", u) for u in food)
            self.client.send(10422, body)
            number, r = self.client.recv()
            self.assertEqual((number, r.u8(), r.u64()), (10423, result, target))
        food = [100006, 100007]
        self.client.send(10422, struct.pack(">QH", 100005, 2) + b"".join(struct.pack(">Q", u) for u in food))
        number, r = self.client.recv()
        self.assertEqual((number, r.u8(), r.u64()), (10423, 1, 100005))
        gain = 0
        for u in food:
            gain = int(gain + gens[u]["exp"] * 0.5 + handlers.general.EAT_BONUS.get(stars[gens[u]["type"]], 0))
        number, r = self.client.recv()
        uid, _, level, _, _, _, exp = r.u64(), r.u16(), r.u16(), r.u32(), r.i64(), r.u64(), r.u64()
        self.assertEqual((number, uid, exp), (10405, 100005, gens[100005]["exp"] + gain))
        self.assertEqual(level, max(gens[100005]["level"], handlers.general.level_of(exp)))
        self.client.send(10422, struct.pack(">QHQ", 100005, 1, 100006))  # eaten already
        number, r = self.client.recv()
        self.assertEqual((number, r.u8()), (10423, 3))

    def test_a_sale_checks_its_generals_and_pays_coins(self):
        for body, result in ((struct.pack(">H", 0), 2), (struct.pack(">HQ", 1, 42), 2),
                             (struct.pack(">HQQ", 2, 100006, 100006), 2), (struct.pack(">HQ", 1, 100001), 3)):
            self.client.send(10414, body)
            number, r = self.client.recv()
            self.assertEqual((number, r.u8()), (10415, result))
        self.client.send(10414, struct.pack(">HQQ", 2, 100006, 100007))
        number, r = self.client.recv()
        self.assertEqual((number, r.u8(), r.u16(), r.u8(), r.u16()), (10415, 1, 1, 1, 21100))
        gain = r.u32()
        self.assertGreater(gain, 0)
        number, r = self.client.recv()
        self.assertEqual(number, 10109)
        self.client.send(10414, struct.pack(">HQ", 1, 100006))  # sold already
        self.assertEqual(self.client.recv()[1].u8(), 2)

    def test_a_star_track_opens_and_takes_its_steps(self):
        uid = 100005
        self.client.send(13801, struct.pack(">Q", uid))
        number, r = self.client.recv()
        self.assertEqual((number, r.u8(), r.u16()), (13802, 0, 0))
        self.client.send(13808, struct.pack(">BQI", 1, uid, 1001))  # not open yet
        self.assertEqual(self.client.recv()[1].u8(), 2)
        self.client.send(13806, struct.pack(">BQ", 1, uid))
        number, r = self.client.recv()
        self.assertEqual((number, r.u8(), r.u8(), r.u16(), r.u32()), (13807, 1, 1, 1, 1001))
        self.client.send(13810, struct.pack(">BQ", 1, uid))
        number, r = self.client.recv()
        self.assertEqual((number, r.u8(), r.u16(), r.u32()), (13811, 1, 1, 1001))
        self.client.send(13808, struct.pack(">BQI", 1, uid, 1002))  # not the current step
        self.assertEqual(self.client.recv()[1].u8(), 3)
        steps = len(handlers.general_star.costs())
        for k in range(1, steps + 1):
            self.client.send(13808, struct.pack(">BQI", 1, uid, 1000 + k))
            number, r = self.client.recv()
            self.assertEqual((number, r.u8(), r.u32()), (13809, 1, 1000 + k + 1 if k < steps else 1201))
        self.client.send(13808, struct.pack(">BQI", 1, uid, 1201))
        self.assertEqual(self.client.recv()[1].u8(), 4)
        self.client.send(13801, struct.pack(">Q", uid))
        number, r = self.client.recv()
        self.assertEqual((number, r.u8(), r.u16(), r.u32()), (13802, 1, 1, 1201))

    def test_first_requests_are_answered(self):
        self.client.send(14501)
        self.client.send(13804)
        self.client.send(11101)
        self.client.send(11601, b"\x01")
        self.client.send(11601, b"\x02")
        self.client.send(17401)
        got = [self.client.recv() for _ in range(6)]
        self.assertEqual([n for n, _ in got], [14502, 13805, 11102, 11602, 11602, 17402])
        letters = got[0][1]
        n = letters.u16()
        self.assertGreater(n, 0)
        self.assertGreater(letters.u32(), 10000)
        star = got[1][1]
        self.assertEqual((star.u8(), star.u32()), (10, 500))
        cards = got[2][1]
        self.assertEqual(cards.u16(), 0)
        self.assertEqual(cards.u16(), 6)
        self.assertEqual(got[3][1].u8(), 1)
        self.assertEqual(got[4][1].u8(), 2)
        info = got[5][1]
        self.assertEqual(info.u8(), 0)
        self.assertEqual(info.u16(), 1)

    def test_a_successful_talent_request_is_followed_by_the_tree_list(self):
        self.client.send(17407, struct.pack(">II", 1, 11))
        number, r = self.client.recv()
        self.assertEqual((number, r.u8()), (17408, 0))
        number, r = self.client.recv()
        self.assertEqual(number, 17402)
        self.assertEqual(r.u8(), 0)
        trees = {}
        for _ in range(r.u16()):
            tree, n = r.u32(), r.u16()
            trees[tree] = dict((r.u32(), r.u32()) for _ in range(n))
        self.assertEqual(trees[1][11], 1)
        self.client.send(17405, struct.pack(">I", 2))  # needs a total level of 5
        number, r = self.client.recv()
        self.assertEqual((number, r.u8()), (17406, 3))
        self.client.send(17409)
        number, r = self.client.recv()
        self.assertEqual((number, r.u8()), (17410, 0))
        number, _ = self.client.recv()
        self.assertEqual(number, 17402)
        self.client.send(17409)
        number, r = self.client.recv()
        self.assertEqual((number, r.u8()), (17410, 2))


class GeneralRankRouteTest(DevCase):
    def post_query(self, path):
        url = "http://127.0.0.1:%d%s" % (self.http.port, path)
        with urllib.request.urlopen(urllib.request.Request(url, data=b"", method="POST"), timeout=5) as r:
            return r.read().decode("utf-8")

    def test_the_route_raises_the_first_generals_rank_and_pushes_it(self):
        client = Client(self.dev.game.port)
        try:
            client.send(10416, struct.pack(">Q", 100001))  # any answer: the session is known
            client.recv()
            self.assertEqual(self.post_query("/dev/general/rank?value=10"), "rank 10 for 1 clients")
            number, r = client.recv()
            self.assertEqual((number, r.u64(), r.u16()), (10405, 100001, 10))
        finally:
            client.close()


if __name__ == "__main__":
    unittest.main()
