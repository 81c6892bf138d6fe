"""The item, gem, rune and daily answers of the dev server, played through a real connection to it."""
import os
import sys
import unittest
import xml.etree.ElementTree as ET

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))

from qzdev import handlers, log  # noqa: E402
from harness import ServerCase  # noqa: E402

log.quiet = True
handlers.load_all()
item = handlers.item


def equipment_record(r):
    return {"uid": r.u64(), "id": r.u16(), "level": r.u8(), "rank": r.u8(), "ger": r.u64(), "pos": r.u8(),
            "time": r.u32(), "exp": r.u16()}


class ItemTest(ServerCase):
    scenario = {"compress_over": 100}

    def setUp(self):
        super().setUp()
        self.templates = {int(t.get("Id")): int(t.get("Type"))
                          for t in ET.parse(os.path.join(item.RESOURCES, "xml", "item", "item.xml")).iter("Item")}

    def test_bag_pieces_come_before_the_worn_pieces_in_request_order(self):
        self.client.send(10601)
        self.client.send(10604)
        uids, pages, compressed = [], None, []
        while True:
            number, r, zipped = self.client.recv_frame()
            if number == 10605:
                break
            self.assertEqual(number, 14028)
            compressed.append(zipped)
            pages, page, n = r.u8(), r.u8(), r.u16()
            self.assertEqual(page, len(compressed))
            for _ in range(n):
                uid, tid = r.u64(), r.u16()
                r.u8(), r.u8(), r.u16(), r.u32(), r.u16()
                self.assertIn(tid, self.templates)
                uids.append(uid)
            self.assertEqual(r.remaining(), 0)
        self.assertEqual(len(compressed), pages)
        self.assertGreaterEqual(pages, 2)
        self.assertTrue(any(compressed))
        self.assertEqual(len(uids), len(set(uids)))
        worn = [equipment_record(r) for _ in range(r.u16())]
        self.assertEqual(r.remaining(), 0)
        self.assertTrue(worn)
        for w in worn:
            self.assertNotIn(w["uid"], uids)
            self.assertNotEqual(w["ger"], 0)
            t = self.templates[w["id"]]
            self.assertTrue(1 <= t <= 3 or 4 <= t <= 17 or 25 <= t <= 32)

    def test_gem_state_names_worn_equipment_and_bag_gems(self):
        s = item.sample()
        bag = {i["uid"]: i["id"] for i in s["bag"]}
        worn = {i["uid"] for i in s["worn"]}
        self.client.send(16201)
        number, r = self.client.recv()
        self.assertEqual(number, 16202)
        inlaid = [(r.u64(), r.u64(), r.u8()) for _ in range(r.u16())]
        equips = []
        for _ in range(r.u16()):
            equip, k = r.u64(), r.u16()
            equips.append((equip, [(r.u8(), r.u16(), r.u64(), r.u8()) for _ in range(k)]))
        limit = r.u8()
        self.assertEqual(r.remaining(), 0)
        self.assertEqual(limit, s["compose_max"])
        self.assertTrue(inlaid)
        for gem, equip, pos in inlaid:
            self.assertEqual(self.templates[bag[gem]], 34)
            self.assertIn(equip, worn)
            self.assertIn(pos, range(1, 6))
        for equip, holes in equips:
            self.assertIn(equip, worn)
            for pos, hole_type, gem, _ in holes:
                self.assertTrue(hole_type == 0 or 10001 <= hole_type <= 10015)

    def test_rune_and_daily_answers(self):
        for number in (16908, 16901, 16906, 11001):
            self.client.send(number)
        got = [self.client.recv() for _ in range(4)]
        self.assertEqual([n for n, _ in got], [16909, 16902, 16907, 11002])
        caps = got[0][1]
        self.assertEqual(caps.u16() * 5, caps.remaining())
        stones = got[1][1]
        runes = [equipment_record(stones) for _ in range(stones.u16())]
        self.assertEqual(stones.remaining(), 0)
        self.assertTrue(runes)
        for rune in runes:
            self.assertEqual(self.templates[rune["id"]], 38)
            self.assertIn(rune["ger"], range(1, 10))
        attrs = got[2][1]
        self.assertEqual(attrs.u16() * 37, attrs.remaining())
        daily = got[3][1]
        self.assertEqual(daily.u16() * 3, daily.remaining())


if __name__ == "__main__":
    unittest.main()
