"""The three-versus-three event's answers of the dev server, played through a real connection."""
import os
import struct
import sys
import unittest

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))

from qzdev import handlers, log  # noqa: E402
from harness import ServerCase  # noqa: E402
from test_extreme import skip_fight  # noqa: E402

log.quiet = True
handlers.load_all()


def squad(r):
    members = []
    for _ in range(r.u16()):
        role_id, name, _level, _power, _title, pos, _sex = r.u32(), r.string(), r.u16(), r.u64(), r.u8(), r.u8(), r.u8()
        members.append((role_id, name, pos))
    return members


class TVTTest(ServerCase):
    def ask(self, request, body=b""):
        self.client.send(request, body)
        return self.client.recv()

    def info(self):
        n, r = self.ask(15801)
        self.assertEqual((n, r.u8()), (15802, 1))
        end, own_free, enemy_free, cost, rank, score = r.u32(), r.u8(), r.u8(), r.u16(), r.u32(), r.u32()
        own, enemy = squad(r), squad(r)
        self.assertEqual(r.u16(), 5)
        self.assertEqual(r.remaining(), 0)
        return dict(end=end, free=(own_free, enemy_free), cost=cost, rank=rank, score=score, own=own, enemy=enemy)

    def test_open_info_holds_two_squads_of_three(self):
        n, r = self.ask(15819)
        self.assertEqual((n, r.u8()), (15820, 1))
        got = self.info()
        self.assertEqual(got["end"], 3600)
        self.assertEqual(got["free"], (1, 1))
        self.assertEqual([m[2] for m in got["own"]], [1, 2, 3])
        self.assertEqual(len(got["enemy"]), 3)

    def test_a_series_is_kept_as_a_report_that_replays(self):
        before = self.info()
        n, r = self.ask(15807)
        self.assertEqual((n, r.u8()), (15808, 1))
        self.assertEqual(r.u16(), 3)
        for _ in range(3):
            skip_fight(r)
        squad(r), squad(r)
        self.assertEqual((r.u16(), r.u16(), r.u16(), r.u32()), (100, 50, 30, before["rank"] - 1))
        self.assertEqual(r.u16(), 1)
        r.u32(), r.u32(), r.u32(), r.u32(), r.u32(), r.u16(), r.u16()
        self.assertEqual(r.remaining(), 0)
        self.assertEqual(self.info()["score"], before["score"] + 30)
        n, r = self.ask(15805, b"\x01")
        self.assertEqual((n, r.u8(), r.u16()), (15806, 1, 1))
        replay_id = r.u64()
        n, r = self.ask(15817, struct.pack(">Q", replay_id))
        self.assertEqual((n, r.u8(), r.u64(), r.u16()), (15818, 1, replay_id, 3))
        for _ in range(3):
            skip_fight(r)
        self.assertEqual(len(squad(r)), 3)
        self.assertEqual([m[1] for m in squad(r)], [m[1] for m in before["enemy"]])
        self.assertEqual(r.remaining(), 0)
        n, r = self.ask(15817, struct.pack(">Q", 999))
        self.assertEqual((n, r.u8()), (15818, 2))

    def test_refresh_swap_ranking_famous_reports_and_closed_view(self):
        n, r = self.ask(15809, b"\x01")
        self.assertEqual((n, r.u8()), (15810, 1))
        squad(r)
        self.assertEqual((r.u8(), r.remaining()), (1, 0))
        self.assertEqual(self.info()["free"], (0, 1))
        n, r = self.ask(15811, b"\x01\x03")
        self.assertEqual((n, r.u8()), (15812, 1))
        self.assertEqual([(m[1], m[2]) for m in squad(r)], [("玩家", 3), ("张辽", 2), ("徐晃", 1)])
        n, r = self.ask(15811, b"\x01\x04")
        self.assertEqual((n, r.u8()), (15812, 2))
        n, r = self.ask(15803)
        self.assertEqual((n, r.u16()), (15804, 3))
        n, r = self.ask(15805, b"\x02")
        self.assertEqual((n, r.u8(), r.u16(), r.u16()), (15806, 2, 0, 2))
        n, r = self.ask(15821)
        self.assertEqual((n, r.u8(), r.u16()), (15822, 1, 3))
        for _ in range(3):
            r.u32(), r.string(), r.u64(), r.u32(), r.u8(), r.u32(), r.u8(), r.u16()
        r.u32(), r.u32()
        self.assertEqual((r.u32(), r.remaining()), (3600, 0))


if __name__ == "__main__":
    unittest.main()
