"""The cross-server world war: a registration phase and a war phase (switched by a dev route), the
player's rank, challenge times and records, three opponents above the player, the group's first
five and kill rank, the guess and the replays, kept in the player's state.

Fighter entries: layout A {u32 role id, u64 power, u8 male, u8 title, u16 level, string name, u32 rank,
u16 server id, u8 HP percent, u32 attackable from, u16 streak}; B the same to the server id, then u16
kills; C the same to the server id, then u16 streak, u8 still. The player's own entry goes with the
opponents (the client takes it as its own card).

14601 cs_alien_info: no fields.  -> registration phase 14603: u8 VIP limit, u16 level limit,
    u8 registered, u32 registration end; war phase 14602: u8 war state 1, u32 war end, u8 group,
    u8 registered, u8 times left, u16 n A entries, u32 recovery time, u16 reset gold, u8 most times,
    u8 price of a time, u16 groups.
14604 cs_alien_first_five: u16 group.  -> 14605: u16 n A entries (ranks 1 to 5).
14607 cs_alien_kill_num_rank: u8, u8.  -> 14608: u16 n B entries.
14610 cs_alien_kill_continuous_rank: u8, u8.  -> 14611: u16 n C entries.
14613 cs_alien_guess_info: no fields.  -> 14614: u32 staked, u8 side, u32 left figure, u32 right
    figure, u16 3, three u32 stakes.
14615 cs_alien_guess: u32 stake, u8 side.  -> 14616: u8 0 taken, 1 staked before, 2 coins short.
14617 cs_alien_reset: no fields.  -> 14618: u8 0 (1 while the recovery runs), u32 recovery time,
    u16 n A entries.
14619 cs_alien_fight: u32 role id, u16 rank.  -> 14620: u8 0, u16 1, a fight record, u16 new rank,
    u32 coins, u16 n A entries, u16 own streak, u16 opponent's streak; u8 6 without times left.
14621 cs_alien_sign: no fields.  -> 14622: u8 0 registered, 1 registered before.
14623 cs_alien_self_record: u8, u8.  -> 14624: u16 n {u8 attacked, u8 won, string opponent, u16 rank,
    u64 replay id, u32 time}.
14625 cs_alien_record: u8, u8.  -> 14626: u16 n {u8 type, string attacker, string defender,
    u16 streak, u16 kills, u64 replay id, u32 time, u16 0, u16 0}.
14630 cs_alien_self_fight_replay, 14632 cs_alien_fight_replay: u64 replay id.  -> 14631 / 14633: a
    fight record.
14635 cs_alien_leave: no fields, no answer.
14637 cs_alien_view_other: u32 role id.  -> 14638: two line-up summaries {u32 role id, string name,
    u16 level, u64 power, u16 n {u16 quality, u16 level, u16 type id}, u32 companion id,
    u32 companion level}: the player's, then the other's.
14639 cs_alien_view_other_dtl: u32 role id.  -> 10443 (the line-up comparison's details): u32 role
    id, string name, u16 0, u64 0, u16 1 general {u64 id, u16 type, u16 quality, u16 level,
    u32 attack, u64 HP, u64 power, u64 experience}, u16 0 items, u16 0 placements, u16 0, u16 0,
    u16 0 lieutenants.
14640 cs_alien_buy_times: u8 count.  -> 14641: u8 0 and u8 times left, 1 gold short.
14642 cs_alien_active: no fields.  -> 14643: u8 war state.

POST /dev/worldwar/phase?to=sign|war sets the phase of every player online (a new registration
phase clears the registration). POST /dev/worldwar/push?what=times|fighters|record|state pushes to
every player online 14629 (u8 times left), 14634 (the opponents), 14636 (a new own record, no
fields) or 14643 (u8 war state).
"""
import time

from . import arena
from .role import role_state
from ..log import log
from ..registry import on, route
from ..wire import Writer

SERVER_ID = 7
FIRST_RANK = 20
MOST_TIMES = 10
PRICE = 20
RESET_GOLD = 50
RECOVERY_SECONDS = 600
STAKES = (1000, 5000, 10000)
NAMES = ["孙权", "周瑜", "陆逊", "吕蒙", "甘宁", "太史慈"]
WAR_STATE = 1
FIGHT_NO_TIMES = 6  # "30000241": no challenge times left


def _holder(session):
    return session.player if session.player is not None else session.values


def state(session):
    holder = _holder(session)
    if "worldwar" not in holder:
        holder["worldwar"] = {"phase": "sign", "registered": 0, "left": 5, "recovery": 0, "rank": FIRST_RANK,
                              "combo": 0, "staked": 0, "side": 0, "odd": 300000, "even": 100000,
                              "next_replay": 7001, "self_records": [], "war_records": []}
    return holder["worldwar"]


def _save(session):
    if session.player is not None:
        session.save_player()


def _uid(session):
    return int(role_state(session)["uid"]) if session.player is not None else 10001


def _other(rank):
    """Another player at that rank (his role id is 600000 + rank)."""
    return {"role": 600000 + rank, "name": NAMES[rank % len(NAMES)], "rank": rank, "power": 200000 // rank + 8000,
            "level": min(99, 30 + 60 // rank)}


def _own(session, st):
    role = role_state(session) if session.player is not None else {"name": "主公", "level": 1}
    return {"role": _uid(session), "name": role["name"], "rank": st["rank"], "power": 9000,
            "level": int(role["level"])}


def _fighter(w, f, layout, extra=0):
    w.u32(f["role"]).u64(f["power"]).u8(1).u8(0).u16(f["level"]).string(f["name"]).u32(f["rank"]).u16(SERVER_ID)
    if layout == "A":
        w.u8(100).u32(0).u16(extra)
    elif layout == "B":
        w.u16(extra)
    else:
        w.u16(extra).u8(0)
    return w


def _opponents(session, st, w):
    """The player and the three ranks above him (those below 1 left out)."""
    others = [_other(r) for r in range(st["rank"] - 1, st["rank"] - 4, -1) if r >= 1]
    w.u16(1 + len(others))
    _fighter(w, _own(session, st), "A", st["combo"])
    for f in others:
        _fighter(w, f, "A")
    return w


@on(14601, "cs_alien_info")
def alien_info(session, reader):
    st = state(session)
    now = int(time.time())
    if st["phase"] != "war":
        session.reply(14603, Writer().u8(0).u16(1).u8(st["registered"]).u32(now + 3600))
        return
    w = Writer().u8(WAR_STATE).u32(now + 7200).u8(1).u8(st["registered"]).u8(st["left"])
    _opponents(session, st, w)
    session.reply(14602, w.u32(st["recovery"]).u16(RESET_GOLD).u8(MOST_TIMES).u8(PRICE).u16(8))


def _ranks(session, number, layout, ranks, extra):
    w = Writer().u16(len(ranks))
    for rank in ranks:
        _fighter(w, _other(rank), layout, extra(rank))
    session.reply(number, w)


@on(14604, "cs_alien_first_five")
def alien_first_five(session, reader):
    reader.u16()
    _ranks(session, 14605, "A", range(1, 6), lambda rank: 0)


@on(14607, "cs_alien_kill_num_rank")
def alien_kill_rank(session, reader):
    reader.u8(), reader.u8()
    _ranks(session, 14608, "B", range(1, 6), lambda rank: 30 - rank * 4)


@on(14610, "cs_alien_kill_continuous_rank")
def alien_streak_rank(session, reader):
    reader.u8(), reader.u8()
    _ranks(session, 14611, "C", range(1, 4), lambda rank: 12 - rank * 3)


@on(14613, "cs_alien_guess_info")
def alien_guess_info(session, reader):
    st = state(session)
    w = Writer().u32(st["staked"]).u8(st["side"]).u32(st["odd"]).u32(st["even"]).u16(len(STAKES))
    for stake in STAKES:
        w.u32(stake)
    session.reply(14614, w)


@on(14615, "cs_alien_guess")
def alien_guess(session, reader):
    stake, side = reader.u32(), reader.u8()
    st = state(session)
    role = role_state(session) if session.player is not None else None
    if st["staked"]:
        result = 1
    elif role is None or role["coin"] < stake:
        result = 2
    else:
        role["coin"] -= stake
        st["staked"], st["side"] = stake, side
        st["even" if side else "odd"] += stake
        result = 0
        _save(session)
    log("worldwar: a stake of %d on side %d: %d", stake, side, result)
    session.reply(14616, Writer().u8(result))


@on(14617, "cs_alien_reset")
def alien_reset(session, reader):
    st = state(session)
    now = int(time.time())
    result = 1 if st["recovery"] > now else 0
    if result == 0:
        st["recovery"] = now + RECOVERY_SECONDS
        _save(session)
    w = Writer().u8(result).u32(st["recovery"])
    session.reply(14618, _opponents(session, st, w))


def _replay_id(st):
    replay = st["next_replay"]
    st["next_replay"] += 1
    return replay


@on(14619, "cs_alien_fight")
def alien_fight(session, reader):
    role_id, rank = reader.u32(), reader.u16()
    st = state(session)
    if st["left"] == 0:
        session.reply(14620, Writer().u8(FIGHT_NO_TIMES))
        return
    st["left"] -= 1
    won_rank = rank if 0 < rank < st["rank"] else st["rank"]
    opponent = _other(rank if rank else st["rank"])
    now = int(time.time())
    replay = _replay_id(st)
    st["rank"] = won_rank
    st["combo"] += 1
    st["self_records"].insert(0, {"atk": 1, "won": 1, "name": opponent["name"], "rank": won_rank,
                                  "replay": replay, "time": now})
    st["war_records"].insert(0, {"type": 1, "attacker": _own(session, st)["name"], "defender": opponent["name"],
                                 "combo": st["combo"], "kills": 1, "replay": replay, "time": now})
    del st["self_records"][50:], st["war_records"][50:]
    _save(session)
    log("worldwar: fight against %d at rank %d, rank now %d", role_id, rank, won_rank)
    w = Writer().u8(0).u16(1).raw(arena.fight_body(session)).u16(won_rank).u32(1000)
    _opponents(session, st, w)
    session.reply(14620, w.u16(st["combo"]).u16(0))


@on(14621, "cs_alien_sign")
def alien_sign(session, reader):
    st = state(session)
    result = 1 if st["registered"] else 0
    st["registered"] = 1
    _save(session)
    session.reply(14622, Writer().u8(result))


@on(14623, "cs_alien_self_record")
def alien_self_record(session, reader):
    reader.u8(), reader.u8()
    records = state(session)["self_records"]
    w = Writer().u16(len(records))
    for r in records:
        w.u8(r["atk"]).u8(r["won"]).string(r["name"]).u16(r["rank"]).u64(r["replay"]).u32(r["time"])
    session.reply(14624, w)


@on(14625, "cs_alien_record")
def alien_record(session, reader):
    reader.u8(), reader.u8()
    records = state(session)["war_records"]
    w = Writer().u16(len(records))
    for r in records:
        w.u8(r["type"]).string(r["attacker"]).string(r["defender"]).u16(r["combo"]).u16(r["kills"])
        w.u64(r["replay"]).u32(r["time"]).u16(0).u16(0)
    session.reply(14626, w)


@on(14630, "cs_alien_self_fight_replay")
def alien_self_replay(session, reader):
    log("worldwar: own replay %d", reader.u64())
    session.reply(14631, arena.fight_body(session))


@on(14632, "cs_alien_fight_replay")
def alien_replay(session, reader):
    log("worldwar: war replay %d", reader.u64())
    session.reply(14633, arena.fight_body(session))


@on(14635, "cs_alien_leave")
def alien_leave(session, reader):
    log("worldwar: left")


def _summary(w, f):
    w.u32(f["role"]).string(f["name"]).u16(f["level"]).u64(f["power"]).u16(1).u16(3).u16(f["level"]).u16(201)
    return w.u32(0).u32(0)


@on(14637, "cs_alien_view_other")
def alien_view_other(session, reader):
    role_id = reader.u32()
    st = state(session)
    own = _own(session, st)
    other = own if role_id == own["role"] else _other(role_id - 600000 if role_id > 600000 else 1)
    session.reply(14638, _summary(_summary(Writer(), own), other))


@on(14639, "cs_alien_view_other_dtl")
def alien_view_other_dtl(session, reader):
    role_id = reader.u32()
    st = state(session)
    own = _own(session, st)
    f = own if role_id == own["role"] else _other(role_id - 600000 if role_id > 600000 else 1)
    w = Writer().u32(f["role"]).string(f["name"]).u16(0).u64(0).u16(1)
    w.u64(f["role"] * 10 + 1).u16(201).u16(3).u16(f["level"]).u32(500).u64(5000).u64(f["power"]).u64(0)
    session.reply(10443, w.u16(0).u16(0).u16(0).u16(0).u16(0))


@on(14640, "cs_alien_buy_times")
def alien_buy_times(session, reader):
    count = reader.u8()
    st = state(session)
    role = role_state(session) if session.player is not None else None
    cost = count * PRICE
    if role is None or role["gold"] + role["gold_bonus"] < cost:
        session.reply(14641, Writer().u8(1))
        return
    from_bonus = min(role["gold_bonus"], cost)
    role["gold_bonus"] -= from_bonus
    role["gold"] -= cost - from_bonus
    st["left"] = min(255, st["left"] + count)
    _save(session)
    session.reply(14641, Writer().u8(0).u8(st["left"]))


@on(14642, "cs_alien_active")
def alien_active(session, reader):
    session.reply(14643, Writer().u8(WAR_STATE if state(session)["phase"] == "war" else 0))


def _text(status, body):
    return status, {"Content-Type": "text/plain"}, body


@route("POST", "/dev/worldwar/phase")
def set_phase(request):
    phase = request.query.get("to", "")
    if phase not in ("sign", "war"):
        return _text(400, "to is sign or war")
    for s in list(request.server.game.sessions):
        st = state(s)
        st["phase"] = phase
        if phase == "sign":
            st["registered"] = 0
        _save(s)
    return _text(200, "phase " + phase)


PUSHES = {"times": 14629, "fighters": 14634, "record": 14636, "state": 14643}


@route("POST", "/dev/worldwar/push")
def push(request):
    what = request.query.get("what", "")
    if what not in PUSHES:
        return _text(400, "what is one of " + ", ".join(sorted(PUSHES)))
    for s in list(request.server.game.sessions):
        st = state(s)
        if what == "times":
            body = Writer().u8(st["left"])
        elif what == "fighters":
            body = _opponents(s, st, Writer())
        elif what == "record":
            body = Writer()
        else:
            body = Writer().u8(WAR_STATE if st["phase"] == "war" else 0)
        s.push(PUSHES[what], body)
    return _text(200, "pushed %d" % PUSHES[what])
