"""The world war's answers of the dev server, played through a real connection: the phases, the
fight and its records, the guess, the purchase and the pushes."""
import os
import struct
import sys
import unittest
import urllib.request

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))

from qzdev import handlers, log  # noqa: E402
from qzdev.handlers import worldwar  # noqa: E402
from harness import Client, DevCase, ServerCase  # noqa: E402

log.quiet = True
handlers.load_all()


def fighters(r, layout="A"):
    out = []
    for _ in range(r.u16()):
        role_id = r.u32()
        r.u64(), r.u8(), r.u8(), r.u16()
        r.string()
        rank = r.u32()
        r.u16()
        if layout == "A":
            r.u8(), r.u32(), r.u16()
        elif layout == "B":
            r.u16()
        out.append((role_id, rank))
    return out


class WorldWarTest(ServerCase):
    def test_registration_then_the_war_with_a_fight_and_its_records(self):
        self.client.send(14601)
        n, r = self.client.recv()
        self.assertEqual((n, r.u8(), r.u16(), r.u8()), (14603, 0, 1, 0))
        self.client.send(14621)
        self.assertEqual(self.client.recv()[1].u8(), 0)
        self.client.send(14621)
        self.assertEqual(self.client.recv()[1].u8(), 1)
        for s in list(self.server.sessions):
            worldwar.state(s)["phase"] = "war"
        self.client.send(14601)
        n, r = self.client.recv()
        self.assertEqual((n, r.u8()), (14602, 1))
        r.u32(), r.u8()
        self.assertEqual((r.u8(), r.u8()), (1, 5))
        self.assertEqual(fighters(r), [(10001, 20), (600019, 19), (600018, 18), (600017, 17)])
        r.u32(), r.u16(), r.u8(), r.u8(), r.u16()
        self.assertEqual(r.remaining(), 0)
        self.client.send(14619, struct.pack(">IH", 600019, 19))
        n, r = self.client.recv()
        self.assertEqual((n, r.u8(), r.u16()), (14620, 0, 1))
        self.client.send(14623, struct.pack(">BB", 0, 50))
        n, r = self.client.recv()
        self.assertEqual((n, r.u16(), r.u8(), r.u8()), (14624, 1, 1, 1))
        r.string()
        self.assertEqual(r.u16(), 19)
        replay = r.u64()
        self.client.send(14630, struct.pack(">Q", replay))
        self.assertEqual(self.client.recv()[0], 14631)
        self.client.send(14625, struct.pack(">BB", 0, 50))
        n, r = self.client.recv()
        self.assertEqual((n, r.u16(), r.u8()), (14626, 1, 1))
        self.client.send(14632, struct.pack(">Q", replay))
        self.assertEqual(self.client.recv()[0], 14633)

    def test_lists_guess_reset_and_view(self):
        self.client.send(14604, struct.pack(">H", 1))
        n, r = self.client.recv()
        self.assertEqual((n, [rank for _, rank in fighters(r)]), (14605, [1, 2, 3, 4, 5]))
        self.client.send(14607, struct.pack(">BB", 0, 50))
        n, r = self.client.recv()
        self.assertEqual((n, len(fighters(r, "B")), r.remaining()), (14608, 5, 0))
        self.client.send(14613)
        n, r = self.client.recv()
        self.assertEqual((n, r.u32(), r.u8(), r.u32(), r.u32(), r.u16()), (14614, 0, 0, 300000, 100000, 3))
        self.client.send(14615, struct.pack(">IB", 10000, 1))
        n, r = self.client.recv()
        self.assertEqual((n, r.u8()), (14616, 2))  # no role here: no coins
        self.client.send(14617)
        n, r = self.client.recv()
        self.assertEqual((n, r.u8()), (14618, 0))
        self.client.send(14637, struct.pack(">I", 600003))
        n, r = self.client.recv()
        self.assertEqual((n, r.u32()), (14638, 10001))
        self.client.send(14639, struct.pack(">I", 600003))
        n, r = self.client.recv()
        self.assertEqual((n, r.u32()), (10443, 600003))


class WorldWarPushTest(DevCase):
    def post_query(self, path):
        url = "http://127.0.0.1:%d%s" % (self.http.port, path)
        with urllib.request.urlopen(urllib.request.Request(url, data=b"", method="POST"), timeout=5) as r:
            return r.read().decode("utf-8")

    def test_the_routes_switch_the_phase_and_push(self):
        client = Client(self.dev.game.port)
        try:
            client.send(14601)
            self.assertEqual(client.recv()[0], 14603)
            self.assertEqual(self.post_query("/dev/worldwar/phase?to=war"), "phase war")
            client.send(14601)
            self.assertEqual(client.recv()[0], 14602)
            for what, number in (("times", 14629), ("fighters", 14634), ("record", 14636), ("state", 14643)):
                self.assertEqual(self.post_query("/dev/worldwar/push?what=" + what), "pushed %d" % number)
                self.assertEqual(client.recv()[0], number)
        finally:
            client.close()


if __name__ == "__main__":
    unittest.main()
