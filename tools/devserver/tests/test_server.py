"""The dev server's own rules: an unknown message gets a log line and no answer, and each account's
state survives the server, written whole."""
import io
import json
import os
import socket
import sys
import tempfile
import threading
import unittest
from contextlib import redirect_stdout

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))

from qzdev import framing, handlers, log  # noqa: E402
from qzdev.game import GameServer  # noqa: E402
from qzdev.store import Store  # noqa: E402
from test_general import Client  # noqa: E402

handlers.load_all()


class ServerTest(unittest.TestCase):
    def setUp(self):
        self.data = tempfile.TemporaryDirectory()
        self.servers = []

    def tearDown(self):
        for s in self.servers:
            s.stop()
        self.data.cleanup()

    def start(self):
        server = GameServer(Store(self.data.name), scenario={})
        threading.Thread(target=server.serve_forever, daemon=True).start()
        self.servers.append(server)
        return server

    def test_unknown_message_is_logged_and_not_answered(self):
        server = self.start()
        out = io.StringIO()
        log.quiet = False
        try:
            with redirect_stdout(out):
                client = Client(server.port)
                client.send(65001, b"\x01\x02")
                client.send(10013)   # the heartbeat after it is answered: nothing came before
                number, _ = client.recv()
                client.close()
        finally:
            log.quiet = True
        self.assertEqual(number, 10014)
        self.assertIn("<- 65001 (check 0, 2 bytes): unhandled message", out.getvalue())

    def test_state_written_by_one_server_is_read_by_the_next_on_the_same_folder(self):
        first = Store(self.data.name)
        first.save("guest_1", {"role": {"name": "赵云", "level": 3}})
        # A half-written temp file of a crashed writer leaves the saved state alone.
        with open(os.path.join(self.data.name, "guest_1.json.tmp999"), "w") as f:
            f.write("{")
        self.assertEqual(Store(self.data.name).load("guest_1"), {"role": {"name": "赵云", "level": 3}})

        # Through the game server: the role a session changed is saved when it leaves.
        server = self.start()
        session_done = threading.Event()
        original = server._serve

        def serve(session):
            session.account = "guest_1"
            session.player = server.store.load("guest_1")
            original(session)
            session_done.set()
        server._serve = serve
        client = Client(server.port)
        client.send(10101)
        number, reader = client.recv()
        self.assertEqual(number, 10102)
        client.close()
        self.assertTrue(session_done.wait(5))
        server.stop()

        again = self.start()
        role = again.store.load("guest_1")["role"]
        self.assertEqual(role["name"], "赵云")
        self.assertEqual(role["level"], 3)
        self.assertIn("coin", role)   # the defaults the first server filled in were saved too
        with open(os.path.join(self.data.name, "guest_1.json"), encoding="utf-8") as f:
            self.assertEqual(json.load(f)["role"]["level"], 3)

    def test_account_names_become_safe_file_names(self):
        store = Store(self.data.name)
        store.save("../../etc/x", {"a": 1})
        self.assertEqual(os.listdir(self.data.name), [".._.._etc_x.json"])
        self.assertEqual(store.load("../../etc/x"), {"a": 1})


if __name__ == "__main__":
    unittest.main()
