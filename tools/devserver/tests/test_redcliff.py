"""The red cliff answers of the dev server, played through a real connection: the battle started by
its route, the main info, sailing and arriving, a fort with its fight report and replay, blows, chat
and the pushes of the control route."""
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


def ships(r):
    """The ship entries of a 16418 after its islands: (role, camp, state, start, destination)."""
    out = []
    for _ in range(r.u16()):
        role = r.u32()
        r.string()
        r.u16()
        camp, state, start, dest = r.u8(), r.u8(), r.u16(), r.u16()
        r.u64(), r.u64(), r.u16(), r.u64(), r.u8(), r.u16()
        out.append((role, camp, state, start, dest))
    return out


class RedCliffTest(ServerCase):
    def main_info(self):
        n, r = self.ask(16417)
        self.assertEqual(n, 16418)
        r.u16(), r.u16(), r.u16(), r.u16(), r.u64(), r.u64()
        islands = [(r.u16(), r.u8()) for _ in range(r.u16())]
        found = ships(r)
        wind = r.u8(), r.u8()
        self.assertEqual(r.remaining(), 0)
        return islands, found, wind

    def position(self):
        n, r = self.client.recv()
        self.assertEqual((n, r.u16()), (16427, 1))
        return r.u32(), r.u8(), r.u16(), r.u16()

    def test_no_battle_until_the_route_starts_one(self):
        n, r = self.ask(16410)
        self.assertEqual((n, r.u8()), (16411, 1))
        r.u64(), r.u16()
        self.assertEqual(r.u16(), 0)
        self.post(redcliff.battle, id=4)
        n, r = self.ask(16410)
        r.u8(), r.u64(), r.u16()
        self.assertEqual(r.u16(), 4)
        islands, found, wind = self.main_info()
        self.assertEqual(islands, [(10001, 1), (10002, 2), (10003, 3)])
        self.assertEqual(found[0], (10001, 3, 1, 3001, 0))
        self.assertEqual(len(found), 5)
        self.assertEqual(wind, (0, 40))

    def test_sail_arrive_enter_a_fort_and_replay_its_fight(self):
        self.post(redcliff.battle, id=1)
        redcliff.SAIL_SECONDS, saved = 0.05, redcliff.SAIL_SECONDS
        try:
            n, r = self.ask(16429, struct.pack(">HHB", 10002, 3001, 1))
            self.assertEqual((n, r.u8()), (16450, 1))
            self.assertEqual(self.position(), (10001, 2, 3001, 10002))
            self.assertEqual(self.position(), (10001, 1, 10002, 0))
        finally:
            redcliff.SAIL_SECONDS = saved
        n, r = self.ask(16444, struct.pack(">H", 10002))
        self.assertEqual((n, r.u8(), r.u64(), r.u16(), r.u16(), r.u8()), (16445, 1, 0, 1, 10002, 2))
        r.u16(), r.u64()
        self.assertEqual(r.u16(), 1)  # the Wei defender
        self.assertEqual(self.position()[1], 3)
        n, r = self.ask(16436, struct.pack(">H", 10002))
        self.assertEqual((n, r.u8(), r.u16()), (16437, 1, 1))
        replay = r.u32()
        n, r = self.ask(16439, struct.pack(">IH", replay, 10002))
        self.assertEqual((n, r.u8(), r.u16()), (16440, 1, 1))
        n, r = self.ask(16446)
        self.assertEqual((n, r.u8()), (16447, 1))
        self.assertEqual(self.position()[1], 1)
        n, r = self.ask(16429, struct.pack(">HHB", 3001, 10002, 2))
        self.assertEqual((n, r.u8()), (16450, 1))
        self.assertEqual(self.position(), (10001, 2, 10002, 3001))
        n, r = self.ask(16453)
        self.assertEqual((n, r.u8()), (16454, 1))
        self.assertEqual(self.position(), (10001, 1, 10002, 0))

    def test_refusals(self):
        self.post(redcliff.battle, id=1)
        self.assertEqual(self.ask(16453)[1].u8(), 2)  # not sailing
        self.assertEqual(self.ask(16444, struct.pack(">H", 10001))[1].u8(), 3)  # not at that island
        self.assertEqual(self.ask(16446)[1].u8(), 2)
        self.assertEqual(self.ask(16475)[1].u8(), 2)  # no wind
        self.assertEqual(self.ask(16433, struct.pack(">H", 5))[1].u8(), 2)

    def test_ship_change_blow_chat_and_pushes(self):
        self.post(redcliff.battle, id=1)
        n, r = self.ask(16422, struct.pack(">H", 3))
        self.assertEqual((n, r.u8()), (16423, 1))
        n, r = self.client.recv()
        self.assertEqual((n, r.u32(), r.u16()), (16428, 10001, 3))
        self.post(redcliff.push, what="wind")
        n, r = self.client.recv()
        self.assertEqual((n, r.u8(), r.u8(), r.u8()), (16480, 1, 1, 40))
        n, r = self.ask(16475)
        self.assertEqual((n, r.u8(), r.u8()), (16476, 1, 1))
        n, r = self.client.recv()
        self.assertEqual((n, r.u32(), r.u8()), (16482, 10001, 1))
        self.ask(16470, struct.pack(">I", 2))
        n, r = self.ask(16472, struct.pack(">I", 10))
        self.assertEqual((n, r.u8(), r.u8(), r.u16()), (16473, 1, 0, 1))
        r.u64(), r.u32()
        self.assertEqual(r.u32(), 2)
        self.post(redcliff.push, what="fight")
        n, r = self.client.recv()
        self.assertEqual(n, 16455)
        r.string()
        self.assertEqual((r.string(), r.u32(), r.u16(), r.u8()), ("曹仁", 10001, 2, 0))
        self.post(redcliff.push, what="end")
        self.assertEqual(self.client.recv()[0], 16469)
        n, r = self.client.recv()
        self.assertEqual((n, r.u8()), (16441, 1))
        n, r = self.ask(16410)
        r.u8(), r.u64(), r.u16()
        self.assertEqual(r.u16(), 0)

    def test_the_status_route_sets_the_fight_info_status(self):
        self.post(redcliff.status, value=3)
        n, r = self.ask(16410)
        self.assertEqual((n, r.u8()), (16411, 3))
        self.post(redcliff.status, value=1)
        self.assertEqual(self.ask(16410)[1].u8(), 1)


if __name__ == "__main__":
    unittest.main()
