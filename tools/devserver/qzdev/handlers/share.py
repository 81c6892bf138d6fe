"""Sharing and rebirth: the microblog binding reward, the share reward and the rebirth request.

Integers are big-endian. The role is the one of role.py (session.player["role"]).

11810 request: no fields.       -> 11811: u8 result (1 bound; the reward goes by mail).
11812 request: u16 share kind   -> 11813: u8 result (1 rewarded, 2 already shared, 3 nothing to
                                   share); when 1: u16 count of reward blocks, then the blocks
                                   (5 x u32 amounts: coin, role experience, general experience,
                                   gold, reputation; u16 item count, items of u16 type id, u8
                                   level, u8 rank, u16 count; u16 general count, generals of u16
                                   quality, u16 level, u16 type id).
16601 request: no fields.       -> 16602: u8 result (1 reborn, 3 at the last rebirth); when 1:
                                   u8 the new rebirth count.
"""
from ..registry import on
from ..wire import Writer
from .role import role_state

SHARE_REWARD = {"coin": 1000, "gold": 20, "items": [(11001, 1, 0, 2)]}
MAX_REBIRTHS = 5


def _save(session):
    if session.player is not None:
        session.save_player()


def reward_block(w, coin=0, role_exp=0, ger_exp=0, gold=0, reputation=0, items=(), gers=()):
    w.u32(coin).u32(role_exp).u32(ger_exp).u32(gold).u32(reputation)
    w.u16(len(items))
    for type_id, level, rank, count in items:
        w.u16(type_id).u8(level).u8(rank).u16(count)
    w.u16(len(gers))
    for quality, level, type_id in gers:
        w.u16(quality).u16(level).u16(type_id)
    return w


@on(11810, "invite_bind_weibo")
def invite_bind_weibo(session, reader):
    role_state(session)["weibo_bound"] = 1
    _save(session)
    session.reply(11811, Writer().u8(1))


@on(11812, "share_reward")
def share_reward(session, reader):
    kind = reader.u16()
    shared = role_state(session).setdefault("shared_kinds", [])
    if kind == 0:
        session.reply(11813, Writer().u8(3))
        return
    if kind in shared:
        session.reply(11813, Writer().u8(2))
        return
    shared.append(kind)
    _save(session)
    w = Writer().u8(1).u16(1)
    reward_block(w, coin=SHARE_REWARD["coin"], gold=SHARE_REWARD["gold"], items=SHARE_REWARD["items"])
    session.reply(11813, w)


@on(16601, "reincarnation_bang")
def reincarnation_bang(session, reader):
    role = role_state(session)
    if role["reborn"] >= MAX_REBIRTHS:
        session.reply(16602, Writer().u8(3))
        return
    role["reborn"] += 1
    _save(session)
    session.reply(16602, Writer().u8(1).u8(role["reborn"]))
