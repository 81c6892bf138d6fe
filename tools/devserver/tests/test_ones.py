"""The cross-server contest's answers of the dev server, played through a real connection."""
import os
import struct
import sys
import time
import unittest

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from qzdev import handlers, log  # noqa: E402
from qzdev.handlers import ones  # noqa: E402
from harness import ServerCase  # noqa: E402

log.quiet = True
handlers.load_all()


def read_match(r):
    one, two = r.string(), r.string()
    fights = [r.u64() for _ in range(r.u16())]
    ids = (r.u32(), r.u32())
    r.u64(), r.u64()
    round_ = r.u8()
    r.u8(), r.u8(), r.u8(), r.u8(), r.u16(), r.u16()
    results = [r.u8() for _ in range(r.u16())]
    return {"one": one, "two": two, "fights": fights, "ids": ids, "round": round_, "results": results}


class OnesTest(ServerCase):
    def info(self, group=0):
        n, r = self.ask(12920, bytes([group]))
        self.assertEqual(n, 12921)
        status, end, session, signed = r.u8(), r.u32(), r.u16(), r.u8()
        matches = [read_match(r) for _ in range(r.u16())]
        supported, paid, _server, last_type, pre_over, all_ok = r.string(), r.u32(), r.u32(), r.u8(), r.u8(), r.u8()
        sky = [r.string() for _ in range(r.u16())]
        earth = [r.string() for _ in range(r.u16())]
        self.assertEqual(r.remaining(), 0)
        return {"status": status, "end": end, "session": session, "signed": signed, "matches": matches,
                "supported": supported, "paid": paid, "type": last_type, "over": pre_over, "ok": all_ok,
                "sky": sky, "earth": earth}

    def test_sign_up_lists_and_history_in_the_sign_up_states(self):
        i = self.info(1)
        self.assertEqual((i["status"], i["session"], i["signed"], i["type"], i["ok"]), (2, 7, 0, 1, 1))
        self.assertGreaterEqual(i["end"], int(time.time()))
        self.assertEqual(i["matches"], [])
        self.assertEqual(self.ask(12910)[1].u8(), 0)
        self.assertEqual(self.ask(12910)[1].u8(), 8)
        self.assertEqual(self.info()["signed"], 1)
        n, r = self.ask(12924, bytes([3]))
        self.assertEqual((n, r.u8()), (12925, 3))
        names = [(r.string(), r.u16()) for _ in range(r.u16())]
        self.assertEqual([n for n, _ in names], ones.EARTH)
        n, r = self.ask(12903, struct.pack(">BHH", 0, 0, 64))
        self.assertEqual((n, r.u8()), (12904, 0))
        rows = [read_match(r) for _ in range(r.u16())]
        self.assertEqual([m["round"] for m in rows], [5, 5, 4])
        self.assertEqual(r.remaining(), 0)
        n, r = self.ask(12903, struct.pack(">BHH", 0, 64, 64))
        self.assertEqual((r.u8(), r.u16()), (0, 0))

    def test_bracket_support_and_replay_after_the_route_sets_the_state(self):
        self.ask(12920, bytes([0]))
        self.assertEqual(self.post(ones.set_state, status=5, seconds=60)[0], 200)
        i = self.info()
        self.assertEqual((i["status"], i["over"]), (5, 1))
        self.assertEqual([m["round"] for m in i["matches"]], [4] * 8 + [3] * 4 + [2] * 2 + [1])
        self.assertEqual(i["matches"][-1]["ids"], (ones.FIRST_ID, ones.FIRST_ID + 8))
        self.assertEqual(len(i["sky"]), 16)
        n, r = self.ask(12932, struct.pack(">HHB", 0, 64, 0))
        self.assertEqual(n, 12933)
        supports = []
        for _ in range(r.u16()):
            supports.append((r.u32(), r.string(), r.u8(), r.u16(), r.u64(), r.u64(), r.u8(), r.u16()))
        self.assertEqual((len(supports), r.u32(), r.remaining()), (8, 0, 0))
        n, r = self.ask(12930, struct.pack(">IB", supports[1][0], 0))
        self.assertEqual((n, r.u8(), r.u32()), (12931, 0, supports[1][0]))
        self.assertEqual(self.ask(12930, struct.pack(">IB", supports[2][0], 0))[1].u8(), 2)
        i = self.info()
        self.assertEqual((i["supported"], i["paid"]), (supports[1][1], ones.PRICE))
        n, r = self.ask(12903, struct.pack(">BHH", 1, 0, 64))
        self.assertEqual([read_match(r)["round"] for _ in range(r.u16())] if r.u8() == 1 else None, [3] * 4)
        n, r = self.ask(12905, struct.pack(">QB", 9500, 0))
        self.assertEqual((n, r.u8()), (12906, 1))
        self.assertEqual(self.post(ones.set_state, status=300, seconds=1)[0], 400)

    def test_pushes_reach_the_client(self):
        self.ask(12920, bytes([0]))
        self.assertEqual(self.post(ones.push_match, round=5)[0], 200)
        n, r = self.client.recv()
        m = read_match(r)
        self.assertEqual((n, m["round"], m["results"], r.remaining()), (12901, 5, [1, 0], 0))
        self.post(ones.push_qualified)
        n, r = self.client.recv()
        sky = [r.string() for _ in range(r.u16())]
        earth = [r.string() for _ in range(r.u16())]
        self.assertEqual((n, len(sky), earth), (12907, 5, ones.EARTH))


if __name__ == "__main__":
    unittest.main()
