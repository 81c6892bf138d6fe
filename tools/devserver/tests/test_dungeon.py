"""The event dungeons' answers of the dev server: a world-boss round started, fought and ended by
its control routes, and the Changban chain to its pass reward, through a real connection."""
import os
import struct
import sys
import time
import unittest

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))

from qzdev import handlers, log  # noqa: E402
from qzdev.http import Request  # noqa: E402
import test_campaign  # noqa: E402
from harness import ServerCase  # noqa: E402

log.quiet = True
handlers.load_all()


class Dev:
    def __init__(self, game):
        self.game = game


def u8(v):
    return struct.pack(">B", v)


class DungeonTest(ServerCase):
    def tearDown(self):
        with handlers.dungeon._rounds_lock:
            handlers.dungeon._rounds.update({1: None, 2: None})
        super().tearDown()

    def post(self, **query):
        request = Request(Dev(self.server), "POST", "/", {k: str(v) for k, v in query.items()}, {}, b"")
        return handlers.dungeon.world_boss(request)[0]

    def skip_fight_body(self, r):
        test_campaign.CampaignTest.skip_fight_body(self, r)

    def test_a_boss_round_from_start_to_its_end(self):
        self.wait_session()
        self.client.send(11201)
        n, r = self.client.recv()
        self.assertEqual((n, r.u8()), (11202, 0))
        self.client.send(11231)
        self.assertEqual(self.client.recv()[1].u8(), 2, "no round yet")
        self.assertEqual(self.post(boss=1, action="start", hp=500000), 200)
        n, r = self.client.recv()
        self.assertEqual((n, r.u64(), r.remaining()), (11220, 500000, 0))
        self.client.send(11201)
        n, r = self.client.recv()
        self.assertEqual((n, r.u8(), r.u64()), (11202, 1, 500000))
        n, r = self.client.recv()
        self.assertEqual((n, r.u64(), r.u64(), r.u32()), (11203, 500000, 0, 1))
        self.client.send(11231)
        n, r = self.client.recv()
        self.assertEqual((n, r.u8(), r.u16()), (11232, 1, 0))
        self.skip_fight_body(r)
        self.assertLess(r.u32(), time.time(), "the player may fight again at once")
        self.assertEqual((r.u32(), r.u32(), r.remaining()), (500, 20, 0))
        self.assertEqual(self.post(boss=1, action="harm", name="cao", damage=1000), 200)
        n, r = self.client.recv()
        self.assertEqual((n, r.u16(), r.string(), r.u64()), (11221, 1, "cao", 1000))
        self.assertEqual(self.client.recv()[0], 11220)
        self.assertEqual(self.post(boss=1, action="end", killed=1), 200)
        n, r = self.client.recv()
        self.assertEqual((n, r.u8(), r.u64()), (11225, 1, 500000))
        self.client.send(11211, struct.pack(">I", 0))
        n, r = self.client.recv()
        self.assertEqual((n, r.i16(), r.u32() > 0, r.u64(), r.u16()), (11213, 30, True, 500000, 1))
        self.assertEqual((r.string(), r.u64()), ("you", 120000))

    def test_the_second_boss_answers_on_its_own_block_and_routes_check_their_boss(self):
        self.client.send(12405, u8(2))
        n, r = self.client.recv()
        self.assertEqual((n, r.u8(), r.u8()), (12406, 2, 1))
        self.client.send(12405, u8(2))
        self.assertEqual(self.client.recv()[1]._take(2), b"\x02\x03")
        self.assertEqual(self.post(boss=3, action="start"), 400)
        self.assertEqual(self.post(boss=2, action="end"), 409)

    def test_changban_chain_to_its_pass_reward(self):
        ids = handlers.dungeon.changban_ids()
        self.assertGreaterEqual(len(ids), 2)
        self.client.send(13403)
        n, r = self.client.recv()
        self.assertEqual((n, r.u8(), r.u8(), r.u8(), r.u8(), r.u16()), (13404, 1, 5, 0, 0, ids[0]))
        self.client.send(13405, struct.pack(">HH", 0, ids[1]))
        self.assertEqual(self.client.recv()[1].u8(), 3, "not the current dungeon")
        for at, dungeon in enumerate(ids[:5]):
            self.client.send(13405, struct.pack(">HBH", 1, 2, dungeon))
            n, r = self.client.recv()
            self.assertEqual((n, r.u8()), (13406, 1))
            nxt = r.u16()
            self.assertEqual(nxt, ids[at + 1] if at + 1 < len(ids) else 0)
        self.client.send(13403)
        r = self.client.recv()[1]
        r._take(3)
        self.assertEqual(r.u8(), 1, "the pass reward waits")
        self.client.send(13409)
        n, r = self.client.recv()
        self.assertEqual((n, r.u8(), r.u16(), r.u32()), (13410, 1, 1, 1000))
        self.client.send(13409)
        self.assertEqual(self.client.recv()[1].u8(), 2)


if __name__ == "__main__":
    unittest.main()
