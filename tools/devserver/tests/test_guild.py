"""The guild's answers and pushes of the dev server, played through a real connection to it."""
import os
import sys
import unittest

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from qzdev import handlers, log  # noqa: E402
from qzdev.handlers import guild, guild_membership  # noqa: E402
from qzdev.wire import Writer  # noqa: E402
from harness import ServerCase  # noqa: E402

log.quiet = True
handlers.load_all()


def read_own_guild(r):
    head = (r.u32(), r.string(), r.u16(), r.u32(), r.string(), r.u32(), r.string(), r.u16(), r.u32(), r.string())
    members = []
    for _ in range(r.u16()):
        members.append((r.u32(), r.string(), r.u32(), r.u32(), r.u32(), r.u8(), r.u8(), r.u8(), r.u16(), r.u64(),
                        r.u8(), r.u32(), r.u32()))
    tail = (r.u32(), r.u32(), r.u32(), r.u32())
    return head, members, tail


class GuildTest(ServerCase):
    def test_without_a_guild_the_info_is_refused_and_the_lists_are_whole(self):
        number, r = self.ask(13217)
        self.assertEqual((number, r.u8(), r.remaining()), (13218, 1, 0))
        number, r = self.ask(13230)
        self.assertEqual((number, r.u8(), r.u16()), (13231, 0, 2))
        self.assertEqual((r.u32(), r.string()), (1700000500, "关羽加入了军团"))
        number, r = self.ask(13227)
        self.assertEqual((number, r.u8(), r.u16(), r.u32(), r.string()), (13228, 0, 1, 20005, "张飞"))
        self.assertEqual((r.u16(), r.u64(), r.u32(), r.u32(), r.remaining()), (30, 60000, 1700001000, 1, 0))
        number, r = self.ask(13250)
        self.assertEqual((number, r.u16(), r.remaining()), (13251, 0, 0))
        number, r = self.ask(13248)
        self.assertEqual((number, r.u16(), r.remaining()), (13249, 0, 0))
        number, r = self.ask(13252)
        self.assertEqual((number, r.u16(), r.string(), r.remaining()), (13253, 1, "关羽", 0))

    def test_contribution_info_carries_yesterdays_local_day_then_today_after_contributing(self):
        number, r = self.ask(13232)
        self.assertEqual((number, r.u8()), (13233, 0))
        self.assertEqual(r.u32(), guild.local_day() - 1)
        self.assertEqual(r.u16(), 7)
        self.assertEqual((r.u16(), r.u8(), r.u32(), r.u32(), r.u32()), (1001, 1, 1000, 10, 20))
        self.assertEqual((r.u32(), r.u32(), r.u32(), r.u32(), r.u32()), (1000, 0, 0, 0, 0))
        self.assertEqual((r.u16(), r.u16(), r.u8(), r.u8(), r.u16(), r.u16()), (1, 21153, 0, 0, 5, 0))
        self.assertEqual(self.ask(13236, Writer().u16(1001).bytes())[1].u8(), 1, "no guild: refused")
        self.server.sessions[0].player["guild"]["joined"] = True
        self.assertEqual(self.ask(13236, Writer().u16(1).bytes())[1].u8(), 1, "an unknown type")
        self.assertEqual(self.ask(13236, Writer().u16(1001).bytes())[1].u8(), 0)
        self.assertEqual(self.ask(13236, Writer().u16(1007).bytes())[1].u8(), 6)
        _, r = self.ask(13232)
        r.u8()
        self.assertEqual(r.u32(), guild.local_day())

    def test_own_guild_when_joined(self):
        self.ask(13230)
        self.server.sessions[0].player["guild"]["joined"] = True
        number, r = self.ask(13217)
        self.assertEqual((number, r.u8()), (13218, 0))
        head, members, tail = read_own_guild(r)
        self.assertEqual(head[:3], (301, "桃园", 2))
        self.assertEqual([m[1] for m in members], ["刘备", "关羽"])
        self.assertEqual(members[0][10], 1, "the owner's office on the wire is 1")
        self.assertEqual((tail, r.remaining()), ((3, 1700000000, 120, 15), 0))
        number, r = self.ask(13266)
        self.assertEqual((number, r.u64(), r.remaining()), (13267, 50000, 0))

    def test_list_ships_storage_sciences_and_bought_counts(self):
        number, r = self.ask(13205, Writer().u16(1).u16(10).bytes())
        self.assertEqual((number, r.u8(), r.u16(), r.u32(), r.string()), (13206, 0, 1, 303, "江东"))
        number, r = self.ask(16401)
        self.assertEqual((number, r.u8(), r.u16()), (16402, 1, 2))
        self.assertEqual((r.u16(), r.u16(), r.u8(), r.u16(), r.u16(), r.u8()), (1, 20, 10, 5, 3, 0))
        number, r = self.ask(13257)
        self.assertEqual((number, r.u8(), r.u8(), r.u16(), r.u32(), r.u16()), (13258, 1, 1, 20, 1, 1))
        self.assertEqual((r.u64(), r.u16(), r.u8(), r.u16(), r.u16(), r.u32(), r.remaining()),
                         (900001, 30002, 1, 1, 1, 20002, 0))
        number, r = self.ask(14201)
        self.assertEqual((number, r.u16(), r.u16(), r.u16(), r.u32()), (14202, 8, 1001, 1, 150))
        number, r = self.ask(10701)
        self.assertEqual(number, 10702)
        counts = [(r.u16(), r.u16(), r.u16()) for _ in range(r.u16())]
        self.assertEqual(counts[:3], [(9001, 5, 2), (9001, 6, 1), (1001, 5, 7)], "the explorer shops' follow")

    def test_pushes_on_command(self):
        self.assertEqual(self.post(guild.push_exp, contribution=450, level=3)[0], 200)
        number, r = self.client.recv()
        self.assertEqual((number, r.u32(), r.u16(), r.remaining()), (13238, 450, 3, 0))
        self.assertEqual(self.post(guild.push_info)[0], 200)
        number, r = self.client.recv()
        self.assertEqual(number, 13243)
        head, _, _ = read_own_guild(r)
        self.assertEqual((head[2], head[8], r.remaining()), (3, 450, 0))
        self.assertEqual(self.post(guild.push_storage, uid=7, action=1, kind=2, type=1001, count=3)[0], 200)
        number, r = self.client.recv()
        self.assertEqual((number, r.u64(), r.u8(), r.u16(), r.u16(), r.u16(), r.remaining()), (13263, 7, 1, 2, 1001, 3, 0))
        self.post(guild.push_storage, uid=7, action=3, roles="5,6")
        number, r = self.client.recv()
        self.assertEqual((r.u64(), r.u8(), r.u16(), r.u32(), r.u32(), r.remaining()), (7, 3, 2, 5, 6, 0))
        entries = self.server.sessions[0].player["guild"]["storage"]["entries"]
        self.assertEqual(entries[-1], [7, 1001, 2, 3, [5, 6]])
        self.assertEqual(self.post(guild.push_shop, time=1700000000, goods="4,5")[0], 200)
        number, r = self.client.recv()
        self.assertEqual((number, r.u32(), r.u16(), r.u16(), r.u16(), r.remaining()), (10716, 1700000000, 2, 4, 5, 0))

    def test_founding_makes_the_player_the_owner_and_lists_the_guild(self):
        number, r = self.ask(13221)
        self.assertEqual((number, r.u32(), r.u32()), (13222, 5000, 200))
        number, r = self.ask(13207, Writer().string("蜀").u8(0).bytes())
        self.assertEqual((number, r.u8()), (13208, 0))
        head, members, _ = read_own_guild(r)
        self.assertEqual((head[0], head[1], head[2]), (401, "蜀", 1))
        self.assertEqual([(m[1], m[10]) for m in members], [("主公", 1)])
        self.assertEqual((r.u32(), r.remaining()), (0, 0))
        self.assertEqual(self.server.sessions[0].player["role"]["clan"], 401)
        number, r = self.ask(13205, Writer().u16(0).u16(10).bytes())
        self.assertEqual((number, r.u8(), r.u16()), (13206, 0, 3))
        number, r = self.ask(13250)
        self.assertEqual((number, r.u16()), (13251, 12))
        number, r = self.ask(13207, Writer().string("又").u8(1).bytes())
        self.assertEqual((number, r.u8(), r.remaining()), (13208, 5, 0))
        number, r = self.ask(13223)
        self.assertEqual((number, r.u8(), r.u8()), (13224, 0, 0))
        self.assertEqual(self.server.sessions[0].player["role"]["clan"], 0)

    def test_an_application_is_approved_on_command(self):
        number, r = self.ask(13209, Writer().u32(302).bytes())
        self.assertEqual((number, r.u8(), r.u8(), r.u32(), r.u32()), (13210, 0, 0, 0, 302))
        self.assertEqual(self.post(guild_membership.approve)[0], 200)
        number, r = self.client.recv()
        self.assertEqual((number, r.u8(), r.u8()), (13214, 0, 0))
        head, members, _ = read_own_guild(r)
        self.assertEqual((head[0], [m[1] for m in members]), (302, ["主公", "吕布"]))

    def test_gifts_notice_search_and_ranking(self):
        self.assertEqual(self.ask(13244, Writer().u32(20002).bytes())[1].u8(), 1)
        self.assertEqual(self.ask(13244, Writer().u32(20002).bytes())[1].u8(), 2)
        self.assertEqual(self.ask(13246, Writer().string("关羽").bytes())[1].u8(), 1)
        self.assertEqual(self.ask(13246, Writer().string("关羽").bytes())[1].u8(), 2)
        number, r = self.ask(13225, Writer().string("同心").bytes())
        self.assertEqual((number, r.u8(), r.u8(), r.string()), (13226, 0, 0, "同心"))
        number, r = self.ask(13239, Writer().string("江").bytes())
        self.assertEqual((number, r.u8(), r.u16(), r.u32()), (13240, 1, 1, 303))
        self.assertEqual(self.ask(13239, Writer().string("无").bytes())[1].u8(), 2)
        number, r = self.ask(13525)
        self.assertEqual((number, r.u16(), r.u32(), r.u16()), (13526, 2, 302, 1))

    def test_bad_commands_are_refused(self):
        self.assertEqual(self.post(guild.push_exp, contribution=-1, level=1)[0], 400)
        self.assertEqual(self.post(guild.push_exp, contribution=1, level=70000)[0], 400)
        self.assertEqual(self.post(guild.push_storage, uid="x", action=1)[0], 400)
        self.assertEqual(self.post(guild.push_storage, uid=1, action=3, roles="1,-2")[0], 400)
        self.assertEqual(self.post(guild.push_shop, time=1, goods="70000")[0], 400)


if __name__ == "__main__":
    unittest.main()
