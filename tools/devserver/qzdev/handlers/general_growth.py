"""Evolution, letters and the recruitment card game, answered from the player's state.

10478 cs_ger_evolution: u64 uid.           -> for an owned general whose (type, star, rank) has a row
    with materials in xml/evolution/evolution_ger.xml and whose type evolves ("evolution1" of
    general.xml): 10406 the new general (a new uid, the target type, the same rank and level),
    10430 the old uid, then 10479 u64 the new uid; else 10479 u64 0. No materials are charged.
10637 cs_item_evolution: u64 uid, u64 general. -> for an owned piece whose (id, star, rank) has a
    row with materials in evolution_item.xml and whose template names a target ("newItemID1"):
    10613 the new piece (a new uid), 10619 the old one, then 10638 u64 the new uid, u64 the general;
    else 10638 u64 0, u64 0.
14505 cs_ger_letter_level_upgrade: u64 uid. -> 14506: u8 result (1 the letter level rose by one,
    4 no such general).
11105 cs_card_draw: u8 position.           -> 11106: u8 result (1, then u8 position, u16 1, u8 code,
    u32 value: the first reward not taken yet; 3 nothing left or a bad position).
11107 cs_card_refresh: no fields.          -> 11108: u8 1, u16 6, six {u8 code, u32 value}: a new deal.
11120 cs_card_onekey: no fields.           -> 11121: u8 1, u16 n, n {u8 position, u8 code, u32 value}:
    every card not taken yet (3 when none is left).

The card game lives in the connection, so every login starts from a new deal (general.py's 11101
answers it); evolutions and letters change the player's generals and items.
"""
import os
import threading
import xml.etree.ElementTree as ET

from ..log import log
from ..registry import on
from ..wire import Writer
from . import general
from . import item as items

RESOURCES = general.RESOURCES
_tables = None
_tables_lock = threading.Lock()


def _read(name):
    try:
        return ET.parse(os.path.join(RESOURCES, "xml", name)).getroot()
    except (OSError, ET.ParseError) as e:
        log("general_growth: cannot read %s (%s)", name, e)
        return ET.Element("root")


def _rows(name, id_key):
    """(id, star, rank) of each "evolution" row that has materials."""
    keys = set()
    for e in _read(name).iter("evolution"):
        if e.find("cost") is not None:
            keys.add((int(e.get(id_key, 0)), int(e.get("star", 0)), int(e.get("rank", 0))))
    return keys


def tables():
    global _tables
    with _tables_lock:
        if _tables is None:
            gers = {int(g.get("gertypeid", 0)): (int(g.get("gestar", 0)), int(g.get("evolution1", 0)))
                    for g in _read("general.xml").iter("general")}
            pieces = {int(t.get("Id", 0)): (int(t.get("Star", 0)), int(t.get("newItemID1", 0)))
                      for t in _read("item/item.xml").iter("Item")}
            _tables = {"gers": gers, "pieces": pieces,
                       "ger_rows": _rows("evolution/evolution_ger.xml", "gerid"),
                       "item_rows": _rows("evolution/evolution_item.xml", "itemid")}
        return _tables


def _save(session):
    if session.player is not None:
        session.save_player()


def _ger_record(w, g):
    w.u64(g["uid"]).u16(g["type"]).u16(g["rank"]).u16(g["level"]).u32(g["attack"]).i64(g["hp"])
    w.u64(g["power"]).u64(g["exp"])


@on(10478, "cs_ger_evolution")
def ger_evolution(session, reader):
    uid = reader.u64()
    gens = general.state(session)["generals"]
    ger = next((g for g in gens if g["uid"] == uid), None)
    t = tables()
    star, target = t["gers"].get(ger["type"], (0, 0)) if ger else (0, 0)
    if not ger or not target or target not in t["gers"] or (ger["type"], star, ger["rank"]) not in t["ger_rows"]:
        session.reply(10479, Writer().u64(0))
        return
    new = dict(ger, uid=max(g["uid"] for g in gens) + 1, type=target)
    gens[gens.index(ger)] = new
    _save(session)
    w = Writer()
    _ger_record(w, new)
    session.reply(10406, w)
    session.reply(10430, Writer().u16(1).u64(uid))
    session.reply(10479, Writer().u64(new["uid"]))


@on(10637, "cs_item_evolution")
def item_evolution(session, reader):
    uid, holder = reader.u64(), reader.u64()
    s = items.state(session)
    kind = next((k for k in ("bag", "worn") if any(i["uid"] == uid for i in s[k])), None)
    piece = next(i for i in s[kind] if i["uid"] == uid) if kind else None
    t = tables()
    star, target = t["pieces"].get(piece["id"], (0, 0)) if piece else (0, 0)
    if not piece or not target or (piece["id"], star, piece["rank"]) not in t["item_rows"]:
        session.reply(10638, Writer().u64(0).u64(0))
        return
    new = dict(piece, uid=s["next_uid"], id=target)
    s["next_uid"] += 1
    s[kind][s[kind].index(piece)] = new
    _save(session)
    w = Writer().u16(1)
    items.bag_record(w, new)
    session.reply(10613, w)
    session.reply(10619, Writer().u16(1).u64(uid))
    session.reply(10638, Writer().u64(new["uid"]).u64(holder))


@on(14505, "cs_ger_letter_level_upgrade")
def ger_letter_level_upgrade(session, reader):
    uid = reader.u64()
    ger = next((g for g in general.state(session)["generals"] if g["uid"] == uid), None)
    if ger is None:
        session.reply(14506, Writer().u8(4))
        return
    ger["letter"] = ger.get("letter", 0) + 1
    _save(session)
    session.reply(14506, Writer().u8(1))


def _deal():
    gens = general.tables()["generals"]
    first = gens[1][0] if len(gens) > 1 else 0
    return [(1, first), (2, general.TOKEN), (3, 100), (4, 5000), (5, 300), (2, 21152)]


def _cards(session):
    """This connection's game: the rewards of the deal and the positions taken."""
    if "cards" not in session.values:
        session.values["cards"] = {"deal": _deal(), "taken": {}}
    return session.values["cards"]


def _next_reward(game):
    used = set(game["taken"].values())
    return next((k for k in range(len(game["deal"])) if k not in used), None)


@on(11105, "cs_card_draw")
def card_draw(session, reader):
    pos = reader.u8()
    game = _cards(session)
    k = _next_reward(game)
    if pos > 5 or pos in game["taken"] or k is None:
        session.reply(11106, Writer().u8(3))
        return
    game["taken"][pos] = k
    code, value = game["deal"][k]
    session.reply(11106, Writer().u8(1).u8(pos).u16(1).u8(code).u32(value))


@on(11107, "cs_card_refresh")
def card_refresh(session, reader):
    game = session.values["cards"] = {"deal": _deal(), "taken": {}}
    w = Writer().u8(1).u16(len(game["deal"]))
    for code, value in game["deal"]:
        w.u8(code).u32(value)
    session.reply(11108, w)


@on(11120, "cs_card_onekey")
def card_onekey(session, reader):
    game = _cards(session)
    turned = []
    for pos in range(6):
        k = _next_reward(game)
        if pos in game["taken"] or k is None:
            continue
        game["taken"][pos] = k
        turned.append((pos,) + game["deal"][k])
    if not turned:
        session.reply(11121, Writer().u8(3))
        return
    w = Writer().u8(1).u16(len(turned))
    for pos, code, value in turned:
        w.u8(pos).u8(code).u32(value)
    session.reply(11121, w)
