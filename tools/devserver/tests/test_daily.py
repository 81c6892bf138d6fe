"""The daily rewards, the sign-in and the online-time reward of the dev server, through a real
connection."""
import calendar
import os
import struct
import sys
import time
import unittest

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from qzdev import handlers, log  # noqa: E402
from qzdev.handlers import daily  # noqa: E402
from harness import ServerCase  # noqa: E402

log.quiet = True
handlers.load_all()


def block(r):
    amounts = [r.u32() for _ in range(5)]
    items = [(r.u16(), r.u8(), r.u8(), r.u16())[::3] for _ in range(r.u16())]
    gers = [(r.u16(), r.u16(), r.u16())[2] for _ in range(r.u16())]
    return amounts, items, gers


def days(r):
    return [r.u8() for _ in range(r.u16())]


class DailyTest(ServerCase):
    def daily_list(self, r):
        return [(r.u8(), r.u8(), r.u8()) for _ in range(r.u16())]

    def test_a_claim_answers_then_sends_the_list_and_a_second_claim_fails(self):
        n, r = self.ask(11001)
        self.assertEqual(n, 11002)
        self.assertEqual(self.daily_list(r), [(1, 1, 0), (2, 3, 0), (3, 10, 1)])
        n, r = self.ask(11005, struct.pack(">B", 2))
        self.assertEqual((n, r.u8(), r.u8(), r.u8(), r.u8()), (11006, 1, 2, 3, 1))
        n, r = self.client.recv()
        self.assertEqual((n, self.daily_list(r)), (11002, [(1, 1, 0), (3, 10, 1), (2, 3, 1)]))
        n, r = self.ask(11005, struct.pack(">B", 2))
        self.assertEqual((n, r.u8(), r.remaining()), (11006, 2, 0))
        n, r = self.ask(11005, struct.pack(">B", 4))
        self.assertEqual((n, r.u8(), r.u8()), (11006, 1, 4))
        self.assertEqual(self.client.recv()[0], 11002)
        n, r = self.client.recv()
        self.assertEqual((n, r.u8(), r.u8()), (11004, 2, 1))

    def test_the_month_table_lists_every_day_two_luxury_days_and_the_tiers(self):
        n, r = self.ask(15601)
        self.assertEqual(n, 15602)
        t = time.localtime()
        self.assertEqual((r.u32(), r.u32()), (t.tm_mon, daily.REPAIR_PRICE))
        count = r.u16()
        self.assertEqual(count, calendar.monthrange(t.tm_year, t.tm_mon)[1])
        for day in range(1, count + 1):
            self.assertEqual((r.u8(), r.u8()), (day, 3 if day % 5 == 0 else 0))
            self.assertEqual(block(r)[0][0], day * 1000)
        luxury = []
        for _ in range(r.u16()):
            luxury.append(r.u32())
            r.u8()
            self.assertEqual(block(r)[1], [(30001, 1)])
        self.assertEqual(luxury[0], t.tm_mday)
        tiers = []
        for _ in range(r.u16()):
            tiers.append(r.u32())
            block(r)
        self.assertEqual(tuple(tiers), daily.TIERS)
        self.assertEqual(r.remaining(), 0)

    def test_sign_repair_and_luxury(self):
        today = time.localtime().tm_mday
        n, r = self.ask(15604)
        self.assertEqual((n, r.u8(), r.u8(), days(r)), (15605, 0, today, []))
        n, r = self.ask(15608)
        self.assertEqual((r.u8(), days(r)), (0, [today]))
        n, r = self.ask(15608)
        self.assertEqual((n, r.u8(), r.remaining()), (15609, 1, 0))
        n, r = self.ask(15606, struct.pack(">B", 1))
        if today == 1:
            self.assertEqual(r.u8(), 2)
        else:
            self.assertEqual((r.u8(), days(r)), (0, list(range(1, today + 1))))
        n, r = self.ask(15610)
        self.assertEqual((n, r.u8()), (15611, 2), "no recharge today")
        self.post(daily.set_sign, recharged=1)
        n, r = self.ask(15610)
        self.assertEqual(r.u8(), 0)
        n, r = self.ask(15610)
        self.assertEqual(r.u8(), 1)
        n, r = self.ask(15614, struct.pack(">I", 3))
        self.assertEqual((n, r.u8()), (15615, 1), "one luxury sign-in does not reach 3")
        n, r = self.ask(15614, struct.pack(">I", 4))
        self.assertEqual(r.u8(), 2)

    def test_the_online_offer_is_claimed_once_due(self):
        self.post(daily.set_online, seconds=0)
        n, r = self.client.recv()
        self.assertEqual((n, r.u8(), r.u32()), (14102, 1, 0))
        key = r.u16()
        self.assertEqual(block(r)[0][0], 500)
        n, r = self.ask(14103, struct.pack(">H", key + 1))
        self.assertEqual((n, r.u8()), (14104, 2), "another key")
        n, r = self.ask(14103, struct.pack(">H", key))
        self.assertEqual((n, r.u8()), (14104, 1))
        n, r = self.ask(14101)
        self.assertEqual((n, r.u8(), r.u32()), (14102, 1, 0))
        self.assertNotEqual(r.u16(), key, "the next offer has its own key")
        status, _, _ = self.post(daily.set_online, seconds="x")
        self.assertEqual(status, 400)


if __name__ == "__main__":
    unittest.main()
