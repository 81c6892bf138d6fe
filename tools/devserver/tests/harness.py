"""A client of the dev server over a real connection, and a test case that runs a server for it."""
import contextlib
import io
import json
import os
import socket
import struct
import sys
import tempfile
import threading
import time
import unittest
import urllib.parse
import urllib.request
import zlib

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))

from qzdev import framing, handlers, log  # noqa: E402
from qzdev.checkvalue import CheckValues  # noqa: E402
from qzdev.game import GameServer  # noqa: E402
from qzdev.http import HttpServer, Request  # noqa: E402
from qzdev.store import Store  # noqa: E402
from qzdev.wire import Reader  # noqa: E402

log.quiet = True
handlers.load_all()


class Client:
    """Stamps its requests with check values as the game client does: seeded by the 12302 it
    reads, 0 in heartbeats; `check=` sends a chosen value without advancing."""

    def __init__(self, port):
        self.sock = socket.create_connection(("127.0.0.1", port), timeout=5)
        self.checks = CheckValues()

    def send(self, message, body=b"", check=None):
        if check is None:
            check = 0 if message == 10013 else self.checks.next()[0]
        self.sock.sendall(framing.encode_request(message, body, check))

    def recv(self):
        """(message, Reader of the body) of the next reply, inflated when compressed."""
        message, body, _ = self.recv_frame()
        return message, body

    def recv_frame(self):
        """(message, Reader of the body, whether the frame came compressed); a 12302 seeds the
        check values."""
        head = framing.recv_exact(self.sock, 2)
        if head is None:
            raise ConnectionError("the server closed the connection")
        length = struct.unpack(">H", head)[0]
        rest = framing.recv_exact(self.sock, length - 2)
        if rest is None:
            raise ConnectionError("the server closed the connection")
        payload = zlib.decompress(rest[1:]) if rest[0] else rest[1:]
        message = struct.unpack(">H", payload[:2])[0]
        if message == 12302:
            seeds = Reader(payload[2:])
            seeds.u8()
            a, b, m, x = [(seeds.string(), seeds.u16())[1] for _ in range(4)]
            self.checks.seed(x, a, b, m)
        return message, Reader(payload[2:]), bool(rest[0])

    def closed_by_server(self, timeout=5):
        """Whether the server closes the connection (without sending anything first)."""
        self.sock.settimeout(timeout)
        try:
            return self.sock.recv(1) == b""
        except (ConnectionResetError, socket.timeout):
            return False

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

    def ask(self, number, body=b""):
        """Sends one request and returns its answer: (number, reader)."""
        self.client.send(number, body)
        return self.client.recv()

    def wait_session(self, seconds=10):
        """Waits until the server holds the client's session (its accept thread may lag behind
        the connect on a busy machine); fails the test when it never comes."""
        deadline = time.monotonic() + seconds
        while not self.server.sessions:
            if time.monotonic() > deadline:
                self.fail("the server took no session within %d s" % seconds)
            time.sleep(0.005)

    def post(self, fn, **query):
        """Calls a control route's function once the client's session is up."""
        self.wait_session()
        return fn(Request(_Routes(self.server), "POST", "/", {k: str(v) for k, v in query.items()}, {}, b""))


class _Routes:
    """What a control route sees of the dev server when only the game server runs."""

    def __init__(self, game):
        self.game = game


@contextlib.contextmanager
def captured_log():
    """The dev server's log lines written meanwhile, as one text (read it after the block)."""
    out = io.StringIO()
    log.quiet = False
    try:
        with contextlib.redirect_stdout(out):
            yield out
    finally:
        log.quiet = True


class Dev:
    """What the HTTP routes see of the dev server: its store, scenario and game server."""

    def __init__(self, folder, scenario=None):
        self.store = Store(folder)
        self.scenario = scenario or {}
        self.game = GameServer(self.store, scenario=self.scenario)


class DevCase(unittest.TestCase):
    """The game server and the account server on a fresh data folder (prepare() may fill it
    before they start)."""
    scenario = {}

    def setUp(self):
        self.data = tempfile.TemporaryDirectory()
        self.folder = self.data.name
        self.prepare()
        self.dev = Dev(self.folder, dict(self.scenario))
        self.http = HttpServer(self.dev)
        threading.Thread(target=self.http.serve_forever, daemon=True).start()
        threading.Thread(target=self.dev.game.serve_forever, daemon=True).start()

    def prepare(self):
        pass

    def tearDown(self):
        self.http.stop()
        self.dev.game.stop()
        deadline = time.monotonic() + 5
        while self.dev.game.sessions and time.monotonic() < deadline:
            time.sleep(0.005)
        self.data.cleanup()

    def get(self, path, **query):
        url = "http://127.0.0.1:%d%s?%s" % (self.http.port, path, urllib.parse.urlencode(query))
        with urllib.request.urlopen(url, timeout=5) as r:
            return json.loads(r.read())

    def get_text(self, path, **query):
        url = "http://127.0.0.1:%d%s?%s" % (self.http.port, path, urllib.parse.urlencode(query))
        with urllib.request.urlopen(url, timeout=5) as r:
            return r.read().decode("utf-8")

    def post(self, path, **form):
        url = "http://127.0.0.1:%d%s" % (self.http.port, path)
        with urllib.request.urlopen(url, data=urllib.parse.urlencode(form).encode(), timeout=5) as r:
            return json.loads(r.read())
