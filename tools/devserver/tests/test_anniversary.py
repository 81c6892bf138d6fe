"""The anniversary event of the dev server: red packets, wishes, the exchange, the welfare and the
open push, played through a real connection."""
import os
import struct
import sys
import unittest

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from qzdev.handlers import anniversary  # noqa: E402
from qzdev.handlers.role import role_state  # noqa: E402
from harness import ServerCase  # noqa: E402


def block(r):
    amounts = [r.u32() for _ in range(5)]
    items = [(r.u16(), r.u8(), r.u8(), r.u16()) for _ in range(r.u16())]
    gers = [(r.u16(), r.u16(), r.u16()) for _ in range(r.u16())]
    return amounts[3], [i[0] for i in items], gers


class AnniversaryTest(ServerCase):
    scenario = {"anniversary_open": True}

    def answer(self, number, body=b""):
        """The answer to a request, past the gold pushes it brings."""
        self.client.send(number, body)
        while True:
            n, r = self.client.recv()
            if n != 10111:
                return n, r

    def test_red_packets_open_up_to_the_daily_limit(self):
        n, r = self.answer(17501)
        self.assertEqual((n, r.u8()), (17502, 1))
        n, r = self.answer(17503)
        self.assertEqual(n, 17504)
        r.u32()
        self.assertEqual((r.u16(), r.string(), r.string()), (3, "周年红包", "anniversary_packet.png"))
        levels = []
        for _ in range(r.u16()):
            levels.append((r.u16(), r.u32(), r.u8(), r.u32(), block(r)[:2]))
        self.assertEqual(r.remaining(), 0)
        self.assertEqual(levels, [(1, 0, 1, 5, (100, [])), (2, 0, 1, 3, (0, [30001]))])
        for _ in range(3):
            n, r = self.answer(17506, struct.pack(">H", 2))
            self.assertEqual((n, r.u8(), r.u16(), block(r)[:2]), (17507, 1, 1, (0, [30001])))
        self.assertEqual(self.answer(17506, struct.pack(">H", 2))[1].u8(), 3, "three a day")
        self.assertEqual(self.answer(17506, struct.pack(">H", 9))[1].u8(), 2)

    def test_wishes_spend_the_free_one_then_gold_and_feed_exchange_and_welfare(self):
        n, r = self.answer(17801)
        self.assertEqual((n, r.u8()), (17802, 0))
        r.u32(), r.u32()
        self.assertEqual((r.u8(), r.u32(), r.u8(), r.u16(), r.u16()), (10, 0, 1, 20, 180))
        n, r = self.answer(17809, bytes([1]))
        self.assertEqual((n, r.u8(), r.u16(), block(r)[1], r.u32(), r.u32()), (17810, 0, 1, [30001], 10, 1))
        self.assertEqual(self.answer(17809, bytes([1]))[1].u8(), 1, "no free wish left")
        self.assertEqual(self.answer(17813, struct.pack(">H", 1))[1].u8(), 0, "10 points buy the first")
        self.assertEqual(self.answer(17813, struct.pack(">H", 2))[1].u8(), 1, "500 gold paid needed")
        self.assertEqual(self.answer(17815, struct.pack(">H", 1))[1].u8(), 0)
        self.assertEqual(self.answer(17815, struct.pack(">H", 1))[1].u8(), 2, "collected once")
        for s in self.server.sessions:
            role_state(s)["gold"] = 100
        self.assertEqual(self.answer(17811)[1].u8(), 2, "ten wishes cost 180")
        n, r = self.answer(17803)
        self.assertEqual((n, r.u8(), r.u32()), (17804, 0, 0))
        n, r = self.answer(17805)
        self.assertEqual((n, r.u8(), r.u32()), (17806, 0, 1))

    def test_the_route_pushes_the_open_flag(self):
        self.answer(17501)
        self.assertEqual(self.post(anniversary.push_open, activity=2, open=0)[0], 200)
        n, r = self.client.recv()
        self.assertEqual((n, r.u8(), r.u8(), r.remaining()), (17807, 2, 0, 0))


class ClosedAnniversaryTest(ServerCase):
    def test_without_the_scenario_everything_is_closed(self):
        self.assertEqual(self.ask(17501)[1].u8(), 0)
        for number in (17801, 17803, 17805):
            n, r = self.ask(number)
            self.assertEqual((n, r.u8(), r.remaining()), (number + 1, 1, 0))


if __name__ == "__main__":
    unittest.main()
