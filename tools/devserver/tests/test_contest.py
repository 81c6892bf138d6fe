"""The king and emperor contests' answers of the dev server, played through a real connection."""
import os
import struct
import sys
import time
import unittest

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from qzdev import handlers, log  # noqa: E402
from qzdev.handlers import contest  # noqa: E402
from harness import ServerCase  # noqa: E402

log.quiet = True
handlers.load_all()


class ContestTest(ServerCase):
    def king_enter(self):
        n, r = self.ask(12101)
        self.assertEqual(n, 12102)
        begin, state, rnd, score, last = r.u32(), r.u8(), r.u8(), r.u16(), r.u32()
        king, placing, buff, signed, rank = r.string(), r.u16(), r.u8(), r.u8(), r.u16()
        self.assertEqual(r.remaining(), 0)
        return {"begin": begin, "state": state, "round": rnd, "king": king, "buff": buff, "signed": signed}

    def test_king_sign_up_buff_history_and_ranking(self):
        e = self.king_enter()
        self.assertEqual((e["state"], e["round"], e["king"], e["signed"]), (1, 2, "曹操", 0))
        self.assertGreater(e["begin"], time.time())
        self.assertEqual(self.ask(12110)[1].u8(), 1)
        self.assertEqual(self.ask(12110)[1].u8(), 2)
        self.assertEqual(self.king_enter()["signed"], 1)
        n, r = self.ask(12120, bytes([1]))
        self.assertEqual((n, r.u8(), r.u8(), r.u8()), (12121, 1, 1, 1))
        n, r = self.ask(12150, struct.pack(">BBHB", 2, 1, 0, 64))
        self.assertEqual(n, 12151)
        fights = [(r.string(), r.string(), r.u8(), r.u64()) for _ in range(r.u16())]
        self.assertEqual([f[2] for f in fights], [0x81, 0x82, 0x82])
        n, r = self.ask(12150, struct.pack(">BBHB", 2, 1, 64, 64))
        self.assertEqual(r.u16(), 0)
        n, r = self.ask(12160, struct.pack(">BHB", 2, 0, 64))
        self.assertEqual((n, r.u8()), (12161, 0))
        rows = []
        for _ in range(r.u16()):
            total = r.u32()
            scores = [r.u16() for _ in range(r.u16())]
            rows.append((total, scores, r.string()))
        self.assertEqual(len(rows), 3)
        self.assertEqual(r.remaining(), 0)
        n, r = self.ask(12140, struct.pack(">Q", 9001))
        self.assertEqual(n, 12141)

    def test_emperor_enter_bet_record_and_replays(self):
        n, r = self.ask(12803)
        self.assertEqual(n, 12804)
        result, _session, stage, bout, bet = r.u8(), r.u8(), r.u8(), r.u8(), r.u16()
        self.assertEqual((result, stage, bout, bet), (1, 4, 3, 1))
        stake, bet_role, emperor = r.u32(), r.u32(), r.u32()
        players = [(r.u32(), r.string(), r.u8(), r.u8(), r.u8()) for _ in range(r.u16())]
        self.assertEqual(len(players), 8)
        self.assertIn(bet_role, [p[0] for p in players])
        self.assertEqual(emperor, players[0][0])
        self.assertGreater(r.u64(), time.time())
        self.assertEqual(self.ask(12813, struct.pack(">BBI", 1, 1, players[0][0]))[1].u8(), 2)
        n, r = self.ask(12815, bytes([1]))
        self.assertEqual((n, r.u8()), (12816, 1))
        options = [(r.u8(), r.u32()) for _ in range(3)]
        fighters = [(r.u32(), r.u32()) for _ in range(2)]
        self.assertEqual(len(options), 3)
        self.assertEqual([f[0] for f in fighters], [players[0][0], players[1][0]])
        n, r = self.ask(12810)
        self.assertEqual((n, r.u8()), (12811, 1))
        self.assertEqual(r.u16(), 2)
        n, r = self.ask(12807, bytes([7]))
        self.assertEqual((n, r.u16()), (12808, 2))
        n, r = self.ask(12817, struct.pack(">Q", 9107))
        self.assertEqual(n, 12818)

    def test_pushes_reach_the_client(self):
        self.ask(12101)
        self.assertEqual(self.post(contest.push_king_fight, type=0x81)[0], 200)
        n, r = self.client.recv()
        self.assertEqual((n, r.string(), r.string(), r.u8()), (12130, "刘备", "曹操", 0x81))
        self.assertEqual(self.post(contest.push_bout, pos=5, bout=2)[0], 200)
        n, r = self.client.recv()
        self.assertEqual((n, r.string(), r.string(), r.u8(), r.u8(), r.u8()), (12806, "刘备", "关羽", 1, 5, 2))
        self.post(contest.push_over)
        self.assertEqual(self.client.recv()[0], 12820)
        self.post(contest.push_first_sign, seconds=60)
        n, r = self.client.recv()
        self.assertEqual(n, 12103)
        self.assertEqual(self.post(contest.push_bout, pos=9, bout=1)[0], 400)


if __name__ == "__main__":
    unittest.main()
