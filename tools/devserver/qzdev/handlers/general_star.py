"""The star track of the generals: opening it and taking steps, answered from the player's state.

A star record: u32 OpenID (1000 + step; 1201 once the track is complete), u32 coin 0, u32 reputation,
u16 item 21152, u16 count, u8 active 1, u8 position 0, fourteen u16 bonuses, u32 attack, u32 HP. The
track has as many steps as "xml/ger_star_costinfo.xml" has rows; step k costs row k. Nothing is
charged.

13801 cs_gerstar_info: u64 uid.            -> 13802: u8 opened (0 or 1), u16 n (0 or 1), the current step.
13806 cs_gerstar_openone: u8 mode, u64 uid. -> 13807: u8 result (1 ok, 2 not owned); 1: u8 1, u16 1,
    the first step. The track is open from then on.
13810 cs_gerstar_active: u8 mode, u64 uid.  -> 13811: u8 result (1 ok, 2 not owned or not open);
    1: u16 1, the current step.
13808 cs_gerstar_refresh_once: u8 mode, u64 uid, u32 OpenID. -> 13809: u8 result (1 ok, 2 not owned
    or not open, 3 not the current step, 4 the track is complete); 1: the next step.
"""
import threading

from . import general
from ..registry import on
from ..wire import Writer

ITEM_STONE = 21152
COMPLETE = 1201
_costs = None
_lock = threading.Lock()


def costs():
    """(item count, reputation) per step, read once."""
    global _costs
    with _lock:
        if _costs is None:
            _costs = [(int(r.get("itemnum", 0)), int(r.get("repu", 0)))
                      for r in general._read("ger_star_costinfo.xml").iter("attri")]
        return _costs


def _tracks(session):
    return general.state(session).setdefault("stars", {})


def _record(w, step):
    table = costs()
    if step > len(table):
        w.u32(COMPLETE).u32(0).u32(0).u16(ITEM_STONE).u16(0).u8(1).u8(0)
    else:
        num, repu = table[step - 1]
        w.u32(1000 + step).u32(0).u32(repu).u16(ITEM_STONE).u16(num).u8(1).u8(0)
    for i in range(14):
        w.u16(10 * (step - 1) if i in (0, 8) else 0)
    return w.u32(100 * (step - 1)).u32(500 * (step - 1))


def _owned(session, uid):
    return any(g["uid"] == uid for g in general.state(session)["generals"])


def _save(session):
    if session.player is not None:
        session.save_player()


@on(13801, "cs_gerstar_info")
def gerstar_info(session, reader):
    uid = reader.u64()
    step = _tracks(session).get(str(uid))
    w = Writer().u8(1 if step else 0)
    if step:
        _record(w.u16(1), step)
    else:
        w.u16(0)
    session.reply(13802, w)


@on(13806, "cs_gerstar_openone")
def gerstar_openone(session, reader):
    reader.u8()
    uid = reader.u64()
    if not _owned(session, uid):
        session.reply(13807, Writer().u8(2))
        return
    tracks = _tracks(session)
    tracks.setdefault(str(uid), 1)
    _save(session)
    session.reply(13807, _record(Writer().u8(1).u8(1).u16(1), tracks[str(uid)]))


@on(13810, "cs_gerstar_active")
def gerstar_active(session, reader):
    reader.u8()
    uid = reader.u64()
    step = _tracks(session).get(str(uid))
    if not step or not _owned(session, uid):
        session.reply(13811, Writer().u8(2))
        return
    session.reply(13811, _record(Writer().u8(1).u16(1), step))


@on(13808, "cs_gerstar_refresh_once")
def gerstar_refresh_once(session, reader):
    reader.u8()
    uid, open_id = reader.u64(), reader.u32()
    tracks = _tracks(session)
    step = tracks.get(str(uid))
    if not step or not _owned(session, uid):
        result = 2
    elif step > len(costs()):
        result = 4
    elif open_id != 1000 + step:
        result = 3
    else:
        result = 1
    if result != 1:
        session.reply(13809, Writer().u8(result))
        return
    tracks[str(uid)] = step + 1
    _save(session)
    session.reply(13809, _record(Writer().u8(1), step + 1))
