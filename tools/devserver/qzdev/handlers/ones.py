"""The cross-server contest (module 129). The state lives in the player's state (or the
connection's, before a login); a dev route sets the state the next 12920 answers. Neither enter
(12922) nor leave (12923) is answered.

12920 cs_cross_info: u8 group -> 12921: u8 status, u32 stage end (the set seconds ahead), u16
    session 7, u8 signed up, u16 n match records (the bracket from state 5 on), string supported
    name, u32 paid, u32 server, u8 group, u8 preliminaries over (from state 5 on), u8 all servers
    ready 1, u16 n + n sky names, u16 n + n earth names (from state 5 on).
12910 cs_cross_sign -> 12911 u8 0 (signed up), 8 when already signed up.
12924 cs_cross_view_list: u8 kind -> 12925: u8 kind, u16 n, n x (string name, u16 server 0).
12903 cs_cross_history: u8 type, u16 start, u16 count -> 12904: u8 type, u16 n, n match records:
    three preliminary matches (rounds 5, 5, 4) at start 0, the group's quarter-finals for types 1
    and 2; nothing past the first page.
12932 cs_cross_price_list: u16 start, u16 count, u8 group -> 12933: u16 n support records {u32 id,
    string name, u8 male, u16 level, u64 power, u64 price, u8 title, u16 server}, u32 supported id.
12930 cs_cross_support: u32 role id, u8 group -> 12931 u8 0, u32 role id; u8 2 once supported.
12905 cs_cross_replay: u64 id, u8 flag -> 12906 u8 1 and a normal fight record.

Match record: string name one, string name two, u16 n + n x u64 replay id, u32 x 2 role ids, u64 x 2
powers, u8 round, u8 x 2 male, u8 x 2 title, u16 x 2 servers, u16 n + n x u8 result byte.

Control routes (every connected client):
  POST /dev/ones/state?status=S&seconds=N  the state the next 12920 answers, ending N seconds on.
  POST /dev/ones/match?round=R             pushes 12901: one preliminary match of round R.
  POST /dev/ones/qualified                 pushes 12907: u16 n + n sky names, u16 n + n earth names.
"""
import time

from . import arena
from .contest import _push_all
from .activity import _numbers, _text
from ..log import log
from ..registry import on, route
from ..wire import Writer

SESSION = 7
SKY = ["刘备", "关羽", "张飞", "赵云", "马超", "黄忠", "诸葛亮", "魏延",
       "曹操", "夏侯惇", "许褚", "典韦", "孙权", "周瑜", "吕蒙", "陆逊"]
EARTH = ["吕布", "貂蝉", "董卓", "袁绍"]
FIRST_ID = 700001
PRICE = 300000


def state(session):
    holder = arena._holder(session)
    return holder.setdefault("ones", {"status": 2, "seconds": 600, "signed": 0, "supported": 0, "paid": 0})


def _save(session):
    if session.player is not None:
        session.save_player()


def match(w, one, two, round_, replay_base):
    """A match of two players (indexes into SKY) won by the first, 2 to 0."""
    w.string(SKY[one]).string(SKY[two]).u16(2).u64(replay_base).u64(replay_base + 1)
    w.u32(FIRST_ID + one).u32(FIRST_ID + two).u64(50000 + one).u64(50000 + two).u8(round_)
    w.u8(1).u8(0).u8(1).u8(1).u16(0).u16(0).u16(2).u8(1).u8(0)
    return w


def bracket():
    """The last sixteen to the final: each match won by its first player."""
    matches, players, round_ = [], list(range(16)), 4
    while len(players) > 1:
        pairs = [(players[i], players[i + 1]) for i in range(0, len(players), 2)]
        matches += [(a, b, round_) for a, b in pairs]
        players = [a for a, _ in pairs]
        round_ -= 1
    return matches


@on(12920, "cs_cross_info")
def cross_info(session, reader):
    group = reader.u8()
    st = state(session)
    status = st["status"]
    later = status >= 5 or status == 0
    matches = bracket() if later else []
    w = Writer().u8(status).u32(int(time.time()) + st["seconds"]).u16(SESSION).u8(st["signed"]).u16(len(matches))
    for k, (a, b, round_) in enumerate(matches):
        match(w, a, b, round_, 9500 + 10 * k)
    supported = SKY[st["supported"] - FIRST_ID] if st["supported"] else ""
    w.string(supported).u32(st["paid"]).u32(0).u8(group).u8(1 if later else 0).u8(1)
    for names in (SKY if later else [], EARTH if later else []):
        w.u16(len(names))
        for name in names:
            w.string(name)
    session.reply(12921, w)


@on(12910, "cs_cross_sign")
def cross_sign(session, reader):
    st = state(session)
    if st["signed"]:
        session.reply(12911, Writer().u8(8))
        return
    st["signed"] = 1
    _save(session)
    log("ones: signed up")
    session.reply(12911, Writer().u8(0))


@on(12924, "cs_cross_view_list")
def cross_view_list(session, reader):
    kind = reader.u8()
    names = EARTH if kind in (1, 3) else SKY[:5]
    w = Writer().u8(kind).u16(len(names))
    for name in names:
        w.string(name).u16(0)
    session.reply(12925, w)


@on(12903, "cs_cross_history")
def cross_history(session, reader):
    kind, start, _count = reader.u8(), reader.u16(), reader.u16()
    if start != 0:
        rows = []
    elif kind == 0:
        rows = [(0, 1, 5), (2, 3, 5), (0, 2, 4)]
    else:
        rows = [(a, b, r) for a, b, r in bracket() if r == 3]
    w = Writer().u8(kind).u16(len(rows))
    for k, (a, b, round_) in enumerate(rows):
        match(w, a, b, round_, 9700 + 10 * k)
    session.reply(12904, w)


@on(12932, "cs_cross_price_list")
def cross_price_list(session, reader):
    _start, _count, _group = reader.u16(), reader.u16(), reader.u8()
    st = state(session)
    w = Writer().u16(8)
    for i in range(0, 16, 2):
        price = 100000000 + i if i == 0 else 2000 * (i + 1)
        w.u32(FIRST_ID + i).string(SKY[i]).u8(1).u16(60).u64(50000 + i).u64(price).u8(1).u16(0)
    session.reply(12933, w.u32(st["supported"]))


@on(12930, "cs_cross_support")
def cross_support(session, reader):
    role_id, _group = reader.u32(), reader.u8()
    st = state(session)
    if st["supported"]:
        session.reply(12931, Writer().u8(2))
        return
    st["supported"], st["paid"] = role_id, PRICE
    _save(session)
    log("ones: supported %d", role_id)
    session.reply(12931, Writer().u8(0).u32(role_id))


@on(12905, "cs_cross_replay")
def cross_replay(session, reader):
    replay_id, flag = reader.u64(), reader.u8()
    log("ones: replay %d (%d)", replay_id, flag)
    session.reply(12906, Writer().u8(1).raw(arena.fight_body(session)))


# --- routes

@route("POST", "/dev/ones/state")
def set_state(request):
    values = _numbers(request.query, [("status", 0xFF), ("seconds", 86400 * 30)])
    if values is None:
        return _text(400, "status (0 to 255) and seconds (0 to 2592000) are numbers")
    for s in list(request.server.game.sessions):
        st = state(s)
        st["status"], st["seconds"] = values
        _save(s)
    return _text(200, "state %d" % values[0])


@route("POST", "/dev/ones/match")
def push_match(request):
    values = _numbers(request.query, [("round", 0xFF)])
    if values is None:
        return _text(400, "round (0 to 255) is a number")
    return _push_all(request, 12901, match(Writer(), 4, 5, values[0], 9800).bytes())


@route("POST", "/dev/ones/qualified")
def push_qualified(request):
    w = Writer()
    for names in (SKY[:5], EARTH):
        w.u16(len(names))
        for name in names:
            w.string(name)
    return _push_all(request, 12907, w.bytes())
