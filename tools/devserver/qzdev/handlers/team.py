"""The line-up's first requests and the lord's talent state, with a small line-up made from the
player's sample generals (qzdev/handlers/general.py).

10411 cs_ger_pos_list: no fields.          -> 10412: u16 n; n entries of u64 general uid, u8 position
    1-9, u16 m, m u64 item uids (no items yet: the sample has no item store).
10407 cs_ger_standup: u8 position, u64 uid. -> 10408: u8 result (1 ok, 2 not owned), u8 position, u64 uid.
10409 cs_ger_move_pos: u8 from, u8 to.      -> 10410: u8 result (1 ok), u8 from, u8 to.
10450 cs_ger_lieu_pos_list: no fields.     -> 10451: as 10412 with lieutenant slots 1-6.
10452 cs_ger_lieu_standup: u8 slot 1-6, u64 uid. -> 10453: u8 result (1 ok, 2 not owned or the slot
    is not open), u8 slot, u64 uid; the general leaves any other lieutenant slot.
10461 cs_ger_lieu_move_pos: u8 a, u8 b (slots 1-6). -> 10462: u8 result (1 ok, 2 a slot not open or
    out of range), u8 a, u8 b; the two slots exchange their generals.
10459 cs_ger_lieu_info_list: no fields.    -> 10460: u16 n attribute entries (u8 slot, u16 special,
    u8 lock, u16 attack, u8 lock, u16 HP, u8 lock), u16 0 pending results.
10469 cs_ger_lieu_tie_info: no fields.     -> 10470: u16 n, n u8 open slots.
10472 cs_ger_lieu_refresh_freetimes.       -> 10473: u16 free refreshes.
15301 cs_reinforcements_pos_info.          -> 15302: u8 result 0, u16 3 entries of u8 position 7-9,
    u8 lock, u32 skill id, u8 skill lock, u64 general uid, u64 item uid.
15401 cs_talent_info: no fields.           -> 15402: u32 chosen talent code (0 none), u16 n, n u32 codes.

The first three sample generals stand on positions 1-3 and the fourth is lieutenant 1 (the slot
is open); the assistant positions are closed and empty.
"""
from . import general
from ..registry import on
from ..wire import Writer

FREE_REFRESHES = 3


def _new_state(session):
    uids = [g["uid"] for g in general.state(session)["generals"]]
    return {"positions": {str(p + 1): uid for p, uid in enumerate(uids[:3])},
            "lieutenants": {"1": uids[3]} if len(uids) > 3 else {},
            "open": [1],
            "talents": {"chosen": 0, "codes": []}}


def state(session):
    """The player's line-up, made from the sample generals on first use."""
    holder = session.player if session.player is not None else session.values
    if "team" not in holder:
        holder["team"] = _new_state(session)
    return holder["team"]


def _save(session):
    if session.player is not None:
        session.save_player()


save = _save


def placed_uids(session):
    """The generals on the line-up or a lieutenant slot."""
    team = state(session)
    return set(team["positions"].values()) | set(team["lieutenants"].values())


def _placements(places):
    w = Writer().u16(len(places))
    for slot, uid in sorted(places.items(), key=lambda kv: int(kv[0])):
        w.u64(uid).u8(int(slot)).u16(0)
    return w


def _exchange(places, a, b):
    """Slots a and b swap what they hold (either may be empty)."""
    ua, ub = places.pop(str(a), None), places.pop(str(b), None)
    if ua is not None:
        places[str(b)] = ua
    if ub is not None:
        places[str(a)] = ub


@on(10411, "cs_ger_pos_list")
def ger_pos_list(session, reader):
    session.reply(10412, _placements(state(session)["positions"]))


@on(10407, "cs_ger_standup")
def ger_standup(session, reader):
    pos, uid = reader.u8(), reader.u64()
    owned = {g["uid"] for g in general.state(session)["generals"]}
    if uid not in owned or not 1 <= pos <= 9:
        session.reply(10408, Writer().u8(2))
        return
    places = state(session)["positions"]
    for k in [k for k, v in places.items() if v == uid]:
        del places[k]
    places[str(pos)] = uid
    _save(session)
    session.reply(10408, Writer().u8(1).u8(pos).u64(uid))


@on(10409, "cs_ger_move_pos")
def ger_move_pos(session, reader):
    a, b = reader.u8(), reader.u8()
    if not (1 <= a <= 9 and 1 <= b <= 9):
        session.reply(10410, Writer().u8(2))
        return
    _exchange(state(session)["positions"], a, b)
    _save(session)
    session.reply(10410, Writer().u8(1).u8(a).u8(b))


@on(10450, "cs_ger_lieu_pos_list")
def ger_lieu_pos_list(session, reader):
    session.reply(10451, _placements(state(session)["lieutenants"]))


@on(10452, "cs_ger_lieu_standup")
def ger_lieu_standup(session, reader):
    slot, uid = reader.u8(), reader.u64()
    owned = {g["uid"] for g in general.state(session)["generals"]}
    team = state(session)
    if uid not in owned or slot not in team["open"]:
        session.reply(10453, Writer().u8(2))
        return
    places = team["lieutenants"]
    for k in [k for k, v in places.items() if v == uid]:
        del places[k]
    places[str(slot)] = uid
    _save(session)
    session.reply(10453, Writer().u8(1).u8(slot).u64(uid))


@on(10461, "cs_ger_lieu_move_pos")
def ger_lieu_move_pos(session, reader):
    a, b = reader.u8(), reader.u8()
    team = state(session)
    if a == b or a not in team["open"] or b not in team["open"]:
        session.reply(10462, Writer().u8(2))
        return
    _exchange(team["lieutenants"], a, b)
    _save(session)
    session.reply(10462, Writer().u8(1).u8(a).u8(b))


@on(10459, "cs_ger_lieu_info_list")
def ger_lieu_info_list(session, reader):
    from . import assistants  # the boxes' state is kept there
    session.reply(10460, assistants.lieutenant_info(session))


@on(10469, "cs_ger_lieu_tie_info")
def ger_lieu_tie_info(session, reader):
    opened = state(session)["open"]
    w = Writer().u16(len(opened))
    for slot in opened:
        w.u8(slot)
    session.reply(10470, w)


@on(10472, "cs_ger_lieu_refresh_freetimes")
def ger_lieu_refresh_freetimes(session, reader):
    session.reply(10473, Writer().u16(FREE_REFRESHES))


@on(15301, "cs_reinforcements_pos_info")
def reinforcements_pos_info(session, reader):
    from . import assistants  # the assistant positions' state is kept there
    session.reply(15302, assistants.assistant_list(session, Writer().u8(0)))


@on(15401, "cs_talent_info")
def talent_info(session, reader):
    talents = state(session)["talents"]
    w = Writer().u32(talents["chosen"]).u16(len(talents["codes"]))
    for code in talents["codes"]:
        w.u32(code)
    session.reply(15402, w)
