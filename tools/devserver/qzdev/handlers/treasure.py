"""The treasure scramble (module 109): the compose states at login, starting a composition, rob
targets for a treasure, a rob fight that wins the piece at stake, and a one-key series of raids.
The compose states live in the player's state (or the connection's, before a login).

Compose info list: u16 n {u8 compose id, u8 state (0 idle, 1 running), u32 end (server seconds)}.
Target: u32 role id, u8 sex, u16 level, string name, u8 rebirth x 10 + title, u64 fight power,
    u32 0, u16 piece item id, string guild name.

10901 cs_plunder_info -> 10902: u32 protection end 0, the compose info list of every recipe.
10907 cs_plunder_begin: u8 compose id -> 10908: u8 1 and the list with that recipe running for
    COMPOSE seconds; u8 2 for an unknown recipe.
10920 cs_plunder_get_target_by_compose: u16 compose id -> 10921: u8 1, u16 2 targets holding the
    recipe's first piece; u8 3 (no target) for an unknown recipe.
10915 cs_plunder_fight: u32 role id, u16 piece -> 10916: u32 0, u8 1, u16 1, a won fight record,
    u16 the piece (won).
10923 cs_plunder_raids: u16 compose id -> 10924: u8 2 (chances used up), u16 3 raids: the recipe's
    first piece won, a lost raid (0x8000), a won raid without piece; u8 3 for an unknown recipe.
"""
import time

from . import arena
from ..registry import on
from ..wire import Writer

# Compose id -> its five pieces, as in resources/xml/item/compose.xml.
RECIPES = {1: [4101, 4102, 4103, 4104, 4105], 2: [4111, 4112, 4113, 4114, 4115],
           3: [4121, 4122, 4123, 4124, 4125]}
COMPOSE = 3600
TARGETS = [(800001, "许褚", 42), (800002, "典韦", 44)]
LOST = 0x8000


def state(session):
    holder = arena._holder(session)
    if "treasure" not in holder:
        holder["treasure"] = {str(c): [0, 0] for c in RECIPES}
    return holder["treasure"]


def _compose_list(session):
    st = state(session)
    w = Writer().u16(len(RECIPES))
    for c in sorted(RECIPES):
        s, end = st[str(c)]
        w.u8(c).u8(s).u32(end)
    return w


@on(10901, "cs_plunder_info")
def info(session, reader):
    session.reply(10902, Writer().u32(0).raw(_compose_list(session).bytes()))


@on(10907, "cs_plunder_begin")
def begin(session, reader):
    compose = reader.u8()
    if compose not in RECIPES:
        session.reply(10908, Writer().u8(2))
        return
    state(session)[str(compose)] = [1, int(time.time()) + COMPOSE]
    if session.player is not None:
        session.save_player()
    session.reply(10908, Writer().u8(1).raw(_compose_list(session).bytes()))


@on(10920, "cs_plunder_get_target_by_compose")
def targets(session, reader):
    compose = reader.u16()
    if compose not in RECIPES:
        session.reply(10921, Writer().u8(3))
        return
    w = Writer().u8(1).u16(len(TARGETS))
    for role_id, name, level in TARGETS:
        w.u32(role_id).u8(1).u16(level).string(name).u8(1).u64(150000).u32(0).u16(RECIPES[compose][0]).string("魏")
    session.reply(10921, w)


@on(10915, "cs_plunder_fight")
def fight(session, reader):
    reader.u32()
    piece = reader.u16()
    w = Writer().u32(0).u8(1).u16(1).raw(arena.fight_body(session)).u16(piece)
    session.reply(10916, w)


@on(10923, "cs_plunder_raids")
def raids(session, reader):
    compose = reader.u16()
    if compose not in RECIPES:
        session.reply(10924, Writer().u8(3))
        return
    session.reply(10924, Writer().u8(2).u16(3).u16(RECIPES[compose][0]).u16(LOST).u16(0))
