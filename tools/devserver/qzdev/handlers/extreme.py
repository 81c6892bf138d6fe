"""The extreme challenge (module 168): the player's score and boxes, matching (answered at once
with a fight), the ranking, recent fights and their replays, opening, quick-opening and unlocking
boxes. The state lives in the player's state (or the connection's, before a login).

16801 cs_extreme_info: no fields.  -> 16802: u8 0 (open), u16 score, u8 division, u16 n boxes
    {u16 box id, u8 0, u8 position, u32 unlock end (0 locked), u32 unlock duration}, u8 free boxes,
    u32 free-box time, u8 star box drawable, u8 stars, u32 star-box time, u8 stars needed, u32 end
    time (a day ahead). A new player holds box 1 locked, 2 unlocking and 3 ready.
16806 cs_extreme_match  -> 16807 u8 0, then the push 16824: string attacker (the player), string
    defender, u64 replay id, a normal fight record, u16 new score (+20 won). The fight is kept.
16808 cs_extreme_matchCancel -> 16809 u8 0.
16810 cs_extreme_rank -> 16811: u8 0, u16 n rows {u16 rank, u32 role id, u16 server, string name,
    string family, u64 power, u8 head, u16 score, u8 division, u16 level}, the own row.
16813 cs_extreme_replay -> 16814: u8 0, u16 n {u64 id, string attacker, u16 rank, u16 server,
    string defender, u16 rank, u16 server, u8 winner}, newest first.
16816 cs_extreme_replayView: u64 id -> 16817 u8 0 and the fight record; u8 1 for an unknown id.
16818 cs_extreme_boxOpen: u8 kind, u8 position -> 16819 u8 0 and a reward block; a win box must be
    ready (else u8 2) and is then removed (push 16830 u8 position).
16820 cs_extreme_forceNeed: u8 position -> 16821 u8 0, u32 gold price (u8 2 without an unlocking box).
16822 cs_extreme_boxForce: u8 position -> 16823 u8 0 and a reward block, then 16830.
16826 cs_extreme_boxWin_unLock: u8 position -> 16827 u8 0, u32 unlock end; u8 2 for a box that is
    not locked or while another unlocks.

Reward block: u32 coins, u32 role experience, u32 general experience, u32 gold, u32 reputation,
u16 items {u16 type id, u8 level, u8 rank, u16 count}, u16 generals {u16, u16, u16 type id}.
"""
import time

from . import arena
from ..log import log
from ..registry import on
from ..wire import Writer

UNLOCK = 7200
WIN_GAIN = 20
PRICE = 50
OPPONENT = "吕布"
RANKING = [(1, 500001, "曹操", "洛阳", 1800), (2, 500002, "刘备", "", 1500), (3, 500003, "孙权", "江东", 900)]


def state(session):
    holder = arena._holder(session)
    if "extreme" not in holder:
        now = int(time.time())
        holder["extreme"] = {"score": 150, "next_replay": 1, "replays": [],
                             "boxes": [[24501, 1, 0], [24502, 2, now + 3600], [24503, 3, now - 10]]}
    return holder["extreme"]


def _save(session):
    if session.player is not None:
        session.save_player()


def _name(session):
    holder = arena._holder(session)
    return holder.get("role", {}).get("name", "") or "玩家"


def _reward(w):
    return w.u32(1000).u32(0).u32(0).u32(20).u32(0).u16(1).u16(11001).u8(0).u8(0).u16(2).u16(0)


def _box_at(st, pos):
    for box in st["boxes"]:
        if box[1] == pos:
            return box
    return None


@on(16801, "cs_extreme_info")
def extreme_info(session, reader):
    st = state(session)
    now = int(time.time())
    w = Writer().u8(0).u16(st["score"]).u8(2).u16(len(st["boxes"]))
    for box_id, pos, end in st["boxes"]:
        w.u16(box_id).u8(0).u8(pos).u32(end).u32(UNLOCK)
    w.u8(1).u32(now + 600).u8(1).u8(3).u32(now + 1800).u8(5).u32(now + 86400)
    session.reply(16802, w)


@on(16806, "cs_extreme_match")
def extreme_match(session, reader):
    st = state(session)
    session.reply(16807, Writer().u8(0))
    replay_id = st["next_replay"]
    st["next_replay"] += 1
    st["score"] = min(st["score"] + WIN_GAIN, 0xFFFF)
    me = _name(session)
    st["replays"].insert(0, [replay_id, me, OPPONENT])
    del st["replays"][10:]
    _save(session)
    log("extreme: matched fight %d, score %d", replay_id, st["score"])
    session.reply(16824, Writer().string(me).string(OPPONENT).u64(replay_id).raw(arena.fight_body(session))
                  .u16(st["score"]))


@on(16808, "cs_extreme_matchCancel")
def extreme_cancel(session, reader):
    session.reply(16809, Writer().u8(0))


def _rank_row(w, rank, role_id, name, family, score):
    w.u16(rank).u32(role_id).u16(1).string(name).string(family).u64(50000).u8(1).u16(score).u8(3).u16(40)


@on(16810, "cs_extreme_rank")
def extreme_rank(session, reader):
    st = state(session)
    w = Writer().u8(0).u16(len(RANKING))
    for row in RANKING:
        _rank_row(w, *row)
    _rank_row(w, 99, 0, _name(session), "", st["score"])
    session.reply(16811, w)


@on(16813, "cs_extreme_replay")
def extreme_replay(session, reader):
    st = state(session)
    w = Writer().u8(0).u16(len(st["replays"]))
    for replay_id, attacker, defender in st["replays"]:
        w.u64(replay_id).string(attacker).u16(99).u16(1).string(defender).u16(5).u16(1).u8(0)
    session.reply(16814, w)


@on(16816, "cs_extreme_replayView")
def extreme_replay_view(session, reader):
    replay_id = reader.u64()
    if not any(r[0] == replay_id for r in state(session)["replays"]):
        session.reply(16817, Writer().u8(1))
        return
    session.reply(16817, Writer().u8(0).raw(arena.fight_body(session)))


def _remove(session, st, pos):
    st["boxes"] = [b for b in st["boxes"] if b[1] != pos]
    _save(session)
    session.reply(16830, Writer().u8(pos))


@on(16818, "cs_extreme_boxOpen")
def extreme_box_open(session, reader):
    kind, pos = reader.u8(), reader.u8()
    st = state(session)
    if kind == 1:
        box = _box_at(st, pos)
        if box is None or box[2] == 0 or box[2] > int(time.time()):
            session.reply(16819, Writer().u8(2))
            return
        session.reply(16819, _reward(Writer().u8(0)))
        _remove(session, st, pos)
        return
    session.reply(16819, _reward(Writer().u8(0)))


@on(16820, "cs_extreme_forceNeed")
def extreme_force_need(session, reader):
    box = _box_at(state(session), reader.u8())
    if box is None or box[2] <= int(time.time()):
        session.reply(16821, Writer().u8(2))
        return
    session.reply(16821, Writer().u8(0).u32(PRICE))


@on(16822, "cs_extreme_boxForce")
def extreme_box_force(session, reader):
    pos = reader.u8()
    st = state(session)
    if _box_at(st, pos) is None:
        session.reply(16823, Writer().u8(2))
        return
    session.reply(16823, _reward(Writer().u8(0)))
    _remove(session, st, pos)


@on(16826, "cs_extreme_boxWin_unLock")
def extreme_unlock(session, reader):
    pos = reader.u8()
    st = state(session)
    now = int(time.time())
    box = _box_at(st, pos)
    busy = any(b[2] > now for b in st["boxes"])
    if box is None or box[2] != 0 or busy:
        session.reply(16827, Writer().u8(2))
        return
    box[2] = now + UNLOCK
    _save(session)
    session.reply(16827, Writer().u8(0).u32(box[2]))
