"""Heartbeat and server clock; the kick notice on command.

10013 request: no fields.            -> 10014: u32 server time (seconds since the epoch).
10007 push: u8 reason (1 elsewhere, 2 banned, other unknown).
"""
import time

from ..registry import on, route
from ..wire import Writer


@on(10013, "account_heart")
def account_heart(session, reader):
    session.reply(10014, Writer().u32(int(time.time())))


@route("POST", "/dev/kick")
def kick(request):
    reason = int(request.query.get("reason", "1"))
    for s in list(request.server.game.sessions):
        s.push(10007, Writer().u8(reason))
    return 200, {"Content-Type": "text/plain"}, "kicked"
