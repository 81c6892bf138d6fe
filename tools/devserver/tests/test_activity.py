"""The activities' answers of the dev server: the tutorial's states kept per player, the
achievements and tasks with their claims, the experience pool, the money events and the pushes on
command, played through a real connection."""
import os
import struct
import sys
import time
import unittest

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from qzdev.handlers import activity  # noqa: E402
from harness import ServerCase  # noqa: E402


class ActivityTest(ServerCase):
    def test_a_new_roles_guides_start_at_zero_and_keep_what_is_stored(self):
        for kind in (1, 0):
            number, r = self.ask(10153, bytes([kind]))
            self.assertEqual((number, r.u16(), r.u8(), r.u8(), r.remaining()), (10154, 0, 1, kind, 0))
        number, r = self.ask(10155, struct.pack(">HB", 109, 0))
        self.assertEqual((number, r.u8()), (10156, 1))
        number, r = self.ask(10153, bytes([0]))
        self.assertEqual((number, r.u16()), (10154, 109))
        self.assertEqual(self.server.sessions[0].player["guide"], {"0": 109, "1": 0})

    def test_achievements_and_their_claims(self):
        number, r = self.ask(14901)
        self.assertEqual(number, 14902)
        records = [(r.u32(), r.i32(), r.u8()) for _ in range(r.u16())]
        self.assertEqual(records, [(1001, 0, 0), (2001, 0, 0), (3001, 0, 0), (4001, 0, 0), (5001, 0, 0)])
        number, r = self.ask(14903, struct.pack(">I", 3001))  # not complete
        self.assertEqual((number, r.u32()), (14904, 0))
        number, r = self.ask(14903, struct.pack(">I", 2001))  # rank 0 is within 100
        self.assertEqual((number, r.u32()), (14904, 2001))
        number, r = self.ask(14901)
        self.assertIn((2001, -1, 0), [(r.u32(), r.i32(), r.u8()) for _ in range(r.u16())])

    def test_tasks_chests_and_the_pool(self):
        number, r = self.ask(13601)
        self.assertEqual(number, 13602)
        self.assertEqual([(r.u16(), r.i16()) for _ in range(r.u16())], [(1, 0), (2, 0), (3, 0)])
        number, r = self.ask(13603, struct.pack(">H", 1))  # not done
        self.assertEqual((number, r.u16(), r.remaining()), (13604, 0, 0))
        self.server.sessions[0].player["tasks"][1][1] = 1
        number, r = self.ask(13603, struct.pack(">H", 2))
        self.assertEqual((number, r.u16()), (13604, 2))
        number, r = self.client.recv()
        self.assertEqual((number, r.u16(), r.u16()), (13606, 5, 1))
        number, r = self.ask(17301)
        self.assertEqual(number, 17302)
        self.assertEqual((r.u8(), r.u32(), r.u32(), r.u16(), r.u32(), r.u8(), r.remaining()), (0, 1200, 5000, 30, 1200, 0, 0))
        number, r = self.ask(17303)
        self.assertEqual((number, r.u8()), (17304, 1))

    def test_the_task_routes_set_the_state_and_push_it(self):
        self.ask(13601)
        status, _, _ = self.post(activity.set_task_progress, task=2, progress=1)
        self.assertEqual(status, 200)
        number, r = self.client.recv()
        self.assertEqual(number, 13602)
        self.assertEqual([(r.u16(), r.i16()) for _ in range(r.u16())], [(1, 0), (2, 1), (3, 0)])
        self.assertEqual(self.post(activity.set_task_progress, task=2, progress=-2)[0], 400)
        self.assertEqual(self.post(activity.set_task_points, points=40)[0], 200)
        number, r = self.client.recv()
        self.assertEqual((number, r.u16(), r.u16()), (13606, 40, 1))
        number, r = self.ask(13603, struct.pack(">H", 1))  # chest 1 needs 10
        self.assertEqual((number, r.u16()), (13604, 1))
        self.client.recv()
        number, r = self.ask(17301)
        self.assertEqual(r.u8(), 0)
        r.u32(), r.u32(), r.u16(), r.u32()
        self.assertEqual(r.u8(), 1, "40 points reach the pool's 30")

    def test_the_money_events(self):
        number, r = self.ask(11901)
        self.assertEqual(number, 11902)
        events = [(r.u16(), r.string(), r.string()) for _ in range(r.u16())]
        self.assertEqual([e[0] for e in events], [501, 601])
        self.assertTrue(events[1][2].startswith("spec_"))
        number, r = self.ask(11910, struct.pack(">H", 501))
        self.assertEqual((number, r.u16(), r.u8(), r.string(), r.u16()), (11911, 501, 1, "以银两兑换道具", 1))
        unit = (r.u16(), r.string(), r.i16(), r.u16(), r.u16(), [r.u32() for _ in range(5)])
        self.assertEqual(unit[:5], (1, "兑换", 5, 0, 5))
        self.assertEqual([(r.u16(), r.u8(), r.u8(), r.u16()) for _ in range(r.u16())], [(30001, 0, 0, 2)])
        self.assertEqual(r.u16(), 0)
        self.assertEqual([(r.u8(), r.u32()) for _ in range(r.u16())], [(1, 100)])
        start, stop = r.i32(), r.i32()
        self.assertLess(start, stop)
        self.assertEqual((r.u32(), r.u8(), r.u8(), r.remaining()), (0, 0, 0, 0))
        number, r = self.ask(11920, struct.pack(">HH", 501, 1))
        self.assertEqual((number, r.u8(), r.u16(), r.u16(), r.u16(), r.u16()), (11921, 1, 501, 1, 1, 4))
        number, r = self.ask(11920, struct.pack(">HH", 601, 1))
        self.assertEqual(r.u8(), 1)
        number, r = self.ask(11920, struct.pack(">HH", 601, 1))
        self.assertEqual((number, r.u8()), (11921, 2))
        number, r = self.ask(11910, struct.pack(">H", 9))
        self.assertEqual((number, r.u16(), r.remaining()), (11911, 9, 0))

    def test_the_energy_windows_and_the_emperor(self):
        number, r = self.ask(11943)
        self.assertEqual(number, 11944)
        windows = [(r.u8(), r.i32(), r.i32(), r.u8(), r.u8(), r.u8()) for _ in range(r.u16())]
        now = time.time()
        self.assertEqual([w[0] for w in windows], [1, 2, 3])
        self.assertTrue(windows[0][1] <= now < windows[0][2])
        self.assertEqual(self.ask(10126, bytes([1]))[1].u8(), 1)
        self.assertEqual(self.ask(10126, bytes([2]))[1].u8(), 2)
        number, r = self.ask(11945)
        self.assertEqual((number, r.u8(), r.u8(), r.u8(), r.u8(), r.string()), (11946, 0, 0, 0, 0, "曹操"))
        number, r = self.ask(11949)
        self.assertEqual((number, r.u8(), r.u16(), r.u8(), r.u32(), r.u32()), (11950, 1, 1, 2, 0, 20))
        self.assertEqual(self.ask(11949)[1].u8(), 2)
        number, r = self.ask(11947)
        self.assertEqual((number, r.u8(), r.u16()), (11948, 1, 1))
        number, r = self.ask(11969)
        self.assertEqual((number, r.string(), r.string()), (11970, "pic_1.plist/icon_special.png", "icon_special_on.png"))

    def test_pushes_on_command(self):
        self.assertEqual(self.post(activity.push_draws, activity=501, draw=1, can=2)[0], 200)
        number, r = self.client.recv()
        self.assertEqual((number, r.u16(), r.u16(), r.u16(), r.remaining()), (11940, 501, 1, 2, 0))
        self.post(activity.push_value, activity=501, value=125)
        number, r = self.client.recv()
        self.assertEqual((number, r.u16(), r.u32()), (11941, 501, 125))
        self.post(activity.push_active, points=40, chest=2)
        number, r = self.client.recv()
        self.assertEqual((number, r.u16(), r.u16()), (13606, 40, 2))
        self.post(activity.push_pool, capacity=9000, take=1)
        number, r = self.client.recv()
        self.assertEqual((number, r.u32(), r.u8()), (17305, 9000, 1))
        self.assertEqual(self.post(activity.push_pool, capacity=-1, take=1)[0], 400)
        self.assertEqual(self.post(activity.push_draws, activity=1)[0], 400)


if __name__ == "__main__":
    unittest.main()
