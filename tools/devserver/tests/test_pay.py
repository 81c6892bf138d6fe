"""Recharge through the dev route the desktop runner posts to, and the returning player's info
and pushes, played through a real connection."""
import os
import sys
import time
import unittest

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from harness import ServerCase  # noqa: E402
from qzdev.handlers import pay  # noqa: E402
from qzdev.http import Request  # noqa: E402


class Dev:
    def __init__(self, game):
        self.game = game


class PayTest(ServerCase):
    def ask(self, number, body=b""):
        self.client.send(number, body)
        return self.client.recv()

    def post(self, fn, body=b"", **query):
        self.ask(10101)  # the session's role exists once it asked for its record
        return fn(Request(Dev(self.server), "POST", "/", {k: str(v) for k, v in query.items()}, {}, body))

    def pushes(self, n):
        out = []
        for _ in range(n):
            number, r = self.client.recv()
            out.append((number, r))
        return out

    def test_a_payment_credits_the_product_of_its_price_and_pushes_the_role(self):
        status = self.post(pay.pay, body=b"payinfo=1.10001&amount=6")[0]
        self.assertEqual(status, 200)
        (n1, r1), (n2, r2), (n3, r3), (n4, r4) = self.pushes(4)
        self.assertEqual((n1, r1.u8(), r1.u32(), r1.u8()), (10196, 1, 60, 1))
        self.assertEqual((n2, r2.u32()), (10131, 1))
        self.assertEqual((n3, r3.u32()), (10111, 100 + 60 + 60))  # first purchase: the extra reward
        self.assertEqual((n4, r4.u8()), (10113, 0))
        self.post(pay.pay, payinfo="1.10001", amount=30)
        (n1, r1), (n2, r2), (n3, r3), (n4, r4) = self.pushes(4)
        self.assertEqual((r1.u8(), r1.u32()), (1, 360))
        self.assertEqual(r2.u32(), 0b11)
        self.assertEqual(r4.u8(), 2)  # 360 paid reaches VIP 2 (300)

    def test_payments_that_match_nothing_are_refused(self):
        for query in ({"payinfo": "1.10001", "amount": 7}, {"payinfo": "x", "amount": 6}, {"amount": 6}):
            self.assertEqual(self.post(pay.pay, **query)[0], 400, query)
        self.assertEqual(self.post(pay.pay, payinfo="1.55", amount=6)[0], 404)
        number, r = self.ask(10101)
        self.assertEqual(number, 10102)  # nothing was pushed before the answer

    def test_the_returning_player_info_and_its_pushes(self):
        number, r = self.ask(14001)
        self.assertEqual((number, r.u8(), r.remaining()), (14002, 0, 0))
        self.post(pay.iback_returned, days=4)
        number, r = self.client.recv()
        self.assertEqual((number, r.u8(), r.u8()), (14002, 1, 0))
        stop = r.u32()
        self.assertGreater(stop, time.time())
        r.u32(), r.u8(), r.u8()
        self.assertEqual((r.u8(), r.u32(), r.u16()), (4, 0, 7))
        for day in range(1, 8):
            self.assertEqual((r.u8(), r.u32(), r.u32(), r.u32(), r.u32(), r.u32(), r.u16(), r.u16()),
                             (day, 0, 0, 0, 50 * day, 0, 0, 0))
        self.assertEqual((r.u16(), r.remaining()), (0, 0))
        self.post(pay.iback_update, vip=2, pay=600)
        number, r = self.client.recv()
        self.assertEqual((number, r.u8(), r.u32()), (14006, 2, 600))
        self.post(pay.iback_day, flag=1, days=5)
        number, r = self.client.recv()
        self.assertEqual((number, r.u8(), r.u8()), (14007, 1, 5))
        self.assertEqual(self.post(pay.iback_day, flag=1)[0], 400)

    def test_a_returning_reward_is_collected_once_and_only_for_the_days_back(self):
        number, r = self.ask(14004, bytes([1]))
        self.assertEqual((number, r.u8()), (14005, 4))  # not returned
        self.post(pay.iback_returned, days=2)
        self.client.recv()
        number, r = self.ask(10101)
        gold = None
        for number, r in [self.ask(14004, bytes([2]))] + self.pushes(1):
            if number == 14005:
                self.assertEqual(r.u8(), 1)
            else:
                self.assertEqual(number, 10111)
                gold = r.u32()
        self.assertEqual(gold, 100 + 100)
        for day, result in ((2, 2), (3, 3), (0, 3), (9, 3)):
            number, r = self.ask(14004, bytes([day]))
            self.assertEqual((number, r.u8()), (14005, result), day)
        number, r = self.ask(14001)
        r.u8(), r.u8(), r.u32(), r.u32(), r.u8(), r.u8(), r.u8(), r.u32()
        for _ in range(r.u16()):
            r.u8(), r.u32(), r.u32(), r.u32(), r.u32(), r.u32(), r.u16(), r.u16()
        self.assertEqual((r.u16(), r.u8(), r.remaining()), (1, 2, 0))


if __name__ == "__main__":
    unittest.main()
