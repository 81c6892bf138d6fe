"""The anniversary event: red packets in two levels, the wish tree, the wish exchange and the wish
welfare, kept in the player's state. It is closed (state 0, every wish reply result 1) unless the
scenario says {"anniversary_open": true}. Gold moves in the role and is pushed as 10111.

A reward block: u32 coin, u32 role exp, u32 general exp, u32 gold, u32 reputation, u16 n items
{u16 type, u8 level, u8 rank, u16 count}, u16 n generals {u16 quality, u16 level, u16 type}.

17501 no fields.           -> 17502: u8 state (1 open).
17503 no fields.           -> 17504: u32 end, u16 opens a day (MAX_OPENS), str name, str icon,
                              u16 n levels {u16 level, u32 opened today, u8 packets a time,
                              u32 packets left, reward block} (LEVELS).
17506 u16 level.           -> 17507: u8 1, u16 1, the level's block; 2 an unknown level, 3 opened
                              MAX_OPENS times today, 4 no packets left.
17801 no fields.           -> 17802: u8 0, u32 begin, u32 end, u8 daily times, u32 paid gold, u8
                              free wishes, u16 one wish's gold, u16 ten's.
17803 no fields.           -> 17804: u8 0, u32 points, u32 begin, u32 end, u16 n {u16 id, u8 left,
                              u32 paid gold needed, u32 points each, u16 1, a block} (EXCHANGES).
17805 no fields.           -> 17806: u8 0, u32 wishes made, u32 begin, u32 end, u16 n {u16 id, u8
                              left, u8 in all, u32 wishes needed, u16 1, a block} (WELFARES).
17809 u8 mode (1 free).    -> 17810: u8 0, u16 1, a block, u32 points, u32 wishes made; 1 no free
                              wish left, 2 gold short.
17811 no fields.           -> 17812: as 17810 for ten wishes (2 gold short).
17813 u16 draw id.         -> 17814: u8 0, u16 1, the block; 1 not reached (paid gold), 2 none
                              left, 3 points short, 4 unknown.
17815 u16 draw id.         -> 17816: u8 0, u16 1, the block; 1 not reached (wishes), 2 none left,
                              3 unknown.

POST /dev/anniversary/open?activity=A&open=F pushes 17807: u8 A (1 tree, 2 exchange, else
welfare), u8 F (1 open).
"""
import time

from ..log import log
from ..registry import on, route
from ..wire import Writer
from .guild import _number, _sessions, _text
from .role import role_state

MAX_OPENS = 3
# (level, packets a time, packets, gold, items)
LEVELS = ((1, 1, 5, 100, ()), (2, 1, 3, 0, (30001,)))
ONE_COST, TEN_COST, FREE_WISHES, DAILY = 20, 180, 1, 10
POINTS_A_WISH = 10
# (id, paid gold needed, points each, exchanges, gold of the block)
EXCHANGES = ((1, 0, 10, 2, 50), (2, 500, 30, 1, 200))
# (id, wishes needed, collections, gold of the block)
WELFARES = ((1, 1, 1, 30), (2, 10, 1, 300))
DAY_SECONDS = 86400


def is_open(session):
    return bool(session.scenario.get("anniversary_open"))


def state(session):
    role_state(session)
    st = session.player.setdefault("anniversary", {})
    if "begin" not in st:
        st.update({"begin": int(time.time()) - 3600, "opened": {}, "packets": {str(l[0]): l[2] for l in LEVELS},
                   "free": FREE_WISHES, "paid": 0, "points": 0, "wishes": 0,
                   "exchanged": {}, "collected": {}})
    return st


def _block(w, gold=0, items=()):
    w.u32(0).u32(0).u32(0).u32(gold).u32(0).u16(len(items))
    for t in items:
        w.u16(t).u8(1).u8(0).u16(1)
    return w.u16(0)


@on(17501, "cs_anniversaryPacket_state")
def packet_state(session, reader):
    session.reply(17502, Writer().u8(1 if is_open(session) else 0))


@on(17503, "cs_anniversaryPacket_info")
def packet_info(session, reader):
    st = state(session)
    w = Writer().u32(st["begin"] + DAY_SECONDS).u16(MAX_OPENS).string("周年红包").string("anniversary_packet.png")
    w.u16(len(LEVELS))
    for level, each, _, gold, items in LEVELS:
        _block(w.u16(level).u32(st["opened"].get(str(level), 0)).u8(each).u32(st["packets"][str(level)]), gold, items)
    session.reply(17504, w)


@on(17506, "cs_anniversaryPacket_open")
def packet_open(session, reader):
    level = reader.u16()
    st = state(session)
    found = next((l for l in LEVELS if l[0] == level), None)
    key = str(level)
    if found is None or not is_open(session):
        result = 2
    elif st["opened"].get(key, 0) >= MAX_OPENS:
        result = 3
    elif st["packets"][key] < 1:
        result = 4
    else:
        st["opened"][key] = st["opened"].get(key, 0) + 1
        st["packets"][key] -= 1
        _gold(session, found[3])
        session.save_player()
        log("anniversary: packet of level %d opened", level)
        session.reply(17507, _block(Writer().u8(1).u16(1), found[3], found[4]))
        return
    session.reply(17507, Writer().u8(result))


def _gold(session, change):
    role = role_state(session)
    role["gold"] += change
    if change:
        session.push(10111, Writer().u32(role["gold"]))


@on(17801, "cs_wishAct_wishTree")
def wish_tree(session, reader):
    if not is_open(session):
        session.reply(17802, Writer().u8(1))
        return
    st = state(session)
    session.reply(17802, Writer().u8(0).u32(st["begin"]).u32(st["begin"] + DAY_SECONDS).u8(DAILY).u32(st["paid"])
                  .u8(st["free"]).u16(ONE_COST).u16(TEN_COST))


@on(17803, "cs_wishAct_exchange")
def exchange(session, reader):
    if not is_open(session):
        session.reply(17804, Writer().u8(1))
        return
    st = state(session)
    w = Writer().u8(0).u32(st["points"]).u32(st["begin"]).u32(st["begin"] + DAY_SECONDS).u16(len(EXCHANGES))
    for did, cond, cost, times, gold in EXCHANGES:
        left = times - st["exchanged"].get(str(did), 0)
        _block(w.u16(did).u8(left).u32(cond).u32(cost).u16(1), gold)
    session.reply(17804, w)


@on(17805, "cs_wishAct_welfare")
def welfare(session, reader):
    if not is_open(session):
        session.reply(17806, Writer().u8(1))
        return
    st = state(session)
    w = Writer().u8(0).u32(st["wishes"]).u32(st["begin"]).u32(st["begin"] + DAY_SECONDS).u16(len(WELFARES))
    for did, cond, times, gold in WELFARES:
        left = times - st["collected"].get(str(did), 0)
        _block(w.u16(did).u8(left).u8(times).u32(cond).u16(1), gold)
    session.reply(17806, w)


def _wish(session, reply, count, free):
    st = state(session)
    role = role_state(session)
    cost = 0 if free else (ONE_COST if count == 1 else TEN_COST)
    if not is_open(session):
        result = 3
    elif free and st["free"] < 1:
        result = 1
    elif role["gold"] < cost:
        result = 2
    else:
        if free:
            st["free"] -= 1
        st["paid"] += cost
        st["points"] += POINTS_A_WISH * count
        st["wishes"] += count
        _gold(session, -cost)
        session.save_player()
        log("anniversary: %d wish(es), %d gold", count, cost)
        w = _block(Writer().u8(0).u16(1), 0, (30001,))
        session.reply(reply, w.u32(st["points"]).u32(st["wishes"]))
        return
    session.reply(reply, Writer().u8(result))


@on(17809, "cs_wishAct_wishOne")
def wish_one(session, reader):
    _wish(session, 17810, 1, reader.u8() == 1)


@on(17811, "cs_wishAct_wishTen")
def wish_ten(session, reader):
    _wish(session, 17812, 10, False)


@on(17813, "cs_wishAct_exDraw")
def ex_draw(session, reader):
    did = reader.u16()
    st = state(session)
    found = next((e for e in EXCHANGES if e[0] == did), None)
    if found is None or not is_open(session):
        result = 4
    elif st["paid"] < found[1]:
        result = 1
    elif st["exchanged"].get(str(did), 0) >= found[3]:
        result = 2
    elif st["points"] < found[2]:
        result = 3
    else:
        st["points"] -= found[2]
        st["exchanged"][str(did)] = st["exchanged"].get(str(did), 0) + 1
        _gold(session, found[4])
        session.save_player()
        session.reply(17814, _block(Writer().u8(0).u16(1), found[4]))
        return
    session.reply(17814, Writer().u8(result))


@on(17815, "cs_wishAct_welDraw")
def wel_draw(session, reader):
    did = reader.u16()
    st = state(session)
    found = next((e for e in WELFARES if e[0] == did), None)
    if found is None or not is_open(session):
        result = 3
    elif st["wishes"] < found[1]:
        result = 1
    elif st["collected"].get(str(did), 0) >= found[2]:
        result = 2
    else:
        st["collected"][str(did)] = st["collected"].get(str(did), 0) + 1
        _gold(session, found[3])
        session.save_player()
        session.reply(17816, _block(Writer().u8(0).u16(1), found[3]))
        return
    session.reply(17816, Writer().u8(result))


@route("POST", "/dev/anniversary/open")
def push_open(request):
    activity = _number(request.query, "activity", 0xFF)
    flag = _number(request.query, "open", 0xFF, 1)
    if activity is None or flag is None:
        return _text(400, "activity and open are u8 numbers")
    sessions = _sessions(request)
    for s in sessions:
        s.push(17807, Writer().u8(activity).u8(flag))
    return _text(200, "17807 pushed to %d connection(s)" % len(sessions))
