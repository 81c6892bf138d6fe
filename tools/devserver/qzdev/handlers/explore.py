"""Exploring and the adventure map's encounters, answered from the sample adventure list of
resources/xml/chapter/adventurelist.xml. The current encounters live in the player's state, so a
second run finds them again. Exploring spends the role's explore uses (pushed as 10115) and finds
the next fight or collect encounter of the list that is not current yet; the shop kinds are not
found by exploring.

An encounter entry: u16 chapter id, u32 close time, u32 collect end time, u8 collected.
An explore reward: u32 role experience, u32 general experience, u32 coins, u8 critical, u32 extra.

10501 explore once: no fields.      -> 10502: u8 1, u16 n, n entries (the found one, or none),
                                       the reward; u8 2 without uses.
10532 explore with every use left.  -> 10533: u8 1, u16 n, n entries, the summed reward; u8 2
                                       without uses.
10512 the encounter list.           -> 10513: u16 n, n entries (those not closed).
10518 auto-explore check.           -> 10519: u8 the VIP level needed (AUTO_VIP).
10504 u16 chapter id.               -> 10505: u16 chapter id, u16 n, n {u16 dungeon id, u8 stars}
                                       (none beaten here), u8 next state NEXT_STATE.
10514 u16 chapter id (collect).     -> 10515: u16 chapter id, u8 1 collected (ripe and current),
                                       2 not ripe, 3 not current.
10516 u16 chapter id, u8 pay type.  -> 10517: u16 chapter id, u8 pay type, u8 1 (current) or 6.
10534 u16 n, n u16 chapter ids.     -> 10535: u16 n, n u16 ids collected (current collect ones).
10510 u16 chapter id (give up).     -> 10511: u8 1 given up, 2 not current, 3 not allowed.
10520 u16 chapter id (pass reward). -> 10521: u8 1.

POST /dev/explore/close?id=N pushes 10509 (u16 N: the encounter closed) to every game connection
holding it and drops it there.
"""
import os
import threading
import time
import xml.etree.ElementTree as ET

from ..log import log
from ..registry import on, route
from ..wire import Writer
from .guild import _number, _sessions, _text
from .role import RECOVERY_SECONDS, role_state

RESOURCES = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", "..", "..", "..", "resources"))
FOUND_TYPES = (1, 4, 5)
COLLECT_TYPES = (4, 5)
OPEN_SECONDS = 3600
RIPE_SECONDS = 600
AUTO_VIP = 0
NEXT_STATE = 50
REWARD = (12, 6, 100, 1, 0)
_kinds = None
_kinds_lock = threading.Lock()


def kinds():
    """The adventure list: id -> {"type", "give_up"}, and the ids that exploring finds, in order."""
    global _kinds
    with _kinds_lock:
        if _kinds is None:
            try:
                root = ET.parse(os.path.join(RESOURCES, "xml", "chapter", "adventurelist.xml")).getroot()
            except (OSError, ET.ParseError) as e:
                log("explore: cannot read the adventure list (%s)", e)
                root = ET.Element("root")
            table, found = {}, []
            for c in root.iter("chapter"):
                cid, ctype = int(c.get("id", 0)), int(c.get("type", 0))
                table[cid] = {"type": ctype, "give_up": c.get("Chapter_IsGiveup") == "true"}
                if ctype in FOUND_TYPES:
                    found.append(cid)
            _kinds = (table, found)
        return _kinds


def state(session):
    """The player's current encounters: a list of {"id", "close", "ripe", "collected"}."""
    holder = session.player if session.player is not None else session.values
    return holder.setdefault("explore", {"current": []})


def _save(session):
    if session.player is not None:
        session.save_player()


def _entry(w, e):
    w.u16(e["id"]).u32(e["close"]).u32(e["ripe"]).u8(1 if e["collected"] else 0)


def _current(st, cid):
    return next((e for e in st["current"] if e["id"] == cid), None)


def _find(st, now):
    """The next kind exploring finds: the first of the list that is not current, or none."""
    for cid in kinds()[1]:
        if _current(st, cid) is None:
            ripe = now + RIPE_SECONDS if kinds()[0][cid]["type"] in COLLECT_TYPES else 0
            e = {"id": cid, "close": now + OPEN_SECONDS, "ripe": ripe, "collected": False}
            st["current"].append(e)
            return e
    return None


def _spend(session, role, uses, now):
    role["discovery"] -= uses
    session.reply(10115, Writer().u8(role["discovery"]).u32(now + RECOVERY_SECONDS))


def _explore(session, number, reply, every):
    role = role_state(session)
    if role["discovery"] < 1:
        session.reply(reply, Writer().u8(2))
        return
    now = int(time.time())
    st = state(session)
    uses = role["discovery"] if every else 1
    found = [e for e in (_find(st, now) for _ in range(uses)) if e is not None]
    _spend(session, role, uses, now)
    _save(session)
    w = Writer().u8(1).u16(len(found))
    for e in found:
        _entry(w, e)
    exp, ger, coin, crit, extra = REWARD
    w.u32(exp * uses).u32(ger * uses).u32(coin * uses).u8(crit).u32(extra)
    log("explore: %d use(s), found %s", uses, [e["id"] for e in found])
    session.reply(reply, w)


@on(10501, "cs_explore_one")
def explore_one(session, reader):
    _explore(session, 10501, 10502, False)


@on(10532, "cs_explore_auto")
def explore_auto(session, reader):
    _explore(session, 10532, 10533, True)


@on(10512, "cs_explore_list")
def explore_list(session, reader):
    st = state(session)
    now = int(time.time())
    st["current"] = [e for e in st["current"] if e["close"] > now]
    w = Writer().u16(len(st["current"]))
    for e in st["current"]:
        _entry(w, e)
    session.reply(10513, w)


@on(10518, "cs_explore_auto_explore_check")
def auto_check(session, reader):
    session.reply(10519, Writer().u8(AUTO_VIP))


@on(10504, "cs_explore_dungeon_list")
def dungeon_list(session, reader):
    cid = reader.u16()
    session.reply(10505, Writer().u16(cid).u16(0).u8(NEXT_STATE))


def _drop(session, st, cid):
    st["current"] = [e for e in st["current"] if e["id"] != cid]
    _save(session)


@on(10514, "cs_explore_collect")
def collect(session, reader):
    cid = reader.u16()
    st = state(session)
    e = _current(st, cid)
    if e is None:
        result = 3
    elif e["ripe"] > int(time.time()):
        result = 2
    else:
        result = 1
        _drop(session, st, cid)
    session.reply(10515, Writer().u16(cid).u8(result))


@on(10516, "cs_explore_force_collect")
def force_collect(session, reader):
    cid, pay = reader.u16(), reader.u8()
    st = state(session)
    result = 1 if _current(st, cid) is not None else 6
    if result == 1:
        _drop(session, st, cid)
    session.reply(10517, Writer().u16(cid).u8(pay).u8(result))


@on(10534, "cs_explore_auto_collect")
def auto_collect(session, reader):
    asked = [reader.u16() for _ in range(reader.u16())]
    st = state(session)
    done = [cid for cid in asked
            if _current(st, cid) is not None and kinds()[0].get(cid, {}).get("type") in COLLECT_TYPES]
    for cid in done:
        _drop(session, st, cid)
    w = Writer().u16(len(done))
    for cid in done:
        w.u16(cid)
    session.reply(10535, w)


@on(10510, "cs_explore_giveup_encounter")
def give_up(session, reader):
    cid = reader.u16()
    st = state(session)
    if _current(st, cid) is None:
        result = 2
    elif not kinds()[0].get(cid, {}).get("give_up"):
        result = 3
    else:
        result = 1
        _drop(session, st, cid)
    session.reply(10511, Writer().u8(result))


@on(10520, "cs_explore_encounter_pass_reward")
def pass_reward(session, reader):
    reader.u16()
    session.reply(10521, Writer().u8(1))


def close_encounter(sessions, cid):
    """Pushes 10509 for the encounter to every session that holds it; the count of pushes."""
    pushed = 0
    for session in sessions:
        st = state(session)
        if _current(st, cid) is not None:
            _drop(session, st, cid)
            session.reply(10509, Writer().u16(cid))
            pushed += 1
    return pushed


@route("POST", "/dev/explore/close")
def push_close(request):
    cid = _number(request.query, "id", 0xFFFF)
    if cid is None:
        return _text(400, "id (u16) is a number")
    return _text(200, "10509 pushed to %d connection(s)" % close_encounter(_sessions(request), cid))
