"""The unrivaled mode's first answers (block 157xx), kept in the player's state (or the
connection's, before a login): the schedule, the line-up states and the draw states, as the PvE
menu's entry asks them.

15703 schedule: none.         -> 15704: u32 progress id (the first dungeon, 1), u32 availability
                                 (1: open today).
15705 general list: none.     -> 15706: u16 line-up states 0, u16 blocked generals 0, u16 blocked
                                 kinds 0, u64 line-up power 0.
15716 draw state: none.       -> 15717: u16 entries {u32 dungeon id, u8 drawn}: none before a draw.
"""
from ..registry import on
from ..wire import Writer

FIRST_DUNGEON = 1


def state(session):
    holder = session.player if session.player is not None else session.values
    return holder.setdefault("unrivaled", {"progress": FIRST_DUNGEON, "available": 1, "drawn": []})


@on(15703, "cs_through_schedule")
def schedule(session, reader):
    st = state(session)
    session.reply(15704, Writer().u32(st["progress"]).u32(st["available"]))


@on(15705, "cs_through_ger_list")
def ger_list(session, reader):
    session.reply(15706, Writer().u16(0).u16(0).u16(0).u64(0))


@on(15716, "cs_through_draw_state")
def draw_state(session, reader):
    drawn = state(session)["drawn"]
    w = Writer().u16(len(drawn))
    for dungeon in drawn:
        w.u32(dungeon).u8(1)
    session.reply(15717, w)
