"""The mammon offer: FORTUNES in order, each paid once in gold and bringing back its fixed win;
the next fortune lives in the player's state. The event is closed (all fields 0) unless the
scenario says {"mammon_open": true}; then it opened an hour before the first ask and runs for
OPEN_SECONDS from then. Gold moves in the role and is pushed as 10111.

15901 the offer: no fields.    -> 15902: u32 open (1), u32 start, u32 stop, u32 fortune id (0
                                  when all are used), u32 price, u32 maximum, u8 fortunes left;
                                  closed: seven zeros.
15903 u32 fortune id.          -> 15904: u32 gold won; all bits set when the gold is short; 0 for
                                  a fortune that is not the next one.

POST /dev/mammon/lacks pushes a 15904 with all bits set (as if the gold were short).
"""
import time

from ..log import log
from ..registry import on, route
from ..wire import Writer
from .guild import _sessions, _text
from .role import role_state

# (fortune id, price, most it can give, the win)
FORTUNES = ((1, 50, 200, 1234), (2, 100, 500, 2468), (3, 200, 1000, 513))
OPEN_SECONDS = 86400
LACKS_GOLD = 0xFFFFFFFF


def state(session):
    role_state(session)
    st = session.player.setdefault("mammon", {})
    if "start" not in st:
        st["start"] = int(time.time()) - 3600
        st["next"] = 0
    return st


def _next(st):
    return FORTUNES[st["next"]] if st["next"] < len(FORTUNES) else None


@on(15901, "cs_fortune_info")
def fortune_info(session, reader):
    if not session.scenario.get("mammon_open"):
        session.reply(15902, Writer().u32(0).u32(0).u32(0).u32(0).u32(0).u32(0).u8(0))
        return
    st = state(session)
    nxt = _next(st)
    fid, price, most, _ = nxt if nxt else (0, 0, 0, 0)
    session.reply(15902, Writer().u32(1).u32(st["start"]).u32(st["start"] + 3600 + OPEN_SECONDS).u32(fid)
                  .u32(price).u32(most).u8(len(FORTUNES) - st["next"]))


@on(15903, "cs_fortune_buy")
def fortune_buy(session, reader):
    fid = reader.u32()
    st = state(session)
    nxt = _next(st)
    if not session.scenario.get("mammon_open") or nxt is None or nxt[0] != fid:
        session.reply(15904, Writer().u32(0))
        return
    role = role_state(session)
    if role["gold"] < nxt[1]:
        session.reply(15904, Writer().u32(LACKS_GOLD))
        return
    role["gold"] += nxt[3] - nxt[1]
    st["next"] += 1
    session.save_player()
    log("mammon: fortune %d paid %d, won %d", fid, nxt[1], nxt[3])
    session.push(10111, Writer().u32(role["gold"]))
    session.reply(15904, Writer().u32(nxt[3]))


@route("POST", "/dev/mammon/lacks")
def push_lacks(request):
    sessions = _sessions(request)
    for s in sessions:
        s.push(15904, Writer().u32(LACKS_GOLD))
    return _text(200, "15904 pushed to %d connection(s)" % len(sessions))
