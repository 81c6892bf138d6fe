"""The kingdom war (module 163): the stage and the sign-up, a round on a six-city map with a boss
camp, the player's city and its queues, a fight record with the player's fight and its replay,
ranks, notices and the kingdom's chat. The war lives in the player's state; dev routes change the
stage (pushing 16320) and the state of the round (pushing 16319).

16301 cs_alliance_info: no fields. -> 16302: u8 1, u8 stage, u32 stage end, u8 signed up.
16303 cs_alliance_enter_signUpField. -> 16304: u8 1, u32 most sign-ups, u32 sign-ups.
16305 cs_alliance_signUp. -> 16306: u8 1 (2 when already signed), u32 sign-ups.
16307 cs_alliance_enter_battleField. -> 16308: u8 1, u8 kingdom, u32 points, u32 own city, u16 n x
    (u32 city, u8 owner, u8 explored), u8 state, u32 state end, u32 march total, u32 march elapsed,
    u8 dead, u32 reborn time, u16 reborn price, u16 round, u16 group, u16 n x (u32 camp, u32 boss
    type, u64 hp, u64 max hp, u32 score, u8 level, u32 reborn time), u32 own target.
16311 cs_alliance_horse_info. -> 16312: u8 1, u16 n x (u32 from, u32 to, u8 kingdom).
16313 cs_alliance_enter_camp: u32 city. -> 16314: u8 1, u32 city, u16 n x (u32 target, u16 n x
    (string name, u64 power, u16 general type, u32 role id, u8 quality)), u32 0, u8 teleports
    used, u8 teleports allowed; u8 2 for a city not on the map.
16317 cs_alliance_embattle: u32 from, u32 to. -> 16318: u8 1, u32 target (the own city to defend it;
    u8 2 when not the own city or a neighbour).
16321 cs_alliance_fight_record. -> 16322: u8 1, u16 1 battle (u8 defending kingdom, u8 attacking
    kingdom, u16 n fights, u8 winner), u32 points before, u32 after, u32 kingdom gain, u8 dead,
    u16 round, u32 camp; the player's fight (defender, won) carries replay id 1630001.
16326 cs_alliance_view_replay: u64 id. -> 16327: u8 1 and a normal fight record.
16328 cs_alliance_gold_reborn. -> 16329: u8 1.
16330 cs_alliance_battle_progress. -> 16331: the three kingdoms' standings, two generals.
16334 cs_alliance_balance. -> 16335: the standings.
16336 cs_alliance_personal_rank. -> 16337: own row, then the rows (u16 rank, string name, u32
    points, empty reward block).
16339 cs_alliance_fight_camp. -> 16340: u8 1, u16 n x u32 city in battle.
16341 cs_alliance_msg_new. -> 16342: u16 1 notice (u8 type 2, u16 notice id 1, u16 0 parameters).
16344 cs_alliance_mass: u8 type, u32 city. -> 16345: u8 1, u32 cool-down end (a minute on).
16346 cs_alliance_member_local. -> 16347: u8 1, u16 n x (string name, u32 city, u32 points, u16
    rank, u32 role id).
16349 cs_alliance_tp_info. -> 16350: u16 price, u16 n x (u32 city, u8 used, u8 allowed).
16352 cs_alliance_tp: u32 city. -> 16353: u8 1, u32 new own city, u32 cool-down end.
16355 cs_alliance_talk_enter: u8 channel, u16 group, u8 kingdom. -> 16356: u8 1.
16359 cs_alliance_talk_exit. -> 16360.
16361 cs_alliance_talk_send: u8 channel, string text, u16 group, u8 kingdom. -> 16362: u8 1, and
    the line comes back as push 16363: u8 channel, u16 1 x (u32 time, string name, string text,
    u32 id, u8 kingdom).
16364 cs_alliance_talk_get_more. -> 16365: u8 1.

  POST /dev/qzwar/stage?stage=N    sets the stage (1-6; 1 starts a new war: not signed up, round 1,
                                   the own city 2, no target) and pushes 16320 (u8 stage, u32 end).
  POST /dev/qzwar/state?state=N    sets the round's state (1 or 2, a new round on 1) and pushes
                                   16319 (u8 state, u32 end).
"""
import time

from . import arena
from .role import empty_reward_block, role_state
from ..log import log
from ..registry import on, route
from ..wire import Writer

KINGDOM = 1
GROUP = 7
REPLAY_ID = 1630001
# city, owner kingdom, explored, neighbours; 4 is the boss camp (shipped xml/qzwar_city.xml).
CITIES = [(1, 1, 1, (2,)), (2, 1, 1, (1, 3, 4, 5)), (3, 2, 0, (2, 4, 6)), (4, 0, 0, (2, 3)),
          (5, 2, 1, (2,)), (6, 3, 1, (3,))]
BOSS = (4, 1, 150000, 200000, 300, 10)  # camp, type, hp, max hp, score, level
STANDINGS = [(1, 40, 3, 900, 1, 3), (2, 35, 2, 700, 2, 2), (3, 30, 1, 500, 3, 1)]


def state(session):
    if session.player is None:
        session.player = {}
    st = session.player.setdefault("qzwar", {})
    for key, value in (("stage", 1), ("signed", 0), ("signups", 120), ("state", 1), ("local", 2), ("target", 0),
                       ("round", 1), ("dead", 0), ("talk_id", 0), ("tp_cd", 0), ("mass_cd", 0)):
        st.setdefault(key, value)
    return st


def _now():
    return int(time.time())


def _save(session):
    if session.player is not None:
        session.save_player()


def _neighbours(city):
    return next((c[3] for c in CITIES if c[0] == city), None)


@on(16301, "cs_alliance_info")
def info(session, reader):
    st = state(session)
    session.reply(16302, Writer().u8(1).u8(st["stage"]).u32(_now() + 3600).u8(st["signed"]))


@on(16303, "cs_alliance_enter_signUpField")
def sign_up_field(session, reader):
    session.reply(16304, Writer().u8(1).u32(500).u32(state(session)["signups"]))


@on(16305, "cs_alliance_signUp")
def sign_up(session, reader):
    st = state(session)
    result = 2 if st["signed"] else 1
    if not st["signed"]:
        st["signed"] = 1
        st["signups"] += 1
        _save(session)
    session.reply(16306, Writer().u8(result).u32(st["signups"]))


@on(16307, "cs_alliance_enter_battleField")
def battle_field(session, reader):
    st = state(session)
    w = Writer().u8(1).u8(KINGDOM).u32(100 * st["round"]).u32(st["local"]).u16(len(CITIES))
    for city, owner, explored, _ in CITIES:
        w.u32(city).u8(owner).u8(explored)
    marching = st["state"] == 2
    w.u8(st["state"]).u32(_now() + 60).u32(30 if marching else 0).u32(10 if marching else 0)
    w.u8(st["dead"]).u32(0).u16(20).u16(st["round"]).u16(GROUP)
    camp, kind, hp, max_hp, score, level = BOSS
    w.u16(1).u32(camp).u32(kind).u64(hp).u64(max_hp).u32(score).u8(level).u32(0)
    w.u32(st["target"])
    session.reply(16308, w)


@on(16311, "cs_alliance_horse_info")
def horses(session, reader):
    st = state(session)
    moves = [(st["local"], st["target"], KINGDOM)] if st["target"] else []
    moves.append((5, 3, 2))
    w = Writer().u8(1).u16(len(moves))
    for a, b, kingdom in moves:
        w.u32(a).u32(b).u8(kingdom)
    session.reply(16312, w)


@on(16313, "cs_alliance_enter_camp")
def enter_camp(session, reader):
    city = reader.u32()
    st = state(session)
    around = _neighbours(city)
    if around is None:
        session.reply(16314, Writer().u8(2))
        return
    role = role_state(session)
    w = Writer().u8(1).u32(city).u16(1 + len(around))
    defends = city == st["local"] and st["target"] == city
    w.u32(city).u16(2 if defends else 1).string("守将").u64(300000).u16(1001).u32(9001).u8(2)
    if defends:
        w.string(role["name"]).u64(500000).u16(1001).u32(role["uid"]).u8(1)
    for target in around:
        mine = city == st["local"] and target == st["target"]
        w.u32(target).u16(1 if mine else 0)
        if mine:
            w.string(role["name"]).u64(500000).u16(1001).u32(role["uid"]).u8(1)
    w.u32(0).u8(0).u8(3)
    session.reply(16314, w)


@on(16317, "cs_alliance_embattle")
def embattle(session, reader):
    origin, target = reader.u32(), reader.u32()
    st = state(session)
    if origin != st["local"] or (target != origin and target not in (_neighbours(origin) or ())):
        session.reply(16318, Writer().u8(2))
        return
    st["target"] = target
    _save(session)
    log("qzwar: march from %d to %d", origin, target)
    session.reply(16318, Writer().u8(1).u32(target))


def _fighter(w, role_id, name, power):
    return w.u32(role_id).u16(1001).string(name).u8(2).u64(power)


@on(16321, "cs_alliance_fight_record")
def fight_record(session, reader):
    st = state(session)
    role = role_state(session)
    w = Writer().u8(1).u16(1).u8(KINGDOM).u8(2).u16(2)
    w.u8(1)
    _fighter(w, role["uid"], role["name"], 500000)
    _fighter(w, 20001, "张飞", 400000).u64(REPLAY_ID)
    w.u8(2)
    _fighter(w, 9001, "守将", 300000)
    _fighter(w, 20002, "赵云", 450000).u64(0)
    w.u8(KINGDOM)
    w.u32(100).u32(130).u32(50).u8(st["dead"]).u16(max(st["round"] - 1, 0)).u32(st["local"])
    session.reply(16322, w)


@on(16326, "cs_alliance_view_replay")
def view_replay(session, reader):
    replay = reader.u64()
    log("qzwar: replay %d", replay)
    session.reply(16327, Writer().u8(1).raw(arena.fight_body(session)))


@on(16328, "cs_alliance_gold_reborn")
def gold_reborn(session, reader):
    state(session)["dead"] = 0
    _save(session)
    session.reply(16329, Writer().u8(1))


def _standings(w):
    w.u16(len(STANDINGS))
    for alliance, members, explored, points, rank, held in STANDINGS:
        w.u8(alliance).u8(members).u8(explored).u32(points).u8(rank)
        empty_reward_block(w).u8(held)
    return w


@on(16330, "cs_alliance_battle_progress")
def battle_progress(session, reader):
    w = _standings(Writer()).u16(2)
    w.u16(1001).u64(0).u64(5000).u8(2).u16(1002).u64(2500).u64(5000).u8(1)
    session.reply(16331, w)


@on(16334, "cs_alliance_balance")
def balance(session, reader):
    session.reply(16335, _standings(Writer()) if state(session)["stage"] == 4 else Writer().u16(0))


def _rank(w, rank, name, points):
    return empty_reward_block(w.u16(rank).string(name).u32(points))


@on(16336, "cs_alliance_personal_rank")
def personal_rank(session, reader):
    role = role_state(session)
    w = _rank(Writer(), 2, role["name"], 130).u16(2)
    _rank(w, 1, "曹操", 300)
    _rank(w, 2, role["name"], 130)
    session.reply(16337, w)


@on(16339, "cs_alliance_fight_camp")
def fight_camp(session, reader):
    session.reply(16340, Writer().u8(1).u16(1).u32(3))


@on(16341, "cs_alliance_msg_new")
def msg_new(session, reader):
    session.reply(16342, Writer().u16(1).u8(2).u16(1).u16(0))


@on(16344, "cs_alliance_mass")
def mass(session, reader):
    kind, city = reader.u8(), reader.u32()
    st = state(session)
    st["mass_cd"] = _now() + 60
    _save(session)
    log("qzwar: mass %d at %d", kind, city)
    session.reply(16345, Writer().u8(1).u32(st["mass_cd"]))


@on(16346, "cs_alliance_member_local")
def member_local(session, reader):
    st = state(session)
    role = role_state(session)
    members = [("曹操", 1, 300, 1, 9001), (role["name"], st["local"], 130, 2, role["uid"])]
    w = Writer().u8(1).u16(len(members))
    for name, city, points, rank, role_id in members:
        w.string(name).u32(city).u32(points).u16(rank).u32(role_id)
    session.reply(16347, w)


@on(16349, "cs_alliance_tp_info")
def tp_info(session, reader):
    own = [c[0] for c in CITIES if c[1] == KINGDOM]
    w = Writer().u16(10).u16(len(own))
    for city in own:
        w.u32(city).u8(0).u8(3)
    session.reply(16350, w)


@on(16352, "cs_alliance_tp")
def teleport(session, reader):
    city = reader.u32()
    st = state(session)
    if not any(c[0] == city and c[1] == KINGDOM for c in CITIES):
        session.reply(16353, Writer().u8(2))
        return
    st["local"], st["target"], st["tp_cd"] = city, 0, _now() + 60
    _save(session)
    session.reply(16353, Writer().u8(1).u32(city).u32(st["tp_cd"]))


@on(16355, "cs_alliance_talk_enter")
def talk_enter(session, reader):
    session.reply(16356, Writer().u8(1))


@on(16359, "cs_alliance_talk_exit")
def talk_exit(session, reader):
    session.reply(16360, Writer())


@on(16361, "cs_alliance_talk_send")
def talk_send(session, reader):
    channel = reader.u8()
    text = reader.string()
    st = state(session)
    st["talk_id"] += 1
    _save(session)
    role = role_state(session)
    session.reply(16362, Writer().u8(1))
    session.reply(16363, Writer().u8(channel).u16(1).u32(_now()).string(role["name"]).string(text)
                  .u32(st["talk_id"]).u8(KINGDOM))


@on(16364, "cs_alliance_talk_get_more")
def talk_get_more(session, reader):
    session.reply(16365, Writer().u8(1))


def _text(status, body):
    return status, {"Content-Type": "text/plain"}, body


def _int(query, key, low, high):
    try:
        value = int(query.get(key, ""))
    except ValueError:
        return None
    return value if low <= value <= high else None


@route("POST", "/dev/qzwar/stage")
def set_stage(request):
    stage = _int(request.query, "stage", 1, 6)
    if stage is None:
        return _text(400, "stage is 1 to 6")
    for s in list(request.server.game.sessions):
        st = state(s)
        if stage == 1:
            st.update(signed=0, round=1, local=2, target=0, dead=0, state=1)
        st["stage"] = stage
        s.save_player()
        s.push(16320, Writer().u8(stage).u32(_now() + 3600))
    return _text(200, "pushed 16320")


@route("POST", "/dev/qzwar/state")
def set_state(request):
    value = _int(request.query, "state", 1, 2)
    if value is None:
        return _text(400, "state is 1 or 2")
    for s in list(request.server.game.sessions):
        st = state(s)
        st["state"] = value
        if value == 1:
            st["round"] += 1
        s.save_player()
        s.push(16319, Writer().u8(value).u32(_now() + 60))
    return _text(200, "pushed 16319")
