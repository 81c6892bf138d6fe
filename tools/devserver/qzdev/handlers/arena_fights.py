"""The arena's fights (module 201): a duel of the chosen general against an opponent, with a dice
throw, hits and the win; the score and the fights it changes; the ranking; the reports of the
player's fights and their replays. The arena's state lives in the player's state.

20101 cs_arena_request: u64 general id.  -> 20102: u8 0, an arena fight record (every action
    written after the one it follows in play, so the wire holds them in reverse), u64 score gained,
    u16 new rank, a reward block (coins), u16 opponent level, string opponent name; then the pushes
    20117 {u8 fights left, u8 maximum, u32 next recovery time} and 20116 {u64 score}. The fight is
    kept as the newest report. Without fights left: 20102 u8 2.
20108 cs_arena_rank_info: no fields.  -> 20109: the own row and u16 n rows, each {u16 rank, string
    name, u16 level, u64 wins, a reward block}.
20111 cs_arena_replay: no fields.  -> 20112: u16 n, n reports {u64 replay id, string name, u8 kind,
    u64 value, u16 first, u16 second, u32 time}, newest first.
20114 cs_arena_view_replay: u64 replay id.  -> 20115: u8 0, the report's fight record, u16 opponent
    level, string opponent name; u8 1 for an id that is not a report.
"""
import time

from . import arena, role
from ..log import log
from ..registry import on
from ..wire import Writer

MAX_FIGHTS = 10
FIRST_FIGHTS = 5
GAIN = 20
REWARD_COINS = 500
OPPONENT = (200001, 201, "吕布", 30)
DICE, ATTACK, HURT, WIN = 228, 220, 221, 239
DEATH = 0x10
REPORTS_KEPT = 10
RANKING = [(1, "曹操", 60, 120), (2, "刘备", 58, 96), (3, "孙权", 55, 80)]


def state(session):
    """The player's arena state: score, fights left, the next replay id and the reports."""
    holder = arena._holder(session)
    if "arena" not in holder:
        holder["arena"] = {"score": 100, "left": FIRST_FIGHTS, "next_replay": 1, "reports": []}
    return holder["arena"]


def _reward(w, coins):
    w.u32(coins).u32(0).u32(0).u32(0).u32(0).u16(0).u16(0)


def _general(session, uid):
    """(uid, type, HP) of the player's general, or the first line-up general."""
    own = arena._lineup(session)
    for _, g_uid, type_id, hp, _ in own:
        if g_uid == uid:
            return g_uid, type_id, hp
    if own:
        return own[0][1], own[0][2], own[0][3]
    return uid, 1001, 1000


def fight_record(general, opponent_hp=2400):
    """The duel: the general (1) throws the dice, both strike, the opponent (-1) falls, 239."""
    uid, type_id, hp = general
    w = Writer().u16(2)
    w.u64(uid).u16(type_id).u8(1).u64(hp).u64(hp).u32(0).u8(10)
    w.u64(OPPONENT[0]).u16(OPPONENT[1]).u8(0xFF).u64(opponent_hp).u64(opponent_hp).u32(0).u8(10)
    first, rest = opponent_hp // 2, opponent_hp - opponent_hp // 2
    played = [
        (1, 1, 1, DICE, [-1], 0, 0, 0, [5, 10, 3, 2]),
        (1, 1, 1, ATTACK, [-1], 30, 0, 0, []),
        (1, 2, -1, HURT, [], 10, -first, 0, []),
        (2, 1, -1, ATTACK, [1], 30, 0, 0, []),
        (2, 2, 1, HURT, [], 10, -(hp // 5), 0, []),
        (3, 1, 1, ATTACK, [-1], 30, 0, 0, []),
        (3, 2, -1, HURT, [], 0, -rest, DEATH, []),
        (3, 1, 1, WIN, [], 0, 0, 0, []),
    ]
    w.u16(len(played))
    for turn, act_type, actor, action, targets, sp, hp_change, flags, dice in reversed(played):
        w.u8(turn).u8(act_type).u8(actor & 0xFF).u8(action).u16(len(targets))
        for t in targets:
            w.u8(t & 0xFF)
        w.u8(sp & 0xFF).u64(hp_change & 0xFFFFFFFFFFFFFFFF).u8(flags).u16(len(dice))
        for d in dice:
            w.u8(d)
    return w.u8(1).bytes()


@on(20101, "cs_arena_request")
def arena_request(session, reader):
    uid = reader.u64()
    st = state(session)
    if st["left"] <= 0:
        session.reply(20102, Writer().u8(2))
        return
    general = _general(session, uid)
    now = int(time.time())
    ladder = arena.ladder(session)
    st["left"] -= 1
    st["score"] += GAIN
    replay_id = st["next_replay"]
    st["next_replay"] += 1
    st["reports"].insert(0, {"id": replay_id, "uid": general[0], "kind": 2, "value": GAIN, "time": now})
    del st["reports"][REPORTS_KEPT:]
    arena._save(session)
    log("arena: fight of general %d, report %d, %d fights left", general[0], replay_id, st["left"])
    w = Writer().u8(0).raw(fight_record(general)).u64(GAIN).u16(ladder["rank"])
    _reward(w, REWARD_COINS)
    session.reply(20102, w.u16(OPPONENT[3]).string(OPPONENT[2]))
    session.push(20117, Writer().u8(st["left"]).u8(MAX_FIGHTS).u32(now + 600))
    session.push(20116, Writer().u64(st["score"]))


@on(20108, "cs_arena_rank_info")
def arena_rank_info(session, reader):
    w = Writer()
    me = role.role_state(session)
    w.u16(arena.ladder(session)["rank"]).string(me["name"]).u16(me["level"]).u64(1)
    _reward(w, 100)
    w.u16(len(RANKING))
    for rank, name, level, wins in RANKING:
        w.u16(rank).string(name).u16(level).u64(wins)
        _reward(w, 1000 // rank)
    session.reply(20109, w)


@on(20111, "cs_arena_replay")
def arena_replay(session, reader):
    reports = state(session)["reports"]
    w = Writer().u16(len(reports))
    for r in reports:
        w.u64(r["id"]).string(OPPONENT[2]).u8(r["kind"]).u64(r["value"]).u16(18).u16(12).u32(r["time"])
    session.reply(20112, w)


@on(20114, "cs_arena_view_replay")
def arena_view_replay(session, reader):
    replay_id = reader.u64()
    report = next((r for r in state(session)["reports"] if r["id"] == replay_id), None)
    if report is None:
        session.reply(20115, Writer().u8(1))
        return
    record = fight_record(_general(session, report["uid"]))
    session.reply(20115, Writer().u8(0).raw(record).u16(OPPONENT[3]).string(OPPONENT[2]))
