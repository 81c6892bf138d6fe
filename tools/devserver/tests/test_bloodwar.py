"""The blood war's answers of the dev server, played through a real connection: a whole run from
the sign-up to the win reward, the shop and the reward box."""
import os
import struct
import sys
import unittest

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))

from qzdev import handlers, log  # noqa: E402
from qzdev.handlers import bloodwar  # noqa: E402
from harness import ServerCase  # noqa: E402
from test_extreme import skip_fight  # noqa: E402

log.quiet = True
handlers.load_all()


def gers(r):
    out = []
    for _ in range(r.u16()):
        type_id, _name, _lv, _q, _hp, _atk, _talent, uid, _cls = (r.u16(), r.string(), r.u8(), r.u16(), r.u32(),
                                                                   r.u32(), r.string(), r.u64(), r.u8())
        out.append((type_id, uid))
    return out


def skills(r):
    return [r.u16() for _ in range(r.u16())]


def lineup(r):
    out = []
    for _ in range(r.u16()):
        entry = (r.u16(), r.u64(), r.u8(), r.u8(), r.u16())
        gers_one = (r.u16(), r.string(), r.u8(), r.u16(), r.u32(), r.u32(), r.string(), r.u64(), r.u8())
        out.append(entry + (gers_one[7],))
    return out


class BloodWarTest(ServerCase):
    def role_state(self):
        n, r = self.client.recv()
        self.assertEqual(n, 20260)
        return r.u8(), r.u8(), r.u32(), r.u8(), r.u8()

    def pick_all(self):
        n, r = self.ask(20206)
        self.assertEqual((n, r.u8()), (20207, 1))
        self.assertEqual(self.role_state()[0], 1)
        for k in range(10):
            n, r = self.ask(20211)
            self.assertEqual((n, r.u8()), (20212, 1))
            offer = gers(r)
            self.assertEqual(len(offer), 3)
            n, r = self.ask(20213, struct.pack(">H", offer[0][0]))
            self.assertEqual(n, 20255)
            self.assertEqual(len(gers(r)), k + 1)
            n, r = self.client.recv()
            self.assertEqual((n, r.u8(), r.u64()), (20214, 1, offer[0][1]))
        self.assertEqual(self.role_state()[0], 2)
        for k in range(5):
            n, r = self.ask(20216)
            self.assertEqual((n, r.u8()), (20217, 1))
            offer = skills(r)
            n, r = self.ask(20218, struct.pack(">H", offer[0]))
            self.assertEqual((n, skills(r)[-1]), (20257, offer[0]))
            n, r = self.client.recv()
            self.assertEqual((n, r.u8()), (20219, 1))
        n, r = self.client.recv()
        self.assertEqual(n, 20258)
        entries = lineup(r)
        self.assertEqual([(e[2], e[3]) for e in entries][:4], [(1, 1), (2, 1), (2, 2), (2, 3)])
        self.assertEqual(self.role_state()[0], 3)
        return entries

    def test_open_and_base_information(self):
        n, r = self.ask(20201)
        self.assertEqual((n, r.u8(), r.u64() > 0, r.u16()), (20202, 1, True, bloodwar.NEED_LEVEL))
        n, r = self.ask(20203)
        self.assertEqual((n, r.u8(), r.u8()), (20204, 1, 0))
        self.assertEqual((r.u16(), r.u16(), r.u16(), r.u8(), r.u32(), r.u32(), r.u32()), (50, 30001, 80, 0, 300, 500, 100))
        r.u8(), r.u32(), r.u8(), r.u8()
        self.assertEqual((gers(r), skills(r), gers(r), skills(r), lineup(r)), ([], [], [], [], []))
        self.assertEqual(r.remaining(), 0)

    def test_a_run_from_sign_up_to_the_win_reward(self):
        entries = self.pick_all()
        first, second = entries[0], entries[1]
        n, r = self.ask(20230, struct.pack(">QH", second[1], 1))
        self.assertEqual((n, r.u8()), (20231, 1))
        n, r = self.client.recv()
        self.assertEqual((n, 1 in skills(r)), (20257, False))
        n, r = self.client.recv()
        self.assertEqual([e[4] for e in lineup(r) if e[1] == second[1]], [1])
        n, r = self.ask(20236, struct.pack(">QBB", first[1], 2, 1))
        self.assertEqual((n, r.u8()), (20237, 1))
        n, r = self.client.recv()
        moved = {e[1]: (e[2], e[3]) for e in lineup(r)}
        self.assertEqual((moved[first[1]], moved[second[1]]), ((2, 1), (1, 1)))
        n, r = self.ask(20238)
        self.assertEqual((n, r.u8(), r.u16()), (20239, 1, 30))
        n, r = self.client.recv()
        self.assertEqual((n, r.u8(), r.u16()), (20242, 1, 3))
        for size in (1, 3, 6):
            r.u8(), r.u32()
            winner, me = r.string(), r.string()
            self.assertEqual(winner, me)
            r.u16(), r.u8(), r.u8(), r.string(), r.u16(), r.u8(), r.u8()
            self.assertEqual((len(gers(r)), len(gers(r)), r.u16()), (size, size, 1))
            skip_fight(r)
        self.assertEqual(r.remaining(), 0)
        self.assertEqual(self.role_state()[0], 5)

    def test_reports_replay_box_shop_and_status(self):
        self.pick_all()
        self.ask(20238)
        self.client.recv()
        self.role_state()
        n, r = self.ask(20244, struct.pack(">H", 10))
        self.assertEqual((n, r.u8(), r.u16()), (20245, 1, 1))
        replay_id = r.u32()
        n, r = self.ask(20247, struct.pack(">I", replay_id))
        self.assertEqual((n, r.u8(), r.u16(), r.u32()), (20248, 1, 1, replay_id))
        n, r = self.ask(20247, struct.pack(">I", 999))
        self.assertEqual((n, r.u8()), (20248, 2))
        n, r = self.ask(20249)
        self.assertEqual((n, r.u8(), r.u32(), r.u16()), (20250, 1, 0, 1))
        n, r = self.client.recv()
        self.assertEqual((n, r.u32(), r.u32()), (20259, 200, 500))
        n, r = self.ask(20225)
        self.assertEqual((n, r.u8(), r.u16()), (20226, 1, 3))
        n, r = self.ask(20228, struct.pack(">H", 1))
        self.assertEqual((n, r.u8()), (20229, 1))
        n, r = self.client.recv()
        self.assertEqual((n, r.u32(), r.u32()), (20259, 200, 400))
        n, r = self.ask(20251)
        self.assertEqual((n, r.u8()), (20252, 1))
        self.assertEqual(self.role_state()[0], 0)
        status = self.post(bloodwar.push_status, state=2)
        self.assertEqual(status[0], 200)
        n, r = self.client.recv()
        self.assertEqual((n, r.u8()), (20253, 2))


if __name__ == "__main__":
    unittest.main()
