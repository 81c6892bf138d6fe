"""A client of the dev server over a real connection, and a test case that runs a server for it."""
import os
import socket
import struct
import sys
import tempfile
import threading
import time
import unittest
import zlib

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))

from qzdev import framing, handlers, log  # noqa: E402
from qzdev.game import GameServer  # noqa: E402
from qzdev.store import Store  # noqa: E402
from qzdev.wire import Reader  # noqa: E402

log.quiet = True
handlers.load_all()


class Client:
    def __init__(self, port):
        self.sock = socket.create_connection(("127.0.0.1", port), timeout=5)

    def send(self, message, body=b""):
        self.sock.sendall(framing.encode_request(message, body))

    def recv(self):
        """(message, Reader of the body) of the next reply, inflated when compressed."""
        message, body, _ = self.recv_frame()
        return message, body

    def recv_frame(self):
        """(message, Reader of the body, whether the frame came compressed)."""
        length = struct.unpack(">H", framing.recv_exact(self.sock, 2))[0]
        rest = framing.recv_exact(self.sock, length - 2)
        payload = zlib.decompress(rest[1:]) if rest[0] else rest[1:]
        return struct.unpack(">H", payload[:2])[0], Reader(payload[2:]), bool(rest[0])

    def close(self):
        self.sock.close()


class ServerCase(unittest.TestCase):
    """A game server on a fresh data folder and one client connected to it."""
    scenario = {}

    def setUp(self):
        self.data = tempfile.TemporaryDirectory()
        self.server = GameServer(Store(self.data.name), scenario=dict(self.scenario))
        threading.Thread(target=self.server.serve_forever, daemon=True).start()
        self.client = Client(self.server.port)

    def tearDown(self):
        self.client.close()
        self.server.stop()
        # Each session saves its player as it ends: wait for them before the folder goes.
        deadline = time.monotonic() + 5
        while self.server.sessions and time.monotonic() < deadline:
            time.sleep(0.005)
        self.data.cleanup()
