"""The main scene's answers and pushes of the dev server, played through a real connection to it."""
import os
import sys
import unittest

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))

from qzdev import handlers  # noqa: E402
from qzdev.http import Request  # noqa: E402
from harness import ServerCase  # noqa: E402


class Dev:
    def __init__(self, game):
        self.game = game


class MainSceneTest(ServerCase):
    def post(self, fn, **query):
        return fn(Request(Dev(self.server), "POST", "/", {k: str(v) for k, v in query.items()}, {}, b""))

    def test_the_fortune_gets_its_smallest_reply(self):
        self.client.send(15901)
        number, r = self.client.recv()
        self.assertEqual(number, 15902)
        self.assertEqual(r.remaining(), 25)

    def test_boss_and_role_pushes_on_command(self):
        self.wait_session()
        status, _, _ = self.post(handlers.mainscene.push_boss, kind=1, state=1)
        self.assertEqual(status, 200)
        number, r = self.client.recv()
        self.assertEqual((number, r.u8(), r.u8(), r.remaining()), (12501, 1, 1, 0))
        self.assertEqual(self.post(handlers.mainscene.push_role, field="level", value=12)[0], 200)
        number, r = self.client.recv()
        self.assertEqual((number, r.u16(), r.u16(), r.remaining()), (10107, 12, 100, 0))
        self.post(handlers.mainscene.push_role, field="exp", value=5)
        number, r = self.client.recv()
        self.assertEqual((number, r.u64(), r.remaining()), (10108, 5, 0))
        self.assertEqual(self.server.sessions[0].player["role"]["level"], 12)

    def test_bad_commands_are_refused(self):
        self.assertEqual(self.post(handlers.mainscene.push_role, field="name", value=1)[0], 400)
        self.assertEqual(self.post(handlers.mainscene.push_role, field="vip", value=256)[0], 400)
        self.assertEqual(self.post(handlers.mainscene.push_boss, kind="x")[0], 400)


if __name__ == "__main__":
    unittest.main()
