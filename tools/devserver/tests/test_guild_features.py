"""The guild war, guild boss and service answers of the dev server, played through a real
connection to it."""
import os
import struct
import sys
import time
import unittest

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from qzdev import handlers, log  # noqa: E402
from qzdev.handlers import guild_services, guild_war  # noqa: E402
from harness import ServerCase  # noqa: E402

log.quiet = True
handlers.load_all()


def read_record(r):
    return (r.u8(), r.u8(), r.string(), r.string(), r.string(), r.u64(), r.u32(), r.u32())


# The garrison's tests (test_guild_garrison.py) take the same base.
FeatureCase = ServerCase


class GuildWarTest(FeatureCase):
    def times(self):
        number, r = self.ask(13501)
        self.assertEqual((number, r.u8(), r.u16(), r.u8()), (13502, 1, 0, 1))
        signed = r.u8()
        r.u16(), r.u16()
        return signed, [r.u32() for _ in range(5)]

    def test_phases_move_around_now_and_signing_up_answers_once(self):
        self.ask(10013)  # the connection is up
        self.assertEqual(self.post(guild_war.war_phase, phase="fight")[0], 200)
        signed, t = self.times()
        now = int(time.time())
        self.assertEqual(signed, 0)
        self.assertTrue(t[2] <= now < t[3], t)
        self.assertEqual(self.post(guild_war.war_phase, phase="bad")[0], 400)
        number, r = self.ask(13508)
        self.assertEqual((number, r.u8()), (13509, 5))
        self.assertEqual(self.ask(13503)[1].u8(), 1)
        self.assertEqual(self.ask(13503)[1].u8(), 4)
        self.assertEqual(self.times()[0], 1)

    def test_the_fighter_list_and_an_attack_with_its_fight_and_history(self):
        self.ask(13503)
        number, r = self.ask(13508)
        self.assertEqual((number, r.u8(), r.u16()), (13509, 1, 1))
        r.u32(), r.u32(), r.string(), r.u32(), r.u32()
        for _ in range(r.u16()):
            r.u32(), r.string(), r.u8(), r.u8(), r.u8(), r.u8(), r.u8()
        self.assertEqual(r.u16(), 1)
        family, server, name = r.u32(), r.u32(), r.string()
        self.assertEqual((server, name), (2, "魏"))
        r.u32(), r.u32()
        enemy = [(r.u32(), r.string(), r.u8(), r.u8(), r.u8(), r.u8(), r.u8()) for _ in range(r.u16())]
        self.assertEqual(len(enemy), 3)
        number, r = self.ask(13510, struct.pack(">III", 2, family, enemy[0][0]))
        self.assertEqual((number, r.u8()), (13511, 1))
        replay, stars = r.u64(), r.u8()
        self.assertEqual(stars, 2)
        self.assertGreater(r.remaining(), 32, "the fight follows")
        number, r = self.ask(13521, struct.pack(">I", enemy[0][0]))
        self.assertEqual((number, r.u16()), (13522, 1))
        self.assertEqual(read_record(r)[5], replay)
        number, r = self.ask(13515)
        self.assertEqual((number, r.u8(), r.u16()), (13516, 1, 1))
        number, r = self.ask(13519, struct.pack(">Q", replay))
        self.assertEqual(number, 13520)
        number, r = self.ask(13510, struct.pack(">III", 2, family, 1))
        self.assertEqual((number, r.u8()), (13511, 4))

    def test_pushes_by_route(self):
        self.ask(10013)
        self.assertEqual(self.post(guild_war.war_star, attacker=1, defender=40001, stars=2)[0], 200)
        number, r = self.client.recv()
        self.assertEqual((number, r.u32(), r.u32(), r.u8(), r.u16()), (13523, 1, 40001, 0, 2))
        read_record(r)
        self.assertEqual(r.remaining(), 0)
        self.post(guild_war.war_sign, value=1)
        number, r = self.client.recv()
        self.assertEqual((number, r.u8()), (13524, 1))
        self.post(guild_war.boss_attack, pos=1, damage=300, name="GuanYu")
        number, r = self.client.recv()
        self.assertEqual((number, r.string(), r.u64(), r.u8()), (14317, "GuanYu", 300, 1))
        self.post(guild_war.boss_dead, pos=1, kind=2)
        number, r = self.client.recv()
        self.assertEqual((number, r.u8(), r.u8()), (14318, 1, 2))


class GuildBossTest(FeatureCase):
    def bosses(self):
        number, r = self.ask(14301)
        self.assertEqual((number, r.u8()), (14302, 1))
        out = {}
        for _ in range(r.u16()):
            pos, _, used, state, level = r.u8(), r.u8(), r.u8(), r.u8(), r.u16()
            r.u16(), r.u32(), r.u64(), r.u64(), r.u8(), r.u8(), r.u32(), r.u32()
            out[pos] = (state, level, used)
        return out

    def test_hatch_feed_time_and_attack(self):
        self.assertEqual({p: s[0] for p, s in self.bosses().items()}, {1: 3, 2: 0, 3: 1, 4: 4})
        self.assertEqual(self.ask(14306, b"\x02")[1].u8(), 1)
        self.assertEqual(self.ask(14306, b"\x02")[1].u8(), 2, "an egg hatches once")
        self.assertEqual(self.ask(14308, b"\x02")[1].u8(), 1)
        self.assertEqual(self.bosses()[2][:2], (1, 2))
        self.assertEqual(self.ask(14310, b"\x03" + struct.pack(">I", int(time.time()) + 7200))[1].u8(), 1)
        self.assertEqual(self.bosses()[3][0], 2)
        number, r = self.ask(14304, b"\x01")
        self.assertEqual((number, r.u8(), r.u16()), (14305, 1, 1))
        self.assertEqual(self.ask(14304, b"\x02")[1].u8(), 2, "a boss that is not out")
        number, r = self.ask(14314, b"\x01")
        self.assertEqual((number, r.u8(), r.u8(), r.u16()), (14315, 1, 0, 1))
        r.u32()
        self.assertEqual((r.u8(), r.u64()), (1, 100))


class GuildServicesTest(FeatureCase):
    def test_a_science_level_is_paid_from_the_wallet(self):
        number, r = self.ask(14204, struct.pack(">H", 1001))
        self.assertEqual((number, r.u8(), r.u16(), r.u16()), (14205, 1, 1001, 2))
        self.assertEqual(self.ask(14204, struct.pack(">H", 1001))[1].u8(), 1)
        self.assertEqual(self.ask(14204, struct.pack(">H", 1001))[1].u8(), 2, "the table's top level")
        self.assertEqual(self.ask(14204, struct.pack(">H", 999))[1].u8(), 4)
        self.assertEqual(self.ask(13266)[1].u64(), 50000 - 1000 - 1500)

    def test_the_shop_offers_sells_and_refreshes(self):
        number, r = self.ask(10706)
        self.assertEqual((number, r.u16()), (10707, 0))
        r.u32()
        offer = [r.u16() for _ in range(r.u16())]
        self.assertEqual(self.ask(10708, struct.pack(">HI", offer[0], 1))[1].u8(), 1)
        self.assertEqual(self.ask(10708, struct.pack(">HI", 9999, 1))[1].u8(), 3)
        number, r = self.ask(10701)
        counts = {(r.u16(), r.u16()): r.u16() for _ in range(r.u16())}
        self.assertEqual(counts[(9001, offer[0])], 1)
        number, r = self.ask(10714)
        self.assertEqual((number, r.u8()), (10715, 1))
        r.u32()
        self.assertEqual([r.u16() for _ in range(r.u16())], offer[1:] + offer[:1])
        self.assertEqual(r.u8(), 1)

    def test_applying_and_giving_out_storage_push_their_updates(self):
        number, r = self.ask(13259, struct.pack(">Q", 900001))
        self.assertEqual((number, r.u8()), (13260, 1))
        number, r = self.client.recv()
        self.assertEqual((number, r.u64(), r.u8(), r.u16()), (13263, 900001, 3, 1))
        self.assertEqual(self.ask(13259, struct.pack(">Q", 900001))[1].u8(), 3)
        self.assertEqual(self.ask(13261, struct.pack(">QI", 900001, 7))[1].u8(), 3)
        number, r = self.ask(13261, struct.pack(">QI", 900001, 20002))
        self.assertEqual((number, r.u8()), (13262, 1))
        number, r = self.client.recv()
        self.assertEqual((number, r.u64(), r.u8()), (13263, 900001, 2))

    def test_building_a_ship_and_the_log_push(self):
        self.assertEqual(self.ask(16404, struct.pack(">H", 1))[1].u8(), 2, "ship 1 is not open")
        number, r = self.ask(16404, struct.pack(">H", 2))
        self.assertEqual((number, r.u8(), r.u16()), (16405, 1, 2))
        number, r = self.client.recv()
        self.assertEqual(number, 16409)
        self.assertEqual(r.u16(), 2)
        self.assertEqual(self.post(guild_services.push_ship_log, name="张飞", ship=2)[0], 200)
        number, r = self.client.recv()
        self.assertEqual((number, r.u16(), r.string()), (16409, 3, "张飞"))

    def test_the_reset_puts_the_features_back_for_a_kept_player(self):
        self.assertEqual(self.ask(14204, struct.pack(">H", 1001))[1].u8(), 1)
        self.assertEqual(self.ask(13259, struct.pack(">Q", 900001))[1].u8(), 1)
        self.client.recv()
        self.assertEqual(self.post(guild_services.reset_features)[0], 200)
        number, r = self.client.recv()
        self.assertEqual((number, r.u32()), (10111, 1000))
        self.assertEqual(self.ask(13266)[1].u64(), 50000)
        number, r = self.ask(14204, struct.pack(">H", 1001))
        self.assertEqual((r.u8(), r.u16(), r.u16()), (1, 1001, 2), "the science from its sample level again")
        self.assertEqual(self.ask(13259, struct.pack(">Q", 900001))[1].u8(), 1, "nobody applied any more")


if __name__ == "__main__":
    unittest.main()
