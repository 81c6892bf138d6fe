"""Wanted missions (block 176xx), kept in the player's state (or the connection's, before a login).

A mission record: u16 task id, u64 begin time (0 before a start), u16 success rate, u8 double,
a reward block (coins 100 x star, nothing else), u32 duration (twice the table's mintime, so the
accelerate is offered at the start), u16 n + n u16
needed general types (for each of the table's generalneed1-4 that is set, k: the k-th kind among
the player's generals outside the line-up, counted round, so the one-key choice finds them; k
itself without such generals), u16 m + m u64 working generals.
The missions are the rows of resources/xml/wanted_mission.xml.

17601 info: none.             -> 17602: u16 score, u16 percent plus 0, u16 double gold 20, u16 n,
                                 n missions, u16 refreshes used.
17603 draw: u16 id.           -> 17604: u8 1, u16 score 10 x star, u8 double, u16 1, the block; the
                                 mission is drawn again later (begin 0). u8 2 (then u16 0, u8 0,
                                 u16 0) for a mission not started or not finished, u8 3 unknown.
17605 chose: u16 id, u16 n, n u64. -> 17606: u8 1, u16 1, the mission's block; u8 2 unknown.
17610 start: u16 id, u8 double, u16 n, n u64 -> 17611: u8 1, u16 1, the started mission;
                                 u8 2 unknown or already started, 3 without generals.
17612 view: u16 id, u8 class. -> 17613: u8 1, u16 1, a block of coins 100 x star x class (any
                                 class); u8 2 unknown.
17614 refresh: u16 id.        -> 17615: u8 1, u16 1, the mission anew (not started) while fewer
                                 than 3 refreshes are used; u8 2 otherwise or unknown.
17616 accelerate: u16 id.     -> 17617: u8 1, u16 1, the mission finished now; u8 2 when not
                                 started or unknown.
"""
import os
import time
import xml.etree.ElementTree as ET

from ..registry import on
from ..wire import Writer
from .general import state as general_state
from .team import placed_uids

RESOURCES = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", "..", "..", "..", "resources"))
REFRESHES = 3
DOUBLE_GOLD = 20

_rows = None


def rows():
    global _rows
    if _rows is None:
        root = ET.parse(os.path.join(RESOURCES, "xml", "wanted_mission.xml")).getroot()
        _rows = {}
        for m in root.iter("mission"):
            mid = int(m.get("id", 0))
            needs = [int(m.get("generalneed%d" % i, 0)) for i in range(1, 5)]
            _rows[mid] = {"star": int(m.get("star", 1)), "rate": int(m.get("successrate", 0)),
                          "needs": [n for n in needs if n], "time": int(m.get("mintime", 0))}
    return _rows


def _holder(session):
    return session.player if session.player is not None else session.values


def _save(session):
    if session.player is not None:
        session.save_player()


def state(session):
    holder = _holder(session)
    if "wanted" not in holder:
        holder["wanted"] = {"score": 0, "refreshes": 0,
                            "missions": [{"id": mid, "begin": 0, "double": 0, "gers": []} for mid in sorted(rows())]}
    return holder["wanted"]


def _find(st, mid):
    for m in st["missions"]:
        if m["id"] == mid:
            return m
    return None


def _duration(row):
    return 2 * row["time"]


def _block(row):
    return Writer().u32(100 * row["star"]).u32(0).u32(0).u32(0).u32(0).u16(0).u16(0)


def _kinds(session, needs):
    """The table's needed kinds k as the k-th kind among the player's generals outside the line-up."""
    placed = placed_uids(session)
    types = []
    for g in general_state(session)["generals"]:
        if g["uid"] not in placed and g["type"] not in types:
            types.append(g["type"])
    return [types[(k - 1) % len(types)] for k in needs] if types else list(needs)


def _mission(w, m, session):
    row = rows()[m["id"]]
    w.u16(m["id"]).u64(m["begin"]).u16(row["rate"]).u8(m["double"]).raw(_block(row).bytes()).u32(_duration(row))
    needs = _kinds(session, row["needs"])
    w.u16(len(needs))
    for n in needs:
        w.u16(n)
    w.u16(len(m["gers"]))
    for g in m["gers"]:
        w.u64(g)
    return w


def _one(number, session, m):
    session.reply(number, _mission(Writer().u8(1).u16(1), m, session))


@on(17601, "cs_rewardTask_info")
def info(session, reader):
    st = state(session)
    w = Writer().u16(st["score"]).u16(0).u16(DOUBLE_GOLD).u16(len(st["missions"]))
    for m in st["missions"]:
        _mission(w, m, session)
    session.reply(17602, w.u16(st["refreshes"]))


@on(17603, "cs_rewardTask_draw")
def draw(session, reader):
    st = state(session)
    m = _find(st, reader.u16())
    if m is None:
        session.reply(17604, Writer().u8(3))
        return
    row = rows()[m["id"]]
    if not m["begin"] or m["begin"] + _duration(row) > int(time.time()):
        session.reply(17604, Writer().u8(2).u16(0).u8(0).u16(0))
        return
    gained = 10 * row["star"]
    st["score"] += gained
    w = Writer().u8(1).u16(gained).u8(m["double"]).u16(1).raw(_block(row).bytes())
    m.update({"begin": 0, "double": 0, "gers": []})
    _save(session)
    session.reply(17604, w)


@on(17605, "cs_rewardTask_choseGer")
def chose(session, reader):
    m = _find(state(session), reader.u16())
    if m is None:
        session.reply(17606, Writer().u8(2))
        return
    session.reply(17606, Writer().u8(1).u16(1).raw(_block(rows()[m["id"]]).bytes()))


@on(17610, "cs_rewardTask_start")
def start(session, reader):
    st = state(session)
    m = _find(st, reader.u16())
    double = reader.u8()
    gers = [reader.u64() for _ in range(reader.u16())]
    if m is None or m["begin"]:
        session.reply(17611, Writer().u8(2))
        return
    if not gers:
        session.reply(17611, Writer().u8(3))
        return
    m.update({"begin": int(time.time()), "double": 1 if double else 0, "gers": gers})
    _save(session)
    _one(17611, session, m)


@on(17612, "cs_rewardTask_viewReward")
def view(session, reader):
    m = _find(state(session), reader.u16())
    grade = reader.u8()
    if m is None:
        session.reply(17613, Writer().u8(2))
        return
    coins = 100 * rows()[m["id"]]["star"] * grade
    session.reply(17613, Writer().u8(1).u16(1).u32(coins).u32(0).u32(0).u32(0).u32(0).u16(0).u16(0))


@on(17614, "cs_rewardTask_refresh")
def refresh(session, reader):
    st = state(session)
    m = _find(st, reader.u16())
    if m is None or st["refreshes"] >= REFRESHES:
        session.reply(17615, Writer().u8(2))
        return
    st["refreshes"] += 1
    m.update({"begin": 0, "double": 0, "gers": []})
    _save(session)
    _one(17615, session, m)


@on(17616, "cs_rewardTask_accelerate")
def accelerate(session, reader):
    st = state(session)
    m = _find(st, reader.u16())
    if m is None or not m["begin"]:
        session.reply(17617, Writer().u8(2))
        return
    m["begin"] = max(1, int(time.time()) - _duration(rows()[m["id"]]))
    _save(session)
    _one(17617, session, m)
