"""The game server: one thread per client connection, messages dispatched by number.

A strict peer: every request's check value is checked against the connection's own generator,
seeded with what this server sent in 12302 (qzdev/checkvalue.py); a mismatch is logged with both
values and the connection closed. Heartbeats (10013) carry 0 and do not advance it. The version
check 12301 asks for this connection's seeds: its own value is whatever the client's generator
held before (the client keeps one generator across its connections), so it is not checked.
A frame shorter than the request header, or with a flag, is logged and skipped (the connection
stays); a length below 2 cannot be skipped and closes the connection.
"""
import os
import socket
import threading
import time

from . import framing
from .checkvalue import CheckValues
from .log import log
from .registry import CONNECT_HOOKS, handler_of
from .store import StoreError
from .wire import Reader, Writer

HEARTBEAT = 10013
VERSION_CHECK = 12301


class Session:
    """One client connection and what the server knows of its player."""

    def __init__(self, server, sock, addr):
        self.server = server
        self.sock = sock
        self.addr = addr
        self.send_lock = threading.Lock()
        self.account = None   # account key once logged in
        self.player = None    # the account's stored state
        self.values = {}      # per-connection scratch for handlers
        self.counts = {}      # requests received on this connection, by number
        self.checks = CheckValues()
        self.closed = False

    @property
    def scenario(self):
        return self.server.scenario

    def reply(self, message, body=b"", compress=None):
        """Sends one message; bodies over the scenario's threshold go compressed."""
        if isinstance(body, Writer):
            body = body.bytes()
        cut = self.scenario.get("cut_reply", {})
        if str(message) in cut:
            body = body[:int(cut[str(message)])]
            log("cut reply %d to %d bytes", message, len(body))
        if compress is None:
            compress = len(body) >= int(self.scenario.get("compress_over", 4096))
        data = framing.encode_reply(message, body, compress)
        with self.send_lock:
            if self.closed:
                return
            try:
                self.sock.sendall(data)
            except OSError:
                self.closed = True
                return
        name = self.server.names.get(message, "")
        log("-> %d %s (%d bytes%s)", message, name, len(body), ", zlib" if compress else "")

    push = reply

    def save_player(self):
        """Writes the player's state; False (logged with the path) when it cannot be kept."""
        if self.account is None or self.player is None:
            return True
        try:
            self.server.store.save(self.account, self.player)
            return True
        except StoreError as e:
            log("player %s: state NOT SAVED: %s", self.account, e)
            return False

    def close(self):
        with self.send_lock:
            self.closed = True
        try:
            self.sock.shutdown(socket.SHUT_RDWR)
        except OSError:
            pass
        self.sock.close()


class GameServer:
    def __init__(self, store, host="127.0.0.1", port=0, scenario=None):
        self.store = store
        self.scenario = scenario or {}
        self.names = {}
        self.sessions = []
        self.lock = threading.Lock()
        self.listener = socket.socket(socket.AF_INET, socket.SOCK_STREAM)
        self.listener.setsockopt(socket.SOL_SOCKET, socket.SO_REUSEADDR, 1)
        self.listener.bind((host, port))
        self.listener.listen(16)
        self.port = self.listener.getsockname()[1]
        self.running = True
        self.drops_done = set()

    def serve_forever(self):
        while self.running:
            try:
                sock, addr = self.listener.accept()
            except OSError:
                break
            session = Session(self, sock, addr)
            with self.lock:
                self.sessions.append(session)
            threading.Thread(target=self._serve, args=(session,), daemon=True).start()

    def stop(self):
        self.running = False
        try:
            self.listener.close()
        except OSError:
            pass
        for s in list(self.sessions):
            s.close()

    def _serve(self, session):
        log("client connected from %s:%d", *session.addr)
        for hook in CONNECT_HOOKS:
            hook(session)
        try:
            while not session.closed:
                try:
                    frame = framing.read_request(session.sock)
                except framing.FrameError as e:
                    log("closing the connection: %s", e)
                    break
                if frame is None:
                    break
                if frame.skip:
                    log("skipping a request: %s", frame.skip)
                    continue
                if not self._check(session, frame):
                    break
                self._dispatch(session, frame.message, frame.check, frame.body)
        except OSError:
            pass
        finally:
            session.save_player()
            session.close()
            with self.lock:
                if session in self.sessions:
                    self.sessions.remove(session)
            log("client disconnected")

    def _check(self, session, frame):
        """Whether the request carries the check value the connection's generator gives."""
        if frame.message == VERSION_CHECK:
            return True
        if frame.message == HEARTBEAT:
            expected, negative = 0, False
        else:
            before = session.checks.describe()
            expected, negative = session.checks.next()
        if frame.check != expected:
            log("closing the connection: request %d carries check value %d, expected %d (%s, %s)",
                frame.message, frame.check, expected, "seeded" if session.checks.seeded else "unseeded",
                session.checks.describe())
            return False
        if negative and session.checks.negative_steps == 1:
            log("check value %d of request %d came through a negative a*x+b (%s before)", expected,
                frame.message, before)
        return True

    def _dispatch(self, session, message, check, body):
        entry = handler_of(message)
        if entry is None:
            log("<- %d (check %d, %d bytes): unhandled message", message, check, len(body))
            return
        name, fn = entry
        if message != 10013 or not self.scenario.get("quiet_heartbeat", True):
            log("<- %d %s (check %d, %d bytes)", message, name, check, len(body))
        # A real game server answers a connection only once its account has logged in: with the
        # switch, any other request first (the socket layer's own reconnection writing what was
        # queued) closes it.
        if (self.scenario.get("login_required") and session.account is None
                and message not in (12301, 10001, 10013)):
            log("scenario: closing a connection that sent %d before logging in", message)
            session.close()
            return
        drop = self.scenario.get("drop_on")
        if drop is not None and int(drop) == message and message not in self.drops_done:
            self.drops_done.add(message)
            log("scenario: dropping the connection on %d", message)
            session.close()
            return
        session.counts[message] = session.counts.get(message, 0) + 1
        nth = self.scenario.get("drop_on_count", {}).get(str(message))
        key = "count %d" % message
        if nth is not None and session.counts[message] == int(nth) and key not in self.drops_done:
            self.drops_done.add(key)
            log("scenario: dropping the connection on %d number %d", message, session.counts[message])
            session.close()
            return
        if self.scenario.get("silent_after") is not None and message == int(self.scenario["silent_after"]):
            session.values["silent"] = True
        if session.values.get("silent"):
            return
        slow = self.scenario.get("slow", {}).get(str(message))
        if slow is not None:
            log("scenario: answering %d after %.1f s", message, float(slow))
            time.sleep(float(slow))
        # The whole dev server goes, as if killed, once it has answered that request. The answer is
        # held back (corked) and goes out with the connection's close in one segment, so the client
        # never reads it without the close behind it.
        last = self.scenario.get("exit_after") is not None and message == int(self.scenario["exit_after"])
        if last:
            session.sock.setsockopt(socket.IPPROTO_TCP, socket.TCP_CORK, 1)
        try:
            fn(session, Reader(body))
        except Reader.ShortRead as e:
            log("message %d %s: short body (%s)", message, name, e)
        session.last_message_time = time.time()
        if last:
            log("scenario: the dev server ends after answering %d", message)
            try:
                session.sock.shutdown(socket.SHUT_WR)
            except OSError:
                pass
            os._exit(0)
