"""The bags' and the upgrade screens' requests, on the player's items of item.py.

10607 cs_item_sell: u16 n, n x u64 uid.  -> 10608: u8 result (1; 2 when an uid is not an unworn
    bag item, nothing sold), on 1 u16 n, n x (u8 type, u16 value id, u32 number): the coins the
    templates' Cost give (one entry of 21100); then 10109 u32 the role's coins.
10620 cs_item_reinforce: u64 uid, u64 holder.  -> 10621: u8 result (1; 2 too few coins; 3 no
    such item; 4 at the role's level cap), on 1 u64 uid, u16 new level; a level costs 10 x the
    level's coins, then 10109.
10622 cs_item_max_reinforce: the same.  -> 10623: u8 result, on 1 u64 uid, u16 n, n x u16 the
    levels reached, up to three levels as far as the coins go.
10625 cs_item_up_rank: u64 item, u64 food (0: the forge), u64 item holder, u64 food holder.
    -> 10626: u8 result; with a food of the same template: 1, u64 item, u64 food, u8 level,
    u8 rank (rank + food rank + 1, at most 9; the higher level), the food gone; the forge of a
    piece at rank 9 or above whose template names a next item: first 10613 (the new item in the
    bag form), then 10627 (u64 old, u64 new; the new one takes the old one's place and holder),
    then 10626 u8 12; the reinforcement item 26001: its rank + 1, 10626 u8 13; else u8 2 (or 3
    without the item), u64 item, u64 food.
10631 cs_item_compound: u16 fragment id.  -> 10613 with the product, then 10632: u8 1, u16 id;
    u8 2 when the stack holds fewer than the template's ComposeNeedNum.
10641 cs_item_compound_all: u16 fragment id.  -> 10613 with one product per compose, then
    10642: u8 1, u16 id, u16 composes; u8 2 when none.
16216 cs_gemstone_down_onekey: u64 equipment.  -> 16202 without its gems (16217 changes no
    holes), then 16217: u16 result (1; 2 without gems).
12001 cs_box_item: u16 box id.  -> 12002: u8 result (1; 2 no such box), on 1 u16 1, u8 1 (coins),
    u32 1000, u16 box id; then 10109.
12011 cs_box_item_multi: u16 box id, u16 count.  -> 12012: u8 result, on 1 u16 1, u8 1, u32
    1000 x opened, u16 box id, u16 opened (at most what the stack holds); then 10109.
17001 cs_dan_eat: u16 pill id, u16 count.  -> 10614 or 10619 (the stack's new count or its
    end), then 17002: u8 0, u64 100 x count; u8 1 when the stack holds fewer.
"""
from ..registry import on
from ..wire import Writer
from . import item as items
from .role import role_state

COIN = 21100
BOX_COINS = 1000
REINFORCE_ITEM = 26001
TOP_RANK = 9


def _info(tid):
    return items.sample()["info"].get(tid, {})


def _find(s, uid):
    """(list, item) of the uid in the bag or among the worn pieces, else (None, None)."""
    for name in ("bag", "worn"):
        for i in s[name]:
            if i["uid"] == uid:
                return s[name], i
    return None, None


def _stack(s, tid):
    return next((i for i in s["bag"] if i["id"] == tid), None)


def _coins(session, delta=0):
    role = role_state(session)
    role["coin"] = max(0, role["coin"] + delta)
    return role["coin"]


def _push_coins(session):
    session.reply(10109, Writer().u32(_coins(session)))


def _new_items(session, s, tid, n, level=1):
    """n new bag items of the template, sent as one 10613."""
    made = []
    for _ in range(n):
        made.append({"uid": s["next_uid"], "id": tid, "level": level, "rank": 0, "number": 1, "exp": 0})
        s["next_uid"] += 1
    s["bag"].extend(made)
    w = Writer().u16(len(made))
    for i in made:
        items.bag_record(w, i)
    session.reply(10613, w)
    return made


def _take(s, stack, n):
    """n of the stack used up; an emptied stack leaves the bag."""
    stack["number"] -= n
    if stack["number"] == 0:
        s["bag"].remove(stack)


def _use_up(session, s, stack, n):
    """_take, told to the client: the stack's new count (10614) or its end (10619)."""
    _take(s, stack, n)
    if stack["number"] > 0:
        session.reply(10614, Writer().u16(1).u64(stack["uid"]).u16(stack["number"]))
    else:
        session.reply(10619, Writer().u16(1).u64(stack["uid"]))


@on(10607, "cs_item_sell")
def item_sell(session, reader):
    s = items.state(session)
    uids = [reader.u64() for _ in range(reader.u16())]
    bag = {i["uid"]: i for i in s["bag"]}
    if not uids or any(u not in bag or not 1 <= _info(bag[u]["id"]).get("type", 0) <= 3 for u in uids):
        session.reply(10608, Writer().u8(2))
        return
    gain = sum(max(_info(bag[u]["id"]).get("cost", 0), 1) for u in uids)
    s["bag"] = [i for i in s["bag"] if i["uid"] not in set(uids)]
    _coins(session, gain)
    session.reply(10608, Writer().u8(1).u16(1).u8(1).u16(COIN).u32(gain))
    _push_coins(session)
    items.save(session)


def _reinforce(session, reader, most):
    uid, _ = reader.u64(), reader.u64()
    s = items.state(session)
    _, item = _find(s, uid)
    if item is None:
        return 3, None, []
    cap = role_state(session)["max_level"]
    levels = []
    level = item["level"]
    while len(levels) < most and level < cap:
        cost = 10 * level
        if _coins(session) < cost:
            break
        _coins(session, -cost)
        level += 1
        levels.append(level)
    if not levels:
        return (4 if level >= cap else 2), item, []
    item["level"] = level
    items.save(session)
    return 1, item, levels


@on(10620, "cs_item_reinforce")
def item_reinforce(session, reader):
    result, item, levels = _reinforce(session, reader, 1)
    w = Writer().u8(result)
    if result == 1:
        w.u64(item["uid"]).u16(levels[-1])
    session.reply(10621, w)
    if result == 1:
        _push_coins(session)


@on(10622, "cs_item_max_reinforce")
def item_max_reinforce(session, reader):
    result, item, levels = _reinforce(session, reader, 3)
    w = Writer().u8(result)
    if result == 1:
        w.u64(item["uid"]).u16(len(levels))
        for level in levels:
            w.u16(level)
    session.reply(10623, w)
    if result == 1:
        _push_coins(session)


@on(10625, "cs_item_up_rank")
def item_up_rank(session, reader):
    uid, food_uid = reader.u64(), reader.u64()
    reader.u64(), reader.u64()
    s = items.state(session)
    where, item = _find(s, uid)
    if item is None:
        session.reply(10626, Writer().u8(3).u64(uid).u64(food_uid))
        return
    if food_uid:
        food_list, food = _find(s, food_uid)
        if food is None or food["id"] != item["id"] or food_uid == uid or item["rank"] >= TOP_RANK:
            session.reply(10626, Writer().u8(2).u64(uid).u64(food_uid))
            return
        food_list.remove(food)
        item["rank"] = min(TOP_RANK, item["rank"] + food["rank"] + 1)
        item["level"] = max(item["level"], food["level"])
        session.reply(10626, Writer().u8(1).u64(uid).u64(food_uid).u8(item["level"]).u8(item["rank"]))
        items.save(session)
        return
    if item["id"] == REINFORCE_ITEM:
        item["rank"] += 1
        session.reply(10626, Writer().u8(13))
        items.save(session)
        return
    new_id = _info(item["id"]).get("new", 0)
    if not new_id or item["rank"] < TOP_RANK or new_id not in items.sample()["info"]:
        session.reply(10626, Writer().u8(2).u64(uid).u64(0))
        return
    fresh = _new_items(session, s, new_id, 1, item["level"])[0]
    s["bag"].remove(fresh)
    where[where.index(item)] = dict(item, uid=fresh["uid"], id=new_id, rank=0)
    session.reply(10627, Writer().u64(uid).u64(fresh["uid"]))
    session.reply(10626, Writer().u8(12))
    items.save(session)


def _compose(session, tid, most):
    s = items.state(session)
    stack = _stack(s, tid)
    info = _info(tid)
    need, product = info.get("need", 0), info.get("compose", 0)
    if stack is None or need <= 0 or product not in items.sample()["info"]:
        return 0
    times = min(most, stack["number"] // need)
    if times <= 0:
        return 0
    _take(s, stack, need * times)
    _new_items(session, s, product, times)
    items.save(session)
    return times


@on(10631, "cs_item_compound")
def item_compound(session, reader):
    tid = reader.u16()
    if _compose(session, tid, 1):
        session.reply(10632, Writer().u8(1).u16(tid))
    else:
        session.reply(10632, Writer().u8(2))


@on(10641, "cs_item_compound_all")
def item_compound_all(session, reader):
    tid = reader.u16()
    times = _compose(session, tid, 0xFFFF)
    if times:
        session.reply(10642, Writer().u8(1).u16(tid).u16(times))
    else:
        session.reply(10642, Writer().u8(2))


@on(16216, "cs_gemstone_down_onekey")
def gemstone_down_onekey(session, reader):
    equip = reader.u64()
    s = items.state(session)
    had = False
    for h in s["holes"]:
        if h["equip"] != equip:
            continue
        had = any(gem for _, _, gem in h["holes"])
        h["holes"] = [[pos, hole_type, 0] for pos, hole_type, _ in h["holes"]]
    if had:
        items.save(session)
        items.gem_state(session)
    session.reply(16217, Writer().u16(1 if had else 2))


def _open_boxes(session, tid, count):
    s = items.state(session)
    stack = _stack(s, tid)
    if stack is None or _info(tid).get("type") != 24 or count <= 0:
        return 0
    opened = min(count, stack["number"])
    _take(s, stack, opened)
    _coins(session, BOX_COINS * opened)
    items.save(session)
    return opened


@on(12001, "cs_box_item")
def box_item(session, reader):
    tid = reader.u16()
    if _open_boxes(session, tid, 1):
        session.reply(12002, Writer().u8(1).u16(1).u8(1).u32(BOX_COINS).u16(tid))
        _push_coins(session)
    else:
        session.reply(12002, Writer().u8(2))


@on(12011, "cs_box_item_multi")
def box_item_multi(session, reader):
    tid, count = reader.u16(), reader.u16()
    opened = _open_boxes(session, tid, count)
    if opened:
        session.reply(12012, Writer().u8(1).u16(1).u8(1).u32(BOX_COINS * opened).u16(tid).u16(opened))
        _push_coins(session)
    else:
        session.reply(12012, Writer().u8(2))


@on(17001, "cs_dan_eat")
def dan_eat(session, reader):
    tid, count = reader.u16(), reader.u16()
    s = items.state(session)
    stack = _stack(s, tid)
    if stack is None or count == 0 or stack["number"] < count:
        session.reply(17002, Writer().u8(1))
        return
    _use_up(session, s, stack, count)
    items.save(session)
    session.reply(17002, Writer().u8(0).u64(100 * count))
