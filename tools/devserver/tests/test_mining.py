"""Mining's answers of the dev server: the map, buying and digging the own mine, an attack with its
fight and report, the buff, partners and a pushed invitation, through a real connection."""
import os
import struct
import sys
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


def u32(v):
    return struct.pack(">I", v)


class MiningTest(ServerCase):
    def post(self, **query):
        request = Request(Dev(self.server), "POST", "/", {k: str(v) for k, v in query.items()}, {}, b"")
        return handlers.mining.dev_mining(request)[0]

    def mines(self):
        self.client.send(13703)
        n, r = self.client.recv()
        self.assertEqual(n, 13704)
        rows = []
        for _ in range(r.u16()):
            rows.append((r.u32(), r.string(), r.string(), r.u32(), r.u32(), r.u32(), r.u8(), r.u8(), r.u32(),
                         r.u32(), r.u32()))
        return rows

    def info(self):
        self.client.send(13701)
        n, r = self.client.recv()
        return n, r.u8(), r.u32(), r.u32(), r.u32(), r.u32(), r.u8(), r.u8(), r.u8(), r.u8()

    def test_buy_dig_and_the_map(self):
        self.assertEqual(len(self.mines()), 5, "no own mine yet")
        self.client.send(13729)
        self.assertEqual(self.client.recv()[1].u8(), 0, "nothing to dig")
        self.client.send(13712, u32(99))
        self.assertEqual(self.client.recv()[1].u8(), 0, "unknown type")
        self.client.send(13712, u32(2))
        n, r = self.client.recv()
        self.assertEqual((n, r.u8()), (13713, 1))
        self.client.send(13708)
        n, r = self.client.recv()
        self.assertEqual((n, r.u32(), r.u32()), (13709, 2, 3600))
        self.client.send(13729)
        self.assertEqual(self.client.recv()[1].u8(), 1)
        self.client.send(13729)
        self.assertEqual(self.client.recv()[1].u8(), 0, "already digging")
        n, result, buff_a, buff_b, dig_left, _, attacks, _, digs, used = self.info()
        self.assertEqual((n, result, attacks, digs, used), (13702, 1, 5, 3, 1))
        self.assertGreater(dig_left, 3500)
        self.assertEqual((buff_a, buff_b), (0, 3600), "no buff: over an hour ago")
        own = self.mines()[0]
        self.assertEqual((own[0], own[5]), (10001, 2))
        self.client.send(13712, u32(3))
        self.assertEqual(self.client.recv()[1].u8(), 0, "not while digging")

    def test_an_attack_fights_counts_and_reports(self):
        owner = self.mines()[0][0]
        self.client.send(13706, u32(owner))
        n, r = self.client.recv()
        self.assertEqual((n, r.u8(), r.u32(), r.u16()), (13707, 1, 300, 1))
        test_campaign.CampaignTest.skip_fight_body(self, r)
        self.assertEqual(r.remaining(), 0)
        self.assertEqual(self.mines()[0][7], 1, "one attack taken")
        self.client.send(13738, u32(owner))
        n, r = self.client.recv()
        self.assertEqual((n, r.u8(), r.u32()), (13739, 1, owner))
        self.client.send(13738, u32(5))
        n, r = self.client.recv()
        self.assertEqual((n, r.u8(), r.u32()), (13739, 0, 5))
        self.client.send(13706, u32(10001))
        self.assertEqual(self.client.recv()[1].u8(), 3, "not listed")
        self.client.send(13732)
        n, r = self.client.recv()
        self.assertEqual((n, r.u16()), (13733, 1))
        rid = r.u64()
        self.assertEqual((r.u8(), r.string(), r.string(), r.string(), r.u8(), r.u32()), (1, "主公", "", "张辽", 1, 300))
        self.client.send(13740, struct.pack(">Q", 0))
        self.assertEqual(self.client.recv()[1].u32(), 1)
        self.client.send(13735, struct.pack(">Q", rid))
        n, r = self.client.recv()
        self.assertEqual((n, r.u16()), (13736, 1))
        self.client.send(13735, struct.pack(">Q", rid + 5))
        self.assertEqual(self.client.recv()[1].u16(), 0)

    def test_the_buff_once_and_the_refreshes(self):
        self.client.send(13725)
        n, r = self.client.recv()
        self.assertEqual((n, r.u8(), r.u8(), r.u32()), (13726, 1, 0, 50))
        self.client.send(13727)
        self.assertEqual(self.client.recv()[1].u8(), 1)
        self.client.send(13727)
        self.assertEqual(self.client.recv()[1].u8(), 0, "at the limit")
        self.assertGreater(self.info()[2], 3500)
        for expected in (1, 1, 2):
            self.client.send(13710)
            self.assertEqual(self.client.recv()[1].u8(), expected)

    def test_partners_invitations_and_the_pushes(self):
        self.wait_session()
        self.client.send(13714)
        n, r = self.client.recv()
        self.assertEqual((n, r.u16(), r.u32()), (13715, 2, 800001))
        self.client.send(13717, u32(800001) + b"\x01")
        n, r = self.client.recv()
        self.assertEqual((n, r.u8(), r.u32()), (13718, 1, 800001))
        self.client.send(13708)
        r = self.client.recv()[1]
        r.u32(), r.u32(), r.u32(), r.u8()
        self.assertEqual(r.u32(), (-800001) & 0xFFFFFFFF, "pending")
        self.client.send(13723, u32(800001))
        self.assertEqual(self.client.recv()[1].u8(), 1)
        self.assertEqual(self.post(action="invite"), 200)
        n, r = self.client.recv()
        self.assertEqual((n, r.u8()), (13719, 1))
        self.client.send(13720)
        n, r = self.client.recv()
        self.assertEqual((n, r.u16(), r.u32()), (13721, 1, 800001))
        self.client.send(13722, b"\x01" + u32(800001))
        self.assertEqual(self.client.recv()[1].u8(), 1)
        self.client.send(13720)
        self.assertEqual(self.client.recv()[1].u16(), 0)
        self.assertEqual(self.post(action="report"), 200)
        self.assertEqual(self.client.recv()[0], 13737)
        self.assertEqual(self.post(action="buff"), 200)
        n, r = self.client.recv()
        self.assertEqual((n, r.u32(), r.u32()), (13743, 3600, 0))
        self.assertEqual(self.post(action="nothing"), 400)


if __name__ == "__main__":
    unittest.main()
