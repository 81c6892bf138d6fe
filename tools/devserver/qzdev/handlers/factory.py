"""The armament factory and the workshop, per player on the server's own clock.

15001 cs_armament_info: no fields. -> 15002: u8 0, u32 level limit 0, u32 VIP limit 0, u16 n,
    n x (u32 id, u32 need VIP, u32 need level, u32 need gold, u32 need time, reward block),
    u16 m (0 or 1), m x (u32 finish time, u32 0, u32 id).
15004 cs_armament_begin / 15006 cs_armament_reward / 15008 cs_armament_expedite /
15010 cs_armament_interrupt: u32 production id.
    -> 15005: u8 result (0 begun with the running record, 1 one is running, 2 unknown id).
    -> 15007: u32 id, u8 result (0 collected with the reward block, 1 not finished or not running).
    -> 15009: u32 id, u8 result (0 with the running record, finished a second ago, 2 not running).
    -> 15011: u32 id, u8 result (0 stopped, 1 not running).
17701 cs_factory_smelterInfo: no fields. -> 17702: u64 upgrade start, u8 level, u16 energy,
    u64 next-energy time.
17705 cs_factory_moneyInfo: no fields. -> 17706: u64 mineral, u64 wood, u64 adhesive.
17707 cs_factory_smelterupLvl / 17715 cs_factory_storeUp: no fields.
    -> 17708 / 17716: u8 result (1 with u64 upgrade start; 2 too few materials, 3 one runs or top level).
17709 cs_factory_smelt: u16 n, n x (u64 uid, u64 number).
    -> 17710: u8 result (1 with u64 x 3 gains, u16 n, n x (u64 uid, u64 number); 2 too little
    energy, 3 an item not in the bag or too few of it).
17724 cs_factory_smelterUpCancle / 17719 cs_factory_storeUpCancle: no fields.
    -> 17725 / 17720: u8 result (1 with u64 x 3 refunded, half the cost; 2 none runs).
17726 cs_factory_smelterUpAccelerate / 17731 cs_factory_storeUpAccelerate: no fields.
    -> 17727 / 17732: u8 result (1 the level is up now; 2 none runs).
17738 cs_factory_storeMakeCancle: u16 item type id, u16 position.
    -> 17739: u8 result (1 with u16 position, u16 0, u64 x 3 refunded in full; 2 nothing made there).
17711 cs_factory_storeInfo: no fields. -> 17712: u64 upgrade start, u8 level, u16 n,
    n x (u16 item type id, u64 start, u16 position).
17736 cs_factory_storeMake: u16 1, u16 item type id, u16 position, u16 number.
    -> 17737: u8 result (1 with u16 1, u16 type, u16 position, u64 start, u16 1; 2 no such recipe,
    3 too few materials, 5 the position is taken or out of 1..3).
17742 cs_factory_storeDraw: u16 1, u16 item type id, u16 position.
    -> a 10613 with the made item, then 17743: u8 1, u16 1, u16 type, u16 position, u16 0; or u8 0
    when the position has no finished production.

POST /dev/factory/finish: every connected player's running production and workshop makes end now
    (the finish and the starts move into the past); the client learns it from its next 15002 or 17712.

Productions and recipes are those below (the recipes' costs and times as in resources/xml/smelt.xml).
"""
import time

from . import item
from ..registry import on, route
from ..wire import Writer

# id -> (need time, reward item id or 0, coins)
PRODUCTIONS = {20001: (60, 1001, 0), 30001: (3600, 0, 1000)}
# recipe item id -> (need time, mineral, wood, adhesive)
RECIPES = {1001: (60, 10, 10, 5), 1002: (120, 20, 10, 10)}
# smeltable item id -> (energy per piece, mineral, wood, adhesive), as in resources/xml/smelt.xml
SMELT = {1001: (2, 5, 3, 0), 1002: (2, 0, 5, 3), 25076: (-10, 0, 0, 0)}
# level -> (upgrade time, mineral, wood, adhesive, energy ceiling) of the smelter; the workshop's
SMELTER_LEVELS = {1: (600, 50, 50, 50, 100), 2: (3600, 200, 200, 200, 150), 3: (0, 0, 0, 0, 200)}
STORE_LEVELS = {1: (600, 50, 50, 50), 2: (0, 0, 0, 0)}
START_ENERGY = 100
START_MONEY = [500, 500, 500]


def now():
    return int(time.time())


def state(session):
    holder = session.player if session.player is not None else session.values
    s = holder.setdefault("factory", {"running": 0, "finish": 0, "money": list(START_MONEY),
                                      "slots": {}})
    for key, value in (("smelter", {"level": 1, "energy": START_ENERGY, "up": 0}), ("store", {"level": 1, "up": 0})):
        s.setdefault(key, dict(value))
    return s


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
    # A second in the past: the client counts it finished only once its clock is past the finish,
    # and a heartbeat's answer may set that clock back to the second of the speed-up.
    s["finish"] = now() - 1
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
    s = state(session)
    slots = s["slots"]
    w = Writer().u64(s["store"]["up"]).u8(s["store"]["level"]).u16(len(slots))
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


@on(17701, "cs_factory_smelterInfo")
def smelter_info(session, reader):
    sm = state(session)["smelter"]
    session.reply(17702, Writer().u64(sm["up"]).u8(sm["level"]).u16(sm["energy"]).u64(now() + 300))


def _level_up(session, key, levels, reply):
    s = state(session)
    part = s[key]
    row = levels.get(part["level"])
    if part["up"] or row is None or part["level"] + 1 not in levels:
        session.reply(reply, Writer().u8(3))
        return
    cost = row[1:4]
    if any(have < need for have, need in zip(s["money"], cost)):
        session.reply(reply, Writer().u8(2))
        return
    s["money"] = [have - need for have, need in zip(s["money"], cost)]
    part["up"] = now()
    _save(session)
    session.reply(reply, Writer().u8(1).u64(part["up"]))


@on(17707, "cs_factory_smelterupLvl")
def smelter_up(session, reader):
    _level_up(session, "smelter", SMELTER_LEVELS, 17708)


@on(17715, "cs_factory_storeUp")
def store_up(session, reader):
    _level_up(session, "store", STORE_LEVELS, 17716)


def _cancel_up(session, key, levels, reply):
    s = state(session)
    part = s[key]
    if not part["up"]:
        session.reply(reply, Writer().u8(2))
        return
    part["up"] = 0
    back = [c // 2 for c in levels[part["level"]][1:4]]
    s["money"] = [have + b for have, b in zip(s["money"], back)]
    _save(session)
    session.reply(reply, Writer().u8(1).u64(back[0]).u64(back[1]).u64(back[2]))


@on(17724, "cs_factory_smelterUpCancle")
def smelter_up_cancel(session, reader):
    _cancel_up(session, "smelter", SMELTER_LEVELS, 17725)


@on(17719, "cs_factory_storeUpCancle")
def store_up_cancel(session, reader):
    _cancel_up(session, "store", STORE_LEVELS, 17720)


def _accelerate(session, key, reply):
    part = state(session)[key]
    if not part["up"]:
        session.reply(reply, Writer().u8(2))
        return
    part["up"] = 0
    part["level"] += 1
    _save(session)
    session.reply(reply, Writer().u8(1))


@on(17726, "cs_factory_smelterUpAccelerate")
def smelter_up_accelerate(session, reader):
    _accelerate(session, "smelter", 17727)


@on(17731, "cs_factory_storeUpAccelerate")
def store_up_accelerate(session, reader):
    _accelerate(session, "store", 17732)


@on(17709, "cs_factory_smelt")
def smelt(session, reader):
    n = reader.u16()
    pairs = [(reader.u64(), reader.u64()) for _ in range(n)]
    s, bag = state(session), item.state(session)
    owned = {it["uid"]: it for it in bag["bag"]}
    energy, gains = 0, [0, 0, 0]
    for uid, count in pairs:
        it = owned.get(uid)
        if it is None or it["id"] not in SMELT or it["number"] < count or count <= 0:
            session.reply(17710, Writer().u8(3))
            return
        row = SMELT[it["id"]]
        energy += row[0] * count
        gains = [g + v * count for g, v in zip(gains, row[1:])]
    sm = s["smelter"]
    ceiling = SMELTER_LEVELS[sm["level"]][4]
    if sm["energy"] - energy < 0:
        session.reply(17710, Writer().u8(2))
        return
    sm["energy"] = min(ceiling, sm["energy"] - energy)
    for uid, count in pairs:
        it = owned[uid]
        it["number"] -= count
        if it["number"] <= 0:
            bag["bag"].remove(it)
    s["money"] = [have + g for have, g in zip(s["money"], gains)]
    _save(session)
    w = Writer().u8(1).u64(gains[0]).u64(gains[1]).u64(gains[2]).u16(len(pairs))
    for uid, count in pairs:
        w.u64(uid).u64(count)
    session.reply(17710, w)


@on(17738, "cs_factory_storeMakeCancle")
def store_make_cancel(session, reader):
    reader.u16()
    pos = reader.u16()
    s = state(session)
    slot = s["slots"].get(str(pos))
    if slot is None:
        session.reply(17739, Writer().u8(2))
        return
    del s["slots"][str(pos)]
    back = RECIPES[slot[0]][1:]
    s["money"] = [have + b for have, b in zip(s["money"], back)]
    _save(session)
    session.reply(17739, Writer().u8(1).u16(pos).u16(0).u64(back[0]).u64(back[1]).u64(back[2]))


@route("POST", "/dev/factory/finish")
def finish_all(request):
    count = 0
    for session in list(request.server.game.sessions):
        s = state(session)
        if s["running"]:
            s["finish"] = now() - 1
            count += 1
        for pos, (tid, start) in list(s["slots"].items()):
            s["slots"][pos] = (tid, now() - RECIPES[tid][0] - 1)
            count += 1
        _save(session)
    return 200, {"Content-Type": "text/plain"}, "finished %d" % count
