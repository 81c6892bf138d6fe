"""The lieutenants' attribute boxes and the assistant positions, on the line-up state of
qzdev/handlers/team.py.

10456 cs_ger_lieu_untie: u8 slot 1-6.       -> 10457: u8 result (1 ok, 2 already open, 3 out of
    range); on 1 u16 1 attribute entry of the slot (its boxes), the slot opened and empty.
10463 cs_ger_lieu_lock_clo: u8 slot 1-6, u8 attribute 1-3. -> 10464: u8 result (1 ok, 2 slot not
    open, 3 attribute out of range, 4 two already locked).
10465 cs_ger_lieu_unlock_clo: as 10463.     -> 10466: u8 result (1 ok, 2 slot not open, 3 attribute
    out of range).
10467 cs_ger_lieu_refresh_clo: u8 kind (1 single, 2 batch), u8 slot. -> 10468: u8 kind, u8 result
    (1 ok, 2 slot not open, 4 unknown kind); on 1 u16 n sets of u8 slot, u16 special, u8 lock,
    u16 attack, u8 lock, u16 HP, u8 lock (kind 1: one set, written to the slot; kind 2: five
    candidates, kept until taken or given up). Unlocked boxes take the next ids of a fixed cycle.
10474 cs_ger_select_refresh_info: u8 candidate 0-4. -> 10475: u8 result (0 ok, 1 no candidates,
    2 out of range); on 0 the set, written to its slot.
10476 cs_ger_giveup_refresh_info: no fields. -> 10477: u8 result 0; the candidates are dropped.
15304 cs_reinforcements_active_pos: u8 position 7-9. -> 15305: u8 position, u8 result (0 ok, 1
    already open, 2 out of range), on 0 the assistant list.
15306 cs_reinforcements_refresh_skill: u16 n, n u8 positions 7-9. -> 15307: u8 result (0 ok, 1 no
    position, 2 a position not open), on 0 the assistant list; each named position gets the next
    skill id.
Assistant list (also 15302): u16 3 entries of u8 position 7-9, u8 opened, u32 skill id, u8 skill
lock, u64 general uid, u64 item uid.
"""
from . import team
from ..registry import on
from ..wire import Writer

BOX_CYCLE = {1: (101, 102, 103), 2: (201, 202, 203, 204), 3: (301, 302, 303, 304)}
SKILL_CYCLE = (11, 12, 13, 14)
CANDIDATES = 5


def _boxes(session, slot):
    """[special, lock, attack, lock, HP, lock] of a lieutenant slot, made on first use."""
    boxes = team.state(session).setdefault("boxes", {})
    return boxes.setdefault(str(slot), [BOX_CYCLE[1][0], 0, BOX_CYCLE[2][0], 0, BOX_CYCLE[3][0], 0])


def _assistants(session):
    return team.state(session).setdefault(
        "assistants", {str(p): {"open": 0, "skill": 0, "lock": 0} for p in (7, 8, 9)})


def _next(cycle, current):
    return cycle[(cycle.index(current) + 1) % len(cycle)] if current in cycle else cycle[0]


def _rolled(boxes, step):
    out = list(boxes)
    for k in (1, 2, 3):
        if out[2 * k - 1] != 1:
            value = out[2 * k - 2]
            for _ in range(step):
                value = _next(BOX_CYCLE[k], value)
            out[2 * k - 2] = value
    return out


def _write_set(w, slot, boxes):
    w.u8(slot)
    for k in range(3):
        w.u16(boxes[2 * k]).u8(boxes[2 * k + 1])


def lieutenant_info(session):
    """10460: the open slots' boxes, then the waiting candidates."""
    state = team.state(session)
    w = Writer().u16(len(state["open"]))
    for slot in state["open"]:
        _write_set(w, slot, _boxes(session, slot))
    candidates = state.get("candidates") or []
    w.u16(len(candidates))
    for c in candidates:
        _write_set(w, c[0], c[1:])
    return w


def assistant_list(session, w):
    places = team.state(session)["positions"]
    w.u16(3)
    for p in (7, 8, 9):
        a = _assistants(session)[str(p)]
        w.u8(p).u8(a["open"]).u32(a["skill"]).u8(a["lock"]).u64(places.get(str(p), 0)).u64(0)
    return w


@on(10456, "cs_ger_lieu_untie")
def ger_lieu_untie(session, reader):
    slot = reader.u8()
    state = team.state(session)
    if not 1 <= slot <= 6:
        session.reply(10457, Writer().u8(3))
        return
    if slot in state["open"]:
        session.reply(10457, Writer().u8(2))
        return
    state["open"].append(slot)
    state["lieutenants"].pop(str(slot), None)
    team.save(session)
    w = Writer().u8(1).u16(1)
    _write_set(w, slot, _boxes(session, slot))
    session.reply(10457, w)


def _lock(session, reader, number, value):
    slot, k = reader.u8(), reader.u8()
    if slot not in team.state(session)["open"]:
        session.reply(number, Writer().u8(2))
        return
    if not 1 <= k <= 3:
        session.reply(number, Writer().u8(3))
        return
    boxes = _boxes(session, slot)
    if value == 1 and boxes[2 * k - 1] != 1 and sum(boxes[i] == 1 for i in (1, 3, 5)) >= 2:
        session.reply(number, Writer().u8(4))
        return
    boxes[2 * k - 1] = value
    team.save(session)
    session.reply(number, Writer().u8(1))


@on(10463, "cs_ger_lieu_lock_clo")
def ger_lieu_lock_clo(session, reader):
    _lock(session, reader, 10464, 1)


@on(10465, "cs_ger_lieu_unlock_clo")
def ger_lieu_unlock_clo(session, reader):
    _lock(session, reader, 10466, 0)


@on(10467, "cs_ger_lieu_refresh_clo")
def ger_lieu_refresh_clo(session, reader):
    kind, slot = reader.u8(), reader.u8()
    state = team.state(session)
    if slot not in state["open"]:
        session.reply(10468, Writer().u8(kind).u8(2))
        return
    if kind not in (1, 2):
        session.reply(10468, Writer().u8(kind).u8(4))
        return
    boxes = _boxes(session, slot)
    w = Writer().u8(kind).u8(1)
    if kind == 1:
        boxes[:] = _rolled(boxes, 1)
        _write_set(w.u16(1), slot, boxes)
    else:
        state["candidates"] = [[slot] + _rolled(boxes, n + 1) for n in range(CANDIDATES)]
        w.u16(CANDIDATES)
        for c in state["candidates"]:
            _write_set(w, c[0], c[1:])
    team.save(session)
    session.reply(10468, w)


@on(10474, "cs_ger_select_refresh_info")
def ger_select_refresh_info(session, reader):
    choice = reader.u8()
    state = team.state(session)
    candidates = state.get("candidates") or []
    if not candidates:
        session.reply(10475, Writer().u8(1))
        return
    if choice >= len(candidates):
        session.reply(10475, Writer().u8(2))
        return
    chosen = candidates[choice]
    _boxes(session, chosen[0])[:] = chosen[1:]
    state["candidates"] = []
    team.save(session)
    w = Writer().u8(0)
    _write_set(w, chosen[0], chosen[1:])
    session.reply(10475, w)


@on(10476, "cs_ger_giveup_refresh_info")
def ger_giveup_refresh_info(session, reader):
    team.state(session)["candidates"] = []
    team.save(session)
    session.reply(10477, Writer().u8(0))


@on(15304, "cs_reinforcements_active_pos")
def reinforcements_active_pos(session, reader):
    pos = reader.u8()
    if pos not in (7, 8, 9):
        session.reply(15305, Writer().u8(pos).u8(2))
        return
    a = _assistants(session)[str(pos)]
    if a["open"]:
        session.reply(15305, Writer().u8(pos).u8(1))
        return
    a["open"] = 1
    a["skill"] = SKILL_CYCLE[0]
    team.save(session)
    session.reply(15305, assistant_list(session, Writer().u8(pos).u8(0)))


@on(15306, "cs_reinforcements_refresh_skill")
def reinforcements_refresh_skill(session, reader):
    positions = [reader.u8() for _ in range(reader.u16())]
    assistants = _assistants(session)
    if not positions:
        session.reply(15307, Writer().u8(1))
        return
    if any(str(p) not in assistants or not assistants[str(p)]["open"] for p in positions):
        session.reply(15307, Writer().u8(2))
        return
    for p in positions:
        a = assistants[str(p)]
        a["skill"] = _next(SKILL_CYCLE, a["skill"])
    team.save(session)
    session.reply(15307, assistant_list(session, Writer().u8(0)))

