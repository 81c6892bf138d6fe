"""The generals' first requests and the talent trees, answered from the sample tables of resources/.

10401 cs_ger_info: no fields.             -> 10402 (no fields), then 14027 pages:
    u8 total pages, u8 page (from 1), u16 n, n general records
    (u64 uid, u16 type, u16 rank, u16 level, u32 attack, i64 HP, u64 fight power, u64 experience).
14501 cs_ger_letter_get_info: no fields.  -> 14502: u16 n; per entry u32 10000 + letter level, u64 uid,
    u16 0 pairs, fourteen u16 bonuses, u32 attack, u32 HP.
10416 cs_ger_detail: u64 uid.             -> 10417 (no result byte): u64 uid, fourteen i16 attribute
    values of the types 11, 12, 7, 8, 9, 10, 13, 14, 15, 16, 3, 4, 5, 6 (type x 10 + the general's
    rank; all 0 for a uid the player does not own).
10424 cs_ger_up_rank: u64 target, u64 cost (0 for a breakthrough). -> 10425: u8 result (1 ok, then
    u64 target, u64 cost; 2 target not owned, 3 top rank, 4 cost not owned, of another kind or the
    target), then on success 10405 of the target (u64 uid, u16 rank, u16 level, u32 attack, i64 HP,
    u64 fight power, u64 experience): rank + cost's rank + 1 (a breakthrough + 1), at most 30; the
    cost general goes. No coins or items are charged.
10422 cs_ger_eat: u64 target, u16 n, n u64 food. -> 10423: u8 result (1 ok, then u64 target; 2 target
    not owned, 3 a food general not owned, repeated or the target, 4 no food, 5 a food general in the
    line-up or a lieutenant), then on success 10405 of the target: its experience + per food 10, 20,
    50, 100 or 200 by template star (other stars 0) + half the food's experience, the level from
    "xml/general_exp.xml" (the first level whose entry is above the experience); the food goes.
10414 cs_ger_sell: u16 n, n u64 uid. -> 10415: u8 result (1 ok; 2 none given, a general not owned or
    repeated; 3 a general on the line-up or a lieutenant), on 1 u16 1, u8 1, u16 21100, u32 the
    coins: per general 100 x template star x (rank + 1) + 20 x level; then 10109 u32 the role's
    coins. The generals go.
13804 cs_gerstar_openneed: no fields.     -> 13805: u8 lowest rank for star-up, u32 reputation.
11101 cs_card_get_list: no fields.        -> 11102: u16 taken {u8 pos, u8 code, u32 value}, then
    u16 n {u8 code, u32 value} (codes: 1 general, 2 item, 3 gold, 4 coin, 5 reputation).
11601 cs_gather_get_list: u8 list type.   -> 11602: u8 type, u16 n, n u16 ids.
17401 cs_genius_info: no fields.          -> 17402: u8 result 0, u16 trees {u32 id, u16 n, n {u32
    talent, u32 level}}, u32 reset price, u16 n reward views.
17405 cs_genius_open: u32 tree.           -> 17406: u8 result (0 ok, 3 total level too low, 4 other).
17407 cs_genius_level_up: u32 tree, u32 talent. -> 17408: u8 result (0 ok, 1 top level, 3 locked).
17409 cs_genius_reset: no fields.         -> 17410: u8 result (0 ok, then u16 n reward views; 2 nothing
    to reset). Each success is followed by a new 17402, which is how the client learns the change.

The generals (one per sample type, then a spare of the first's kind), letters, cards, collections
and trees of a player start from the sample tables and live in the player's state (or the
connection's, before a login). POST /dev/general/rank?value=N sets the first general's rank for
every client and pushes its 10405 (the divining entry's quality).
"""
import os
import threading
import xml.etree.ElementTree as ET

from ..log import log
from ..registry import on, route
from ..wire import Writer

RESOURCES = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", "..", "..", "..", "resources"))
PAGE_SIZE = 4
TOKEN = 24001
_tables = None
_tables_lock = threading.Lock()


def _read(name):
    try:
        return ET.parse(os.path.join(RESOURCES, "xml", name)).getroot()
    except (OSError, ET.ParseError) as e:
        log("general: cannot read %s (%s)", name, e)
        return ET.Element("root")


def tables():
    """The sample tables the answers come from, read once."""
    global _tables
    with _tables_lock:
        if _tables is None:
            generals = [(int(g.get("gertypeid", 0)), int(g.get("gestar", 0)), int(g.get("gerAttack", 0)),
                         int(g.get("gerHpMax", 0))) for g in _read("general.xml").iter("general")]
            trees = {int(p.get("type", 0)): int(p.get("needTalentStone", 0))
                     for p in _read("talent_page_data.xml").iter("page")}
            talents = {}
            for t in _read("talent_data.xml").iter("talent"):
                talents[int(t.get("id", 0))] = {
                    "tree": int(t.get("type", 0)), "need": int(t.get("activeNeedId", 0)),
                    "needLevel": int(t.get("activeNeedLevel", 0)), "levels": len(t.findall("level"))}
            pics = {kind: [int(p.get("id", 0)) for p in _read("pic/%s.xml" % kind).iter("pic")]
                    for kind in ("ger_wei", "ger_shu", "ger_wu", "ger_qun", "equip_weapon", "equip_defence",
                                 "equip_horse", "equip_treasure")}
            _tables = {"generals": generals, "trees": trees, "talents": talents, "pics": pics}
        return _tables


def _new_state():
    t = tables()
    gens = []
    for i, (type_id, star, attack, hp) in enumerate(t["generals"]):
        level = 1 + 3 * i
        gens.append({"uid": 100001 + i, "type": type_id, "rank": i % 12, "level": level,
                     "attack": 0 if i % 2 else attack, "hp": 0 if i % 2 else hp,
                     "power": (attack + hp // 5) * (1 + star), "exp": 100 * (level - 1) * (level - 1),
                     "letter": i % 3})
    if gens:  # a spare of the first general's kind, as the cost of a rank-up
        first = gens[0]
        gens.append(dict(first, uid=100001 + len(gens), rank=0, level=1, exp=0, letter=0))
    first_tree = min(t["trees"]) if t["trees"] else 0
    opened = {}
    if first_tree:
        opened[str(first_tree)] = {str(tid): 0 for tid, info in sorted(t["talents"].items())
                                   if info["tree"] == first_tree and info["need"] == 0}
    ger_ids = t["pics"]["ger_shu"][:2] + t["pics"]["ger_wei"][:1]
    return {"generals": gens, "trees": opened, "collected": {"1": ger_ids, "2": t["pics"]["equip_weapon"][:1]}}


def state(session):
    """The player's generals' state, made from the sample on first use."""
    holder = session.player if session.player is not None else session.values
    if "general" not in holder:
        holder["general"] = _new_state()
    return holder["general"]


def _save(session):
    if session.player is not None:
        session.save_player()


@on(10401, "cs_ger_info")
def ger_info(session, reader):
    session.reply(10402)
    gens = state(session)["generals"]
    pages = max(1, (len(gens) + PAGE_SIZE - 1) // PAGE_SIZE)
    for page in range(pages):
        part = gens[page * PAGE_SIZE:(page + 1) * PAGE_SIZE]
        w = Writer().u8(pages).u8(page + 1).u16(len(part))
        for g in part:
            w.u64(g["uid"]).u16(g["type"]).u16(g["rank"]).u16(g["level"]).u32(g["attack"]).i64(g["hp"])
            w.u64(g["power"]).u64(g["exp"])
        session.reply(14027, w)


@on(14501, "cs_ger_letter_get_info")
def ger_letter_get_info(session, reader):
    gens = [g for g in state(session)["generals"] if g["letter"]]
    w = Writer().u16(len(gens))
    for g in gens:
        w.u32(10000 + g["letter"]).u64(g["uid"]).u16(0)
        for _ in range(14):
            w.u16(0)
        w.u32(0).u32(0)
    session.reply(14502, w)


DETAIL_TYPES = (11, 12, 7, 8, 9, 10, 13, 14, 15, 16, 3, 4, 5, 6)


@on(10416, "cs_ger_detail")
def ger_detail(session, reader):
    uid = reader.u64()
    ger = next((g for g in state(session)["generals"] if g["uid"] == uid), None)
    w = Writer().u64(uid)
    for t in DETAIL_TYPES:
        w.i16(t * 10 + ger["rank"] if ger else 0)
    session.reply(10417, w)


TOP_RANK = 30


@on(10424, "cs_ger_up_rank")
def ger_up_rank(session, reader):
    target_uid, cost_uid = reader.u64(), reader.u64()
    gens = state(session)["generals"]
    target = next((g for g in gens if g["uid"] == target_uid), None)
    cost = next((g for g in gens if g["uid"] == cost_uid), None) if cost_uid else None
    if target is None:
        result = 2
    elif target["rank"] >= TOP_RANK:
        result = 3
    elif cost_uid and (cost is None or cost is target or cost["type"] != target["type"]):
        result = 4
    else:
        result = 1
    if result != 1:
        session.reply(10425, Writer().u8(result))
        return
    target["rank"] = min(TOP_RANK, target["rank"] + (cost["rank"] + 1 if cost else 1))
    if cost:
        gens.remove(cost)
    _save(session)
    session.reply(10425, Writer().u8(1).u64(target_uid).u64(cost_uid))
    _update(session, target)


EAT_BONUS = {1: 10, 2: 20, 3: 50, 4: 100, 5: 200}
_curve = None


def exp_curve():
    """The level thresholds of "xml/general_exp.xml" by level, read once."""
    global _curve
    with _tables_lock:
        if _curve is None:
            rows = {int(r.get("value", 0)): int(r.get("exp", 0)) for r in _read("general_exp.xml").iter("level")}
            _curve = [rows.get(level, 0) for level in range(max(rows) + 1)] if rows else [0]
        return _curve


def level_of(exp):
    curve = exp_curve()
    for level in range(1, len(curve)):
        if exp < curve[level]:
            return level
    return len(curve) - 1


def _update(session, g):
    session.reply(10405, Writer().u64(g["uid"]).u16(g["rank"]).u16(g["level"]).u32(g["attack"]).i64(g["hp"])
                  .u64(g["power"]).u64(g["exp"]))


@on(10422, "cs_ger_eat")
def ger_eat(session, reader):
    from . import team  # the line-up state is made from the generals' state
    target_uid = reader.u64()
    food_uids = [reader.u64() for _ in range(reader.u16())]
    gens = state(session)["generals"]
    by_uid = {g["uid"]: g for g in gens}
    target = by_uid.get(target_uid)
    placed = team.placed_uids(session)
    if target is None:
        result = 2
    elif not food_uids:
        result = 4
    elif len(set(food_uids)) != len(food_uids) or target_uid in food_uids or any(u not in by_uid for u in food_uids):
        result = 3
    elif any(u in placed for u in food_uids):
        result = 5
    else:
        result = 1
    if result != 1:
        session.reply(10423, Writer().u8(result).u64(target_uid))
        return
    stars = {type_id: star for type_id, star, _, _ in tables()["generals"]}
    gain = 0
    for u in food_uids:
        food = by_uid[u]
        gain = int(gain + food["exp"] * 0.5 + EAT_BONUS.get(stars.get(food["type"], 0), 0))
        gens.remove(food)
    target["exp"] += gain
    target["level"] = max(target["level"], level_of(target["exp"]))
    _save(session)
    session.reply(10423, Writer().u8(1).u64(target_uid))
    _update(session, target)


COIN = 21100


@on(10414, "cs_ger_sell")
def ger_sell(session, reader):
    from . import team
    from .role import role_state
    role = role_state(session)  # first: it may load the player's record
    uids = [reader.u64() for _ in range(reader.u16())]
    gens = state(session)["generals"]
    by_uid = {g["uid"]: g for g in gens}
    if not uids or len(set(uids)) != len(uids) or any(u not in by_uid for u in uids):
        session.reply(10415, Writer().u8(2))
        return
    if set(uids) & team.placed_uids(session):
        session.reply(10415, Writer().u8(3))
        return
    stars = {type_id: star for type_id, star, _, _ in tables()["generals"]}
    gain = sum(100 * stars.get(by_uid[u]["type"], 1) * (by_uid[u]["rank"] + 1) + 20 * by_uid[u]["level"] for u in uids)
    gens[:] = [g for g in gens if g["uid"] not in set(uids)]
    role["coin"] = role["coin"] + gain
    _save(session)
    session.reply(10415, Writer().u8(1).u16(1).u8(1).u16(COIN).u32(gain))
    session.reply(10109, Writer().u32(role["coin"]))


@on(13804, "cs_gerstar_openneed")
def gerstar_openneed(session, reader):
    session.reply(13805, Writer().u8(10).u32(500))


@on(11101, "cs_card_get_list")
def card_get_list(session, reader):
    gens = tables()["generals"]
    general = gens[1][0] if len(gens) > 1 else 0
    deal = [(1, general), (2, TOKEN), (3, 100), (4, 5000), (5, 300), (2, 21152)]
    session.values["cards"] = {"deal": deal, "taken": {}}  # a new game (general_growth.py plays it)
    w = Writer().u16(0).u16(len(deal))
    for code, value in deal:
        w.u8(code).u32(value)
    session.reply(11102, w)


@on(11601, "cs_gather_get_list")
def gather_get_list(session, reader):
    kind = reader.u8()
    ids = state(session)["collected"].get(str(kind), [])
    w = Writer().u8(kind).u16(len(ids))
    for i in ids:
        w.u16(i)
    session.reply(11602, w)


def _genius_info(session):
    trees = state(session)["trees"]
    w = Writer().u8(0).u16(len(trees))
    for tree_id, talents in sorted(trees.items(), key=lambda kv: int(kv[0])):
        w.u32(int(tree_id)).u16(len(talents))
        for talent, level in sorted(talents.items(), key=lambda kv: int(kv[0])):
            w.u32(int(talent)).u32(level)
    spent = sum(sum(t.values()) for t in trees.values())
    w.u32(100 * spent)
    views = [(1, 5000 * spent), (6, (25100 << 16) | min(spent, 0xFFFF))] if spent else []
    w.u16(len(views))
    for kind, value in views:
        w.u8(kind).u32(value)
    session.reply(17402, w)


def _total_level(trees):
    return sum(sum(t.values()) for t in trees.values())


@on(17401, "cs_genius_info")
def genius_info(session, reader):
    _genius_info(session)


@on(17405, "cs_genius_open")
def genius_open(session, reader):
    tree = reader.u32()
    t = tables()
    trees = state(session)["trees"]
    if tree not in t["trees"] or str(tree) in trees:
        result = 4
    elif _total_level(trees) < t["trees"][tree]:
        result = 3
    else:
        trees[str(tree)] = {str(tid): 0 for tid, info in sorted(t["talents"].items())
                            if info["tree"] == tree and info["need"] == 0}
        result = 0
    session.reply(17406, Writer().u8(result))
    if result == 0:
        _save(session)
        _genius_info(session)


@on(17407, "cs_genius_level_up")
def genius_level_up(session, reader):
    tree, talent = reader.u32(), reader.u32()
    t = tables()
    listed = state(session)["trees"].get(str(tree), {})
    info = t["talents"].get(talent)
    if str(talent) not in listed or info is None:
        result = 3
    elif listed[str(talent)] >= info["levels"]:
        result = 1
    else:
        level = listed[str(talent)] + 1
        listed[str(talent)] = level
        for tid, other in sorted(t["talents"].items()):
            if (other["tree"] == tree and other["need"] == talent and other["needLevel"] <= level
                    and str(tid) not in listed):
                listed[str(tid)] = 0
        result = 0
    session.reply(17408, Writer().u8(result))
    if result == 0:
        _save(session)
        _genius_info(session)


@on(17409, "cs_genius_reset")
def genius_reset(session, reader):
    trees = state(session)["trees"]
    spent = _total_level(trees)
    if not spent:
        session.reply(17410, Writer().u8(2))
        return
    for talents in trees.values():
        for k in talents:
            talents[k] = 0
    session.reply(17410, Writer().u8(0).u16(1).u8(1).u32(5000 * spent))
    _save(session)
    _genius_info(session)


@route("POST", "/dev/general/rank")
def set_first_rank(request):
    """Sets the rank (quality) of every client's first general and pushes its 10405."""
    try:
        rank = int(request.query.get("value", ""))
    except ValueError:
        return 400, {"Content-Type": "text/plain"}, "value is a number"
    if not 0 <= rank <= 30:
        return 400, {"Content-Type": "text/plain"}, "value is 0 to 30"
    sessions = list(request.server.game.sessions)
    for s in sessions:
        gens = state(s)["generals"]
        if not gens:
            continue
        g = gens[0]
        g["rank"] = rank
        _save(s)
        s.push(10405, Writer().u64(g["uid"]).u16(g["rank"]).u16(g["level"]).u32(g["attack"]).i64(g["hp"])
               .u64(g["power"]).u64(g["exp"]))
    return 200, {"Content-Type": "text/plain"}, "rank %d for %d clients" % (rank, len(sessions))
