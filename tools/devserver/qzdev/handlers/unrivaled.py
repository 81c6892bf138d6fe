"""The unrivaled mode's first answers (block 157xx), kept in the player's state (or the
connection's, before a login): the schedule, the line-up states and the draw states, as the PvE
menu's entry asks them.

15703 schedule: none.         -> 15704: u32 progress id (from the table's first fight row, or 1
                                 without the table), u32 availability (1: open today).
15705 general list: none.     -> 15706: u16 line-up states 0, u16 blocked generals 0, u16 blocked
                                 kinds 0, u64 line-up power 0.
15716 draw state: none.       -> 15717: u16 entries {u32 dungeon id, u8 drawn}: every box row of
                                 the table (kind 3), drawn 1 once drawn, else 0.
15701 unlock: none.           -> 15702: u8 1.
15708 stand-up: u64 uid, u8 slot 1-6. -> 15709: u8 1, u16 n states {u64 uid, u8 slot, u64 fighting
                                 value, u8 0}, u64 power (the sum); u8 0 alone for uid 0 or a slot
                                 outside 1-6. The general takes the slot (and leaves its old one).
15710 challenge: u32 dungeon id. -> 15711: u8 result, u32 progress id; a fight only for the
                                 current dungeon while open: result 1 (won), the next dungeon as
                                 the progress, the sample fight body, u16 1 and a reward block
                                 (u32 coins, u32 experience, u16 0, u32 0, u16 0, u16 0). Not
                                 open: 4; another dungeon: 2 with the progress.
15714 rank info: none.        -> 15715: u16 1 row {u64 0, u32 progress, u64 0, u32 0, u16 rank 1,
                                 string guild name}.
15718 draw reward: u32 dungeon id. -> 15719: u32 1 for a box at or below the progress not drawn yet
                                 (it is kept drawn), else 0.
POST /dev/unrivaled/refresh   pushes the daily refresh 15712 (no fields) to every client.
POST /dev/unrivaled/reset     puts every client's mode back to its start: the first fight, no
                              box drawn, an empty line-up.
"""
import os
import xml.etree.ElementTree as ET

from ..registry import on, route
from ..wire import Writer
from .campaign import RESOURCES, tables as campaign_tables

FIRST_DUNGEON = 1
FIGHTING_VALUE = 1000
REWARD_COINS = 500
REWARD_EXP = 20
GUILD_NAME = "桃园"
_TABLE = os.path.join(RESOURCES, "xml", "unrivalled", "chapter_1001.xml")


def _rows():
    """The map's rows (id, kind) in table order; none without the table."""
    try:
        root = ET.parse(_TABLE).getroot()
    except (OSError, ET.ParseError):
        return []
    return [(int(d.get("ID", 0)), int(d.get("Type", 1))) for d in root.iter("detail")]


def _first_fight():
    """The progress of a new run: the table's first fight row, 1 without the table."""
    for did, kind in _rows():
        if kind != 3:
            return did
    return FIRST_DUNGEON


def _boxes():
    return [did for did, kind in _rows() if kind == 3]


def _next_fight(dungeon):
    """The first fight row after the dungeon; the next number without the table."""
    rows = _rows()
    ids = [r[0] for r in rows]
    if dungeon not in ids:
        return dungeon + 1
    for did, kind in rows[ids.index(dungeon) + 1:]:
        if kind != 3:
            return did
    return dungeon


def _new_state():
    return {"progress": _first_fight(), "available": 1, "drawn": [], "lineup": []}


def state(session):
    holder = session.player if session.player is not None else session.values
    st = holder.setdefault("unrivaled", _new_state())
    st.setdefault("lineup", [])
    return st


def _save(session):
    if session.player is not None:
        session.save_player()


def _states(w, lineup):
    w.u16(len(lineup))
    for g in lineup:
        w.u64(g["uid"]).u8(g["slot"]).u64(g["fighting"]).u8(0)
    return w


def _power(lineup):
    return sum(g["fighting"] for g in lineup)


@on(15703, "cs_through_schedule")
def schedule(session, reader):
    st = state(session)
    session.reply(15704, Writer().u32(st["progress"]).u32(st["available"]))


@on(15705, "cs_through_ger_list")
def ger_list(session, reader):
    lineup = state(session)["lineup"]
    session.reply(15706, _states(Writer(), lineup).u16(0).u16(0).u64(_power(lineup)))


@on(15716, "cs_through_draw_state")
def draw_state(session, reader):
    drawn = state(session)["drawn"]
    boxes = _boxes() + [d for d in drawn if d not in _boxes()]
    w = Writer().u16(len(boxes))
    for dungeon in boxes:
        w.u32(dungeon).u8(1 if dungeon in drawn else 0)
    session.reply(15717, w)


@on(15701, "cs_through_unlock")
def unlock(session, reader):
    session.reply(15702, Writer().u8(1))


@on(15708, "cs_through_ger_standup")
def ger_standup(session, reader):
    uid, slot = reader.u64(), reader.u8()
    if uid == 0 or not 1 <= slot <= 6:
        session.reply(15709, Writer().u8(0))
        return
    st = state(session)
    st["lineup"] = [g for g in st["lineup"] if g["uid"] != uid and g["slot"] != slot]
    st["lineup"].append({"uid": uid, "slot": slot, "fighting": FIGHTING_VALUE})
    st["lineup"].sort(key=lambda g: g["slot"])
    _save(session)
    session.reply(15709, _states(Writer().u8(1), st["lineup"]).u64(_power(st["lineup"])))


@on(15710, "cs_through_dungeon_challenge")
def dungeon_challenge(session, reader):
    dungeon = reader.u32()
    st = state(session)
    if not st["available"]:
        session.reply(15711, Writer().u8(4).u32(st["progress"]))
        return
    if dungeon != st["progress"]:
        session.reply(15711, Writer().u8(2).u32(st["progress"]))
        return
    st["progress"] = _next_fight(dungeon)
    _save(session)
    w = Writer().u8(1).u32(st["progress"]).raw(campaign_tables()["fight"]).u16(1)
    w.u32(REWARD_COINS).u32(REWARD_EXP).u16(0).u32(0).u16(0).u16(0)
    session.reply(15711, w)


@on(15714, "cs_through_rank_info")
def rank_info(session, reader):
    st = state(session)
    session.reply(15715, Writer().u16(1).u64(0).u32(st["progress"]).u64(0).u32(0).u16(1).string(GUILD_NAME))


@on(15718, "cs_through_draw_reward")
def draw_reward(session, reader):
    dungeon = reader.u32()
    st = state(session)
    if dungeon <= st["progress"] and dungeon not in st["drawn"]:
        st["drawn"].append(dungeon)
        _save(session)
        session.reply(15719, Writer().u32(1))
        return
    session.reply(15719, Writer().u32(0))


@route("POST", "/dev/unrivaled/refresh")
def refresh(request):
    for s in list(request.server.game.sessions):
        s.push(15712, Writer())
    return 200, {"Content-Type": "text/plain"}, "pushed 15712"


@route("POST", "/dev/unrivaled/reset")
def reset(request):
    for s in list(request.server.game.sessions):
        holder = s.player if s.player is not None else s.values
        holder["unrivaled"] = _new_state()
        _save(s)
    return 200, {"Content-Type": "text/plain"}, "reset"
