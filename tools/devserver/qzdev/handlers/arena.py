"""The PvP ladder and the arena's state: a ladder around the player, ladder fights played from the
line-up, the first-eight reports and their replays, and the arena's info. The player's ladder rank
lives in the player's state (or the connection's, before a login), so a won fight keeps its rank.

10801 cs_pvp_get_list: no fields.  -> 10802: u16 my rank, u16 n, n entries {u32 role id, u8 male,
    u8 level, u8 reborn * 10 + title, string name, u64 fight power, u16 rank, string guild}: the
    first three ranks and the rank just above the player's (the one the player may challenge).
10804 cs_pvp_fight: u32 role id, u16 rank (65535: a beat-back).  -> 10805: u8 1, u16 1, a normal
    fight record (the player's line-up against three generals, every action written after the one
    it follows in play, so the wire holds them in reverse), u16 new rank: the rank fought for when it
    is above the player's, else the player's.
10806 cs_pvp_get_first_eight_replays: no fields.  -> 10807: u16 n, n reports {string first name,
    string second name, u16 value A, u16 value B, u64 replay id, u32 time}.
10809 cs_pvp_eight_replay: u64 replay id.  -> 10810: u8 1 and the fight record, or u8 2 for an id
    that is not a report.
20105 cs_arena_info: no fields.  -> 20106: u32 start (an hour ago), u32 end (a day ahead), u16 rank,
    u8 fights left (arena_fights keeps them), u8 maximum fights, u32 next recovery time, u64 score, u64 arena general id (the
    first line-up general), u16 n, n {u64 general id, u64 HP, u64 attack} of the line-up.
"""
import time

from . import general, team
from ..log import log
from ..registry import on
from ..wire import Writer

FIRST_RANK = 16
TOP = 3
BEAT_BACK = 65535
NAMES = ["吕布", "关羽", "张飞", "赵云", "马超", "黄忠", "许褚", "典韦", "夏侯惇", "甘宁", "太史慈", "周泰"]
REPORTS = [(9001, "吕布", "关羽", 1), (9002, "张飞", "马超", 2)]
ENEMY_TYPES = (201, 202, 203)
ATTACK, HIT = 2, 20
DEATH = 0x10


def _holder(session):
    return session.player if session.player is not None else session.values


def ladder(session):
    """The player's ladder state: his rank."""
    holder = _holder(session)
    if "ladder" not in holder:
        holder["ladder"] = {"rank": FIRST_RANK}
    return holder["ladder"]


def _save(session):
    if session.player is not None:
        session.save_player()


def _entry(w, rank):
    """A ladder entry of another player at that rank (his role id is 500000 + rank)."""
    name = NAMES[(rank - 1) % len(NAMES)]
    w.u32(500000 + rank).u8(rank % 2).u8(min(99, 20 + 100 // rank)).u8(rank % 10).string(name)
    w.u64(100000 // rank + 5000).u16(rank).string("" if rank % 3 else "洛阳")


def _ladder_ranks(mine):
    ranks = list(range(1, TOP + 1))
    if mine - 1 > TOP:
        ranks.append(mine - 1)
    return [r for r in ranks if r != mine]


@on(10801, "cs_pvp_get_list")
def pvp_get_list(session, reader):
    mine = ladder(session)["rank"]
    ranks = _ladder_ranks(mine)
    w = Writer().u16(mine).u16(len(ranks))
    for r in ranks:
        _entry(w, r)
    log("arena: ladder around rank %d: %s", mine, ranks)
    session.reply(10802, w)


def _lineup(session):
    """The player's line-up generals: (position, uid, type, HP, attack)."""
    gens = {g["uid"]: g for g in general.state(session)["generals"]}
    out = []
    for pos, uid in sorted(team.state(session)["positions"].items(), key=lambda kv: int(kv[0])):
        g = gens.get(uid)
        if g:
            out.append((int(pos), uid, g["type"], max(g["hp"], 1000), max(g["attack"], 100)))
    return out


def fight_body(session, won=True):
    """A normal fight record: the line-up against three generals; each own general strikes one
    down (or, lost, each enemy strikes one own general down). Written last action first."""
    own = _lineup(session)
    enemies = [(-(k + 1), 200000 + k, t, 800, 100) for k, t in enumerate(ENEMY_TYPES)]
    fighters = own + enemies
    w = Writer().u16(len(fighters))
    for pos, uid, type_id, hp, _ in fighters:
        w.u64(uid).u16(type_id).u8(pos & 0xFF).u64(hp).u64(hp).u32(0).u8(10)
    strikers, struck = (own, enemies) if won else (enemies, own)
    played = []
    for k, target in enumerate(struck):
        actor = strikers[k % len(strikers)] if strikers else None
        if actor is None:
            break
        played.append((actor[0], ATTACK, [target[0]], 25, 0, 0, 1))
        played.append((target[0], HIT, [], 0, -target[3], DEATH, 0))
    w.u16(len(played))
    for actor, action, targets, sp, hp, state, extra in reversed(played):
        w.u8(actor & 0xFF).u8(action).u16(len(targets))
        for t in targets:
            w.u8(t & 0xFF)
        w.u8(sp & 0xFF).u64(hp & 0xFFFFFFFFFFFFFFFF).u8(state).u8(extra)
    return w.u8(1 if won else 0).u32(0).u32(0).bytes()


@on(10804, "cs_pvp_fight")
def pvp_fight(session, reader):
    role_id = reader.u32()
    rank = reader.u16()
    st = ladder(session)
    new_rank = rank if rank != BEAT_BACK and rank < st["rank"] else st["rank"]
    log("arena: ladder fight against %d at rank %d, rank %d -> %d", role_id, rank, st["rank"], new_rank)
    st["rank"] = new_rank
    _save(session)
    session.reply(10805, Writer().u8(1).u16(1).raw(fight_body(session)).u16(new_rank))


@on(10806, "cs_pvp_get_first_eight_replays")
def pvp_first_eight(session, reader):
    now = int(time.time())
    w = Writer().u16(len(REPORTS))
    for replay_id, first, second, value in REPORTS:
        w.string(first).string(second).u16(value).u16(0).u64(replay_id).u32(now - 3600 * value)
    session.reply(10807, w)


@on(10809, "cs_pvp_eight_replay")
def pvp_eight_replay(session, reader):
    replay_id = reader.u64()
    if replay_id not in [r[0] for r in REPORTS]:
        session.reply(10810, Writer().u8(2))
        return
    session.reply(10810, Writer().u8(1).raw(fight_body(session)))


@on(20105, "cs_arena_info")
def arena_info(session, reader):
    now = int(time.time())
    own = _lineup(session)
    fights = _holder(session).get("arena", {})
    w = Writer().u32(now - 3600).u32(now + 86400).u16(ladder(session)["rank"]).u8(fights.get("left", 5)).u8(10)
    w.u32(now + 600).u64(fights.get("score", 100)).u64(own[0][1] if own else 0).u16(len(own))
    for _, uid, _, hp, attack in own:
        w.u64(uid).u64(hp).u64(attack)
    session.reply(20106, w)
