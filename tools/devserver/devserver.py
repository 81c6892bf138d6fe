#!/usr/bin/env python3
"""Local dev server: the game server (TCP) and the account and update servers (HTTP), on loopback.

  devserver.py --data DIR [--game-port N] [--http-port N] [--ports-file F] [--scenario FILE] [--log FILE]
               [--quiet]

Ports default to free ones; the chosen ports are printed and, with --ports-file, written as JSON.
The log goes to stdout, or with --log to that file (appended).
"""
import argparse
import json
import os
import signal
import sys
import threading

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from qzdev import handlers, log as logmod  # noqa: E402
from qzdev.game import GameServer  # noqa: E402
from qzdev.http import HttpServer, start_thread  # noqa: E402
from qzdev.log import log  # noqa: E402
from qzdev.registry import FALLBACK_HANDLERS, GAME_HANDLERS  # noqa: E402
from qzdev.store import FolderLock, Store, StoreError  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))


class DevServer:
    def __init__(self, args):
        self.args = args
        self.root = os.path.abspath(os.path.join(HERE, "..", ".."))
        self.lock = FolderLock(args.data)   # one dev server per data folder
        self.store = Store(args.data)
        scenario = {}
        if args.scenario:
            with open(args.scenario, "r", encoding="utf-8") as f:
                scenario = json.load(f)
        self.scenario = scenario
        handlers.load_all()
        self.game = GameServer(self.store, port=args.game_port, scenario=scenario)
        handled = dict(FALLBACK_HANDLERS)
        handled.update(GAME_HANDLERS)
        self.game.names = {n: name for n, (name, _) in handled.items()}
        self.http = HttpServer(self, port=args.http_port)

    def run(self):
        start_thread(self.http.serve_forever)
        start_thread(self.game.serve_forever)
        ports = {"game": self.game.port, "http": self.http.port}
        log("game server on 127.0.0.1:%d, http on 127.0.0.1:%d", ports["game"], ports["http"])
        if self.args.ports_file:
            tmp = self.args.ports_file + ".tmp"
            with open(tmp, "w") as f:
                json.dump(ports, f)
            os.replace(tmp, self.args.ports_file)
        stop = threading.Event()
        signal.signal(signal.SIGTERM, lambda *_: stop.set())
        signal.signal(signal.SIGINT, lambda *_: stop.set())
        stop.wait()
        self.game.stop()
        self.http.stop()
        log("stopped")


def main():
    p = argparse.ArgumentParser(description=__doc__)
    p.add_argument("--data", required=True, help="folder for the players' state")
    p.add_argument("--game-port", type=int, default=0)
    p.add_argument("--http-port", type=int, default=0)
    p.add_argument("--ports-file")
    p.add_argument("--scenario", help="JSON file of scenario switches")
    p.add_argument("--log", help="write the log to this file instead of stdout")
    p.add_argument("--quiet", action="store_true")
    args = p.parse_args()
    logmod.quiet = args.quiet
    if args.log:
        logmod.to_file(args.log)
    try:
        server = DevServer(args)
    except StoreError as e:
        sys.stderr.write("devserver: %s\n" % e)
        sys.exit(3)
    server.run()


if __name__ == "__main__":
    main()
