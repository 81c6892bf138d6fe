"""The bags' and upgrade screens' answers of the dev server, on a player's items, through a real connection."""
import os
import struct
import sys
import unittest

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))

from qzdev import handlers, log  # noqa: E402
from harness import ServerCase  # noqa: E402

log.quiet = True
handlers.load_all()
item = handlers.item


def u16(v):
    return struct.pack(">H", v)


def u64(v):
    return struct.pack(">Q", v)


class ItemBagsTest(ServerCase):
    def sample_item(self, kind, test):
        s = item.sample()
        return next(i for i in s[kind] if test(i, s["info"].get(i["id"], {})))

    def items(self):
        """The connection's player items, once the server has taken the connection."""
        self.client.send(16201)
        self.client.recv()
        return item.state(self.server.sessions[0])

    def replies(self, n):
        return [self.client.recv() for _ in range(n)]

    def test_a_sale_removes_the_pieces_and_pays_their_cost(self):
        piece = self.sample_item("bag", lambda i, t: 1 <= t.get("type", 0) <= 3)
        self.client.send(10607, u16(1) + u64(piece["uid"]))
        (n1, r1), (n2, r2) = self.replies(2)
        self.assertEqual((n1, r1.u8(), r1.u16()), (10608, 1, 1))
        cost = max(item.sample()["info"][piece["id"]]["cost"], 1)
        self.assertEqual((r1.u8(), r1.u16(), r1.u32()), (1, 21100, cost))
        self.assertEqual(r1.remaining(), 0)
        self.assertEqual(n2, 10109)
        self.assertEqual(r2.u32(), 10000 + cost)
        self.client.send(10607, u16(1) + u64(piece["uid"]))  # gone: nothing sold
        n, r = self.client.recv()
        self.assertEqual((n, r.u8(), r.remaining()), (10608, 2, 0))

    def test_sold_pieces_come_back_at_the_next_bag_request(self):
        piece = self.sample_item("bag", lambda i, t: 1 <= t.get("type", 0) <= 3)
        self.client.send(10607, u16(1) + u64(piece["uid"]))
        self.replies(2)
        self.client.send(10601)
        uids = []
        while True:
            n, r = self.client.recv()
            self.assertEqual(n, 14028)
            pages, page, count = r.u8(), r.u8(), r.u16()
            for _ in range(count):
                uids.append(r.u64())
                r.u16(), r.u8(), r.u8(), r.u16(), r.u32(), r.u16()
            if page == pages:
                break
        self.assertIn(piece["uid"], uids)

    def test_level_ups_cost_coins_and_report_each_level(self):
        piece = self.sample_item("bag", lambda i, t: 1 <= t.get("type", 0) <= 3)
        self.client.send(10620, u64(piece["uid"]) + u64(0))
        (n, r), (n2, r2) = self.replies(2)
        self.assertEqual(n, 10621)
        self.assertEqual((r.u8(), r.u64(), r.u16()), (1, piece["uid"], piece["level"] + 1))
        self.assertEqual((n2, r2.u32()), (10109, 10000 - 10 * piece["level"]))
        self.client.send(10622, u64(piece["uid"]) + u64(0))
        (n, r), _ = self.replies(2)
        lv = piece["level"] + 1
        self.assertEqual((n, r.u8(), r.u64(), r.u16()), (10623, 1, piece["uid"], 3))
        self.assertEqual([r.u16() for _ in range(3)], [lv + 1, lv + 2, lv + 3])
        self.client.send(10620, u64(1) + u64(0))
        n, r = self.client.recv()
        self.assertEqual((n, r.u8(), r.remaining()), (10621, 3, 0))

    def test_a_rank_up_feeds_a_copy_and_a_forge_replaces_the_piece(self):
        s = self.items()
        s["bag"] += [{"uid": 900, "id": 30001, "level": 3, "rank": 2, "number": 1, "exp": 0},
                     {"uid": 901, "id": 30001, "level": 7, "rank": 3, "number": 1, "exp": 0},
                     {"uid": 902, "id": 30001, "level": 9, "rank": 9, "number": 1, "exp": 0}]
        self.client.send(10625, u64(900) + u64(901) + u64(0) + u64(0))
        n, r = self.client.recv()
        self.assertEqual((n, r.u8(), r.u64(), r.u64(), r.u8(), r.u8()), (10626, 1, 900, 901, 7, 6))
        self.client.send(10625, u64(902) + u64(0) + u64(0) + u64(0))
        (n1, r1), (n2, r2), (n3, r3) = self.replies(3)
        self.assertEqual((n1, r1.u16()), (10613, 1))
        fresh, tid, level = r1.u64(), r1.u16(), r1.u8()
        self.assertEqual((tid, level), (item.sample()["info"][30001]["new"], 9))
        self.assertEqual((n2, r2.u64(), r2.u64()), (10627, 902, fresh))
        self.assertEqual((n3, r3.u8(), r3.remaining()), (10626, 12, 0))

    def test_gems_come_out_after_a_gem_state_without_them(self):
        equip = next(h["equip"] for h in item.sample()["holes"] if any(g for _, _, g in h["holes"]))
        self.client.send(16216, u64(equip))
        (n1, r1), (n2, r2) = self.replies(2)
        self.assertEqual(n1, 16202)
        inlaid = [(r1.u64(), r1.u64(), r1.u8()) for _ in range(r1.u16())]
        self.assertNotIn(equip, [e for _, e, _ in inlaid])
        self.assertEqual((n2, r2.u16()), (16217, 1))
        self.client.send(16216, u64(equip))
        n, r = self.client.recv()
        self.assertEqual((n, r.u16()), (16217, 2))

    def test_boxes_and_pills(self):
        # The shipped table has no box: one made for this test.
        item.sample()["info"].setdefault(24900, {"type": 24, "star": 2, "cost": 0, "new": 0, "compose": 0, "need": 0})
        box = {"uid": 960, "id": 24900, "level": 0, "rank": 0, "number": 5, "exp": 0}
        self.items()["bag"].append(dict(box))
        self.client.send(12001, u16(box["id"]))
        (n, r), (n2, _) = self.replies(2)
        self.assertEqual((n, r.u8(), r.u16(), r.u8(), r.u32(), r.u16()), (12002, 1, 1, 1, 1000, box["id"]))
        self.assertEqual(n2, 10109)
        self.client.send(12011, u16(box["id"]) + u16(500))
        (n, r), _ = self.replies(2)
        opened = box["number"] - 1
        self.assertEqual((n, r.u8(), r.u16(), r.u8(), r.u32()), (12012, 1, 1, 1, 1000 * opened))
        self.assertEqual((r.u16(), r.u16()), (box["id"], opened))
        self.client.send(12001, u16(box["id"]))  # none left
        n, r = self.client.recv()
        self.assertEqual((n, r.u8()), (12002, 2))

        pill = self.sample_item("bag", lambda i, t: i["id"] == 25070)
        self.client.send(17001, u16(25070) + u16(pill["number"]))
        (n1, r1), (n2, r2) = self.replies(2)
        self.assertEqual((n1, r1.u16(), r1.u64()), (10619, 1, pill["uid"]))
        self.assertEqual((n2, r2.u8(), r2.u64()), (17002, 0, 100 * pill["number"]))
        self.client.send(17001, u16(25070) + u16(1))
        n, r = self.client.recv()
        self.assertEqual((n, r.u8()), (17002, 1))

    def test_composing_fragments_makes_their_product(self):
        s = self.items()
        piece = next(t for t, i in item.sample()["info"].items() if i["type"] in (21, 22, 23) and i["need"] > 0
                     and i["compose"] in item.sample()["info"])
        need = item.sample()["info"][piece]["need"]
        s["bag"] = [i for i in s["bag"] if i["id"] != piece]
        s["bag"].append({"uid": 950, "id": piece, "level": 0, "rank": 0, "number": 2 * need + 1, "exp": 0})
        self.client.send(10631, u16(piece))
        (n1, r1), (n2, r2) = self.replies(2)
        self.assertEqual((n1, r1.u16()), (10613, 1))
        self.assertEqual((n2, r2.u8(), r2.u16()), (10632, 1, piece))
        self.client.send(10641, u16(piece))
        (n1, r1), (n2, r2) = self.replies(2)
        self.assertEqual((n1, r1.u16()), (10613, 1))
        self.assertEqual((n2, r2.u8(), r2.u16(), r2.u16()), (10642, 1, piece, 1))
        self.client.send(10631, u16(piece))
        n, r = self.client.recv()
        self.assertEqual((n, r.u8()), (10632, 2))


if __name__ == "__main__":
    unittest.main()
