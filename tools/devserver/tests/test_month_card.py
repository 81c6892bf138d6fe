"""The month card's answers: bought once enough was recharged, its daily gift, its bag."""
import os
import sys
import unittest

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from qzdev.handlers import month_card  # noqa: E402
from harness import ServerCase  # noqa: E402
from test_events import skip_block  # noqa: E402


class MonthCardTest(ServerCase):
    def info(self):
        number, r = self.ask(13301)
        self.assertEqual(number, 13302)
        fields = (r.u32(), r.u16(), r.u16(), r.u16(), r.u16(), r.u8(), r.u8(), r.u8())
        gift, bag = skip_block(r), skip_block(r)
        self.assertEqual(r.remaining(), 0)
        return fields, gift, bag

    def answer(self, number):
        """The result of a request, past the gold pushes it brings."""
        self.client.send(number)
        got, r = self.client.recv()
        pushes = []
        while got in (10111, 10112):
            pushes.append((got, r.u32()))
            got, r = self.client.recv()
        self.assertEqual(got, number + 1)
        return r.u8(), pushes

    def test_without_a_card_the_information_shows_the_price_and_both_blocks(self):
        (end, days, paid, bag_price, price, gift, bag, _), gift_block, bag_block = self.info()
        self.assertEqual((end, days, paid, bag_price, price, gift, bag), (0, 0, 0, 50, 100, 0, 0))
        self.assertEqual(gift_block[0][3], month_card.GIFT_GOLD)
        self.assertEqual(bag_block[1], [(month_card.BAG_ITEM, 0, 0, month_card.BAG_COUNT)])
        self.assertEqual(self.answer(13305)[0], 2, "no card, no gift")
        self.assertEqual(self.answer(13307)[0], 2, "no card, no bag")

    def test_the_card_needs_its_recharge_and_its_gold(self):
        self.assertEqual(self.answer(13303), (2, []))
        self.assertEqual(self.post(month_card.set_month_card, paid=100)[0], 200)
        role = self.server.sessions[0].player["role"]
        role["gold"], role["gold_bonus"] = 60, 30
        self.assertEqual(self.answer(13303), (3, []), "90 gold for a price of 100")
        role["gold_bonus"] = 50
        self.assertEqual(self.answer(13303), (1, [(10111, 0), (10112, 10)]))
        (end, days, _, _, _, gift, bag, _), _, _ = self.info()
        self.assertEqual((end - month_card.today(), days, gift, bag), (30, 30, 1, 1))

    def test_the_gift_is_claimed_once_a_day_and_the_bag_once_a_card(self):
        self.post(month_card.set_month_card, paid=0, days=3)
        role = self.server.sessions[0].player["role"]
        gold = role["gold"]
        self.assertEqual(self.answer(13305), (1, [(10111, gold + month_card.GIFT_GOLD)]))
        self.assertEqual(self.answer(13305)[0], 3)
        self.assertEqual(self.answer(13307)[0], 1)
        self.assertEqual(self.answer(13307)[0], 3)
        (_, days, _, _, _, gift, bag, _), _, _ = self.info()
        self.assertEqual((days, gift, bag), (3, 0, 0))

    def test_the_route_refuses_bad_numbers(self):
        self.assertEqual(self.post(month_card.set_month_card, paid=-1)[0], 400)
        self.assertEqual(self.post(month_card.set_month_card, paid=1, days="x")[0], 400)


if __name__ == "__main__":
    unittest.main()
