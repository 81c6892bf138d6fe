"""The three-versus-three event (module 158): the event open with both squads of three, the
ranking, the player's and the famous reports, a series of three fights the own squad wins, paid or
free refreshes of either squad, swapping two own positions, replaying a report and the closed
view's first three. The state lives in the player's state (or the connection's, before a login).

Member: u32 role id, string name, u16 level, u64 fight power, u8 title, u8 position, u8 sex.
Ranking entry: u32 role id, string name, u64 fight power, u32 score, u8 title, u32 rank, u8 sex,
    u16 level.

15801 cs_teampvp_info -> 15802: u8 1, u32 seconds to the end (an hour), u8 own refresh free, u8
    enemy refresh free, u16 refresh cost, u32 rank, u32 score, u16 n own members, u16 m enemy
    members, u16 fight energy.
15803 cs_teampvp_rankinfo -> 15804: u16 n ranking entries.
15805 cs_teampvp_myreplay: u8 type -> 15806: type 1: u8 1, u16 n {u64 id, u16 a own names, u16 b
    enemy names, u16 coin, u16 exp, u16 score, u8 result, u32 time, u32 old rank, u32 new rank},
    newest first; type 2: u8 2, u16 0, u16 n {u64 id, string owner, u8 kind, string star, u32 time}.
15807 cs_teampvp_fight -> 15808: u8 1, u16 3 fight records (all won), the own squad, a new enemy
    squad, u16 coin, u16 exp, u16 score gain, u32 new rank, u16 1 reward block. The series is kept
    as a report; the score grows and the rank rises by one (not above 1).
15809 cs_teampvp_refresh: u8 side -> 15810: u8 side, the side's new squad, u8 count; the side's
    free refresh is used up.
15811 cs_teampvp_changepos: u8 from, u8 to -> 15812: u8 1 and the own squad with the two positions
    swapped; u8 2 for positions outside 1 to 3.
15817 cs_view_replay: u64 id -> 15818: u8 1, u64 id, u16 3 fight records, the report's own side and
    the other side; u8 2 for an unknown id.
15819 cs_teampvp_is_open -> 15820: u8 1.
15821 cs_teampvp_close -> 15822: u8 1, u16 3 ranking entries, u32 score, u32 rank, u32 seconds to
    the opening (an hour).

Reward block: u32 coins, u32 role experience, u32 general experience, u32 gold, u32 reputation,
u16 items, u16 generals (none here).
"""
import time

from . import arena
from ..log import log
from ..registry import on
from ..wire import Writer

END = 3600
COST = 20
ENERGY = 5
GAIN = 30
OWN = ["玩家", "张辽", "徐晃"]
ENEMIES = [["吕布", "高顺", "陈宫"], ["袁绍", "颜良", "文丑"], ["董卓", "华雄", "李傕"]]
TOP = [(600001, "曹操", 2400), (600002, "刘备", 2100), (600003, "孙权", 1900)]
FAMOUS = [(7001, "曹操", 1, "典韦"), (7002, "刘备", 2, "关羽")]


def state(session):
    holder = arena._holder(session)
    if "tvt" not in holder:
        holder["tvt"] = {"score": 1000, "rank": 50, "free": [1, 1], "enemy": 0,
                         "own": [[700001 + i, name, i + 1] for i, name in enumerate(OWN)],
                         "next_replay": 1, "replays": []}
    return holder["tvt"]


def _save(session):
    if session.player is not None:
        session.save_player()


def _squad(w, members):
    w.u16(len(members))
    for role_id, name, pos in members:
        w.u32(role_id).string(name).u16(40).u64(120000).u8(1).u8(pos).u8(1)
    return w


def _enemy(st):
    return [[710001 + 10 * st["enemy"] + i, name, i + 1] for i, name in enumerate(ENEMIES[st["enemy"] % len(ENEMIES)])]


def _rank_entry(w, role_id, name, score, rank):
    w.u32(role_id).string(name).u64(300000).u32(score).u8(1).u32(rank).u8(1).u16(50)


@on(15801, "cs_teampvp_info")
def info(session, reader):
    st = state(session)
    w = Writer().u8(1).u32(END).u8(st["free"][0]).u8(st["free"][1]).u16(COST).u32(st["rank"]).u32(st["score"])
    _squad(w, st["own"])
    _squad(w, _enemy(st))
    session.reply(15802, w.u16(ENERGY))


@on(15803, "cs_teampvp_rankinfo")
def rank_info(session, reader):
    w = Writer().u16(len(TOP))
    for rank, (role_id, name, score) in enumerate(TOP, 1):
        _rank_entry(w, role_id, name, score, rank)
    session.reply(15804, w)


@on(15805, "cs_teampvp_myreplay")
def my_replay(session, reader):
    kind = reader.u8()
    st = state(session)
    if kind != 1:
        w = Writer().u8(2).u16(0).u16(len(FAMOUS))
        for replay_id, owner, k, star in FAMOUS:
            w.u64(replay_id).string(owner).u8(k).string(star).u32(int(time.time()) - 600)
        session.reply(15806, w)
        return
    w = Writer().u8(1).u16(len(st["replays"]))
    for replay_id, enemy, when, old, new in st["replays"]:
        w.u64(replay_id).u16(len(OWN))
        for name in OWN:
            w.string(name)
        w.u16(len(enemy))
        for name in enemy:
            w.string(name)
        w.u16(100).u16(50).u16(GAIN).u8(1).u32(when).u32(old).u32(new)
    session.reply(15806, w)


def _fights(session, w):
    w.u16(3)
    for _ in range(3):
        w.raw(arena.fight_body(session))
    return w


@on(15807, "cs_teampvp_fight")
def fight(session, reader):
    st = state(session)
    enemy = [name for _, name, _ in _enemy(st)]
    old = st["rank"]
    st["rank"] = max(1, old - 1)
    st["score"] += GAIN
    st["enemy"] += 1
    replay_id = st["next_replay"]
    st["next_replay"] += 1
    st["replays"].insert(0, [replay_id, enemy, int(time.time()), old, st["rank"]])
    del st["replays"][10:]
    _save(session)
    log("tvt: series %d won, score %d, rank %d", replay_id, st["score"], st["rank"])
    w = _fights(session, Writer().u8(1))
    _squad(w, st["own"])
    _squad(w, _enemy(st))
    w.u16(100).u16(50).u16(GAIN).u32(st["rank"]).u16(1)
    w.u32(100).u32(0).u32(0).u32(0).u32(0).u16(0).u16(0)
    session.reply(15808, w)


@on(15809, "cs_teampvp_refresh")
def refresh(session, reader):
    side = reader.u8()
    st = state(session)
    if side not in (1, 2):
        session.reply(15810, Writer().u8(6).u8(0))
        return
    st["free"][side - 1] = 0
    if side == 2:
        st["enemy"] += 1
    _save(session)
    w = Writer().u8(side)
    _squad(w, st["own"] if side == 1 else _enemy(st))
    session.reply(15810, w.u8(1))


@on(15811, "cs_teampvp_changepos")
def change_pos(session, reader):
    a, b = reader.u8(), reader.u8()
    st = state(session)
    if a not in (1, 2, 3) or b not in (1, 2, 3):
        session.reply(15812, Writer().u8(2))
        return
    for member in st["own"]:
        if member[2] == a:
            member[2] = b
        elif member[2] == b:
            member[2] = a
    _save(session)
    session.reply(15812, _squad(Writer().u8(1), st["own"]))


@on(15817, "cs_view_replay")
def view_replay(session, reader):
    replay_id = reader.u64()
    st = state(session)
    found = [r for r in st["replays"] if r[0] == replay_id]
    if not found:
        session.reply(15818, Writer().u8(2))
        return
    w = _fights(session, Writer().u8(1).u64(replay_id))
    _squad(w, st["own"])
    _squad(w, [[720001 + i, name, i + 1] for i, name in enumerate(found[0][1])])
    session.reply(15818, w)


@on(15819, "cs_teampvp_is_open")
def is_open(session, reader):
    session.reply(15820, Writer().u8(1))


@on(15821, "cs_teampvp_close")
def close(session, reader):
    st = state(session)
    w = Writer().u8(1).u16(len(TOP))
    for rank, (role_id, name, score) in enumerate(TOP, 1):
        _rank_entry(w, role_id, name, score, rank)
    session.reply(15822, w.u32(st["score"]).u32(st["rank"]).u32(END))
