"""The armament factory and the workshop, per player on the server's own clock.

15001 cs_armament_info: no fields. -> 15002: u8 0, u32 level limit 0, u32 VIP limit 0, u16 n,
    n x (u32 id, u32 need VIP, u32 need level, u32 need gold, u32 need time, reward block),
    u16 m (0 or 1), m x (u32 finish time, u32 0, u32 id).
15004 cs_armament_begin / 15006 cs_armament_reward / 15008 cs_armament_expedite /
15010 cs_armament_interrupt: u32 production id.
    -> 15005: u8 result (0 begun with the running record, 1 one is running, 2 unknown id).
    -> 15007: u32 id, u8 result (0 collected with the reward block, 1 not finished or not running).
    -> 15009: u32 id, u8 result (0 with the running record finishing now, 2 not running).
    -> 15011: u32 id, u8 result (0 stopped, 1 not running).
17705 cs_factory_moneyInfo: no fields. -> 17706: u64 mineral, u64 wood, u64 adhesive.
17711 cs_factory_storeInfo: no fields. -> 17712: u64 0, u8 level 1, u16 n,
    n x (u16 item type id, u64 start, u16 position).
17736 cs_factory_storeMake: u16 1, u16 item type id, u16 position, u16 number.
    -> 17737: u8 result (1 with u16 1, u16 type, u16 position, u64 start, u16 1; 2 no such recipe,
    3 too few materials, 5 the position is taken or out of 1..3).
17742 cs_factory_storeDraw: u16 1, u16 item type id, u16 position.
    -> a 10613 with the made item, then 17743: u8 1, u16 1, u16 type, u16 position, u16 0; or u8 0
    when the position has no finished production.

Productions and recipes are those below (the recipes' costs and times as in resources/xml/smelt.xml).
"""
import time

from . import item
from ..registry import on
from ..wire import Writer

# id -> (need time, reward item id or 0, coins)
PRODUCTIONS = {20001: (60, 1001, 0), 30001: (3600, 0, 1000)}
# recipe item id -> (need time, mineral, wood, adhesive)
RECIPES = {1001: (60, 10, 10, 5), 1002: (120, 20, 10, 10)}
START_MONEY = [500, 500, 500]


def now():
    return int(time.time())


def state(session):
    holder = session.player if session.player is not None else session.values
    return holder.setdefault("factory", {"running": 0, "finish": 0, "money": list(START_MONEY),
                                         "slots": {}})


def _save(session):
    if session.player is not None:
        session.save_player()


def _reward(w, pid):
    _, tid, coins = PRODUCTIONS[pid]
    w.u32(coins).u32(0).u32(0).u32(0).u32(0)
    if tid:
        w.u16(1).u16(tid).u8(0).u8(0).u16(1)
    else:
        w.u16(0)
    w.u16(0)


def _running(w, s):
    w.u32(s["finish"]).u32(0).u32(s["running"])


@on(15001, "cs_armament_info")
def armament_info(session, reader):
    s = state(session)
    w = Writer().u8(0).u32(0).u32(0).u16(len(PRODUCTIONS))
    for pid, (need, _, _) in PRODUCTIONS.items():
        w.u32(pid).u32(0).u32(0).u32(10).u32(need)
        _reward(w, pid)
    w.u16(1 if s["running"] else 0)
    if s["running"]:
        _running(w, s)
    session.reply(15002, w)


@on(15004, "cs_armament_begin")
def armament_begin(session, reader):
    pid, s = reader.u32(), state(session)
    if pid not in PRODUCTIONS:
        session.reply(15005, Writer().u8(2))
    elif s["running"]:
        session.reply(15005, Writer().u8(1))
    else:
        s["running"], s["finish"] = pid, now() + PRODUCTIONS[pid][0]
        _save(session)
        w = Writer().u8(0)
        _running(w, s)
        session.reply(15005, w)


@on(15006, "cs_armament_reward")
def armament_reward(session, reader):
    pid, s = reader.u32(), state(session)
    if s["running"] != pid or now() < s["finish"]:
        session.reply(15007, Writer().u32(pid).u8(1))
        return
    s["running"] = s["finish"] = 0
    _save(session)
    w = Writer().u32(pid).u8(0)
    _reward(w, pid)
    session.reply(15007, w)


@on(15008, "cs_armament_expedite")
def armament_expedite(session, reader):
    pid, s = reader.u32(), state(session)
    if s["running"] != pid:
        session.reply(15009, Writer().u32(pid).u8(2))
        return
    s["finish"] = now()
    _save(session)
    w = Writer().u32(pid).u8(0)
    _running(w, s)
    session.reply(15009, w)


@on(15010, "cs_armament_interrupt")
def armament_interrupt(session, reader):
    pid, s = reader.u32(), state(session)
    if s["running"] != pid:
        session.reply(15011, Writer().u32(pid).u8(1))
        return
    s["running"] = s["finish"] = 0
    _save(session)
    session.reply(15011, Writer().u32(pid).u8(0))


@on(17705, "cs_factory_moneyInfo")
def money_info(session, reader):
    m = state(session)["money"]
    session.reply(17706, Writer().u64(m[0]).u64(m[1]).u64(m[2]))


@on(17711, "cs_factory_storeInfo")
def store_info(session, reader):
    slots = state(session)["slots"]
    w = Writer().u64(0).u8(1).u16(len(slots))
    for pos, (tid, start) in sorted(slots.items()):
        w.u16(tid).u64(start).u16(int(pos))
    session.reply(17712, w)


@on(17736, "cs_factory_storeMake")
def store_make(session, reader):
    reader.u16()
    tid, pos = reader.u16(), reader.u16()
    reader.u16()
    s = state(session)
    if tid not in RECIPES:
        session.reply(17737, Writer().u8(2))
        return
    if not 1 <= pos <= 3 or str(pos) in s["slots"]:
        session.reply(17737, Writer().u8(5))
        return
    cost = RECIPES[tid][1:]
    if any(have < need for have, need in zip(s["money"], cost)):
        session.reply(17737, Writer().u8(3))
        return
    s["money"] = [have - need for have, need in zip(s["money"], cost)]
    start = now()
    s["slots"][str(pos)] = (tid, start)
    _save(session)
    session.reply(17737, Writer().u8(1).u16(1).u16(tid).u16(pos).u64(start).u16(1))


@on(17742, "cs_factory_storeDraw")
def store_draw(session, reader):
    reader.u16()
    reader.u16()
    pos = reader.u16()
    s = state(session)
    slot = s["slots"].get(str(pos))
    if slot is None or now() < slot[1] + RECIPES[slot[0]][0]:
        session.reply(17743, Writer().u8(0))
        return
    tid = slot[0]
    del s["slots"][str(pos)]
    bag = item.state(session)
    made = {"uid": bag["next_uid"], "id": tid, "level": 1, "rank": 0, "number": 1, "exp": 0}
    bag["next_uid"] += 1
    bag["bag"].append(made)
    _save(session)
    w = Writer().u16(1)
    item.bag_record(w, made)
    session.reply(10613, w)
    session.reply(17743, Writer().u8(1).u16(1).u16(tid).u16(pos).u16(0))
