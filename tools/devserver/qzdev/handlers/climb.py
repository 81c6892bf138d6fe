"""The floor climb (block 113xx) over the floors of resources/xml/huarong_dungeon.xml, and the spare
line-up choices (17207/17209). The climb lives in the player's state (or the connection's, before a
login): challenges left, best floor, star, floors passable automatically, the run in progress.
Fights play the sample fight of resources/fights/ (always won). Floor n's three doors are the
dungeons of floors n, n+1 and n+2 (wrapping round the table); a fight at a door passes floor n
with that door's morale. A floor named in resources/xml/huarong_pass_reward.xml leaves its
floor-pass reward waiting: the run's pending value is that floor's number (never 1, the value
on which the client's cards take no click).

11301 info: no fields.         -> 11305 while a run is in progress, else 11302: u8 challenges left,
                                  i16 best floor, u8 star, u32 floors passable automatically, u8
                                  automatic-pass reward (0 waits). The scenario's "climb_begin"
                                  (a server time) answers 11303: u32 begin time.
11304 start: no fields.        -> 11305: u16 floor, u16 attack bonus, u16 HP bonus, u32 morale,
                                  u16 door 1, 2, 3, u16 pending floor-pass reward, u8 challenges
                                  left, u8 last fight result, u32 floors passable automatically,
                                  u8 automatic-pass reward (0 waits), i16 best floor. A new run takes
                                  a challenge and starts past the floors passable automatically once
                                  their reward is collected; without challenges 11306 (u8 reason 1).
11311 / 11313 rank lists: u8 star. -> 11312 / 11314: u8 star, u16 n, n (str name, u16 floor, u32
                                  role id); today's holds the player once it passed a floor.
11321 buy: u8 kind 1-6.        -> 11322: u8 result (1; 2 morale short, 3 no run, 4 unknown kind);
                                  for 1 u8 kind, u32 morale, u16 attack bonus, u16 HP bonus.
11331 fight: u8 door 1-3.      -> 11332: u8 result (1; 2 no run, 3 unknown door, 4 the floor-pass
                                  reward is not collected); for 1 u16 0, the fight body, u16 1 and the
                                  reward block; then 11305, or 11341 (i16 best floor, i16 rank) when
                                  the last floor is passed (the run ends).
11370 floor-pass reward: no fields. -> 11371: u8 result (0; 1 none waiting); for 0 u16 3 card
                                  entries and u16 1 reward entry, each (u16 type, u32 id, u16 number,
                                  u8 taken): the first card is the one taken.
11373 one-key info: no fields. -> 11374: u8 result (0 a quick pass reaches further; 2 no run, 4 no
                                  floor to pass), u32 the floor it reaches.
11375 one-key pass: no fields. -> 11376: u8 result (0; 3 no run, 1 nothing to pass), u32 floor
                                  reached, u32 morale; for 0 u16 n reward views (u8 type, u32),
                                  u16 0 item consumed, u16 0 count; then 11305.
11377 automatic-pass reward: no fields. -> 11378: u8 result (0; 1 none waiting), u32 morale of the
                                  passable floors, u16 n reward views (coins and the floors' drops).
17207 spare get: no fields.    -> 17208: u16 n, n u8 values (slot i's value i).
17209 spare set: u8 slot, u8 value. -> 17210: u8 0, u8 slot, u8 value.

Control route:
  POST /dev/climb?action=stop   ends every connected player's run: pushes 11341 (i16 best floor,
                                i16 rank 1).
  POST /dev/climb?action=floor&value=N   moves every connected player's run to floor N (1 to the
                                last) and pushes 11305.
"""
import os
import xml.etree.ElementTree as ET

from ..log import log
from ..registry import on, route
from ..wire import Writer
from . import campaign

RESOURCES = campaign.RESOURCES
CHALLENGES = 3
STAR = 1
RANK = 1
# Attack bonus kinds 1-3, HP bonus kinds 4-5: morale cost and percent gained.
BUFFS = {1: (10, 5), 2: (20, 10), 3: (30, 15), 4: (10, 5), 5: (20, 10), 6: (30, 15)}
YESTERDAY = [("曹操", 9, 20001), ("孙权", 6, 20002), ("刘备", 4, 20003)]
RIVALS = [("司马懿", 7, 20004), ("周瑜", 3, 20005)]
PASS_CARDS = [(4, 0, 5000), (3, 0, 20), (5, 0, 300)]  # coins, gold, reputation
COIN_VIEW = 1
_floors = None
_pass_floors = None


def _read(name):
    try:
        return ET.parse(os.path.join(RESOURCES, "xml", name)).getroot()
    except (OSError, ET.ParseError) as e:
        log("climb: cannot read %s (%s)", name, e)
        return ET.Element("root")


def floors():
    """The floors in order: id, morale, coins, role experience, first drop."""
    global _floors
    if _floors is None:
        rows = []
        for d in _read("huarong_dungeon.xml").iter("Dungeon"):
            rows.append({"id": int(d.get("ID", 0)), "number": int(d.get("Number", 0)),
                         "morale": int(d.get("addMorale", 0)), "coin": int(d.get("coin", 0)),
                         "exp": int(d.get("exprole", 0)), "drop": int(d.get("dropitem1", 0))})
        _floors = sorted(rows, key=lambda r: r["number"])
    return _floors


def pass_floors():
    global _pass_floors
    if _pass_floors is None:
        _pass_floors = {int(p.get("levelreward", 0)) for p in _read("huarong_pass_reward.xml").iter("pass")}
    return _pass_floors


def _holder(session):
    return session.player if session.player is not None else session.values


def _save(session):
    if session.player is not None:
        session.save_player()


def state(session):
    """The player's climb; the scenario's "climb_auto_pass" gives a new player floors passable
    automatically with their reward waiting."""
    holder = _holder(session)
    if "climb" not in holder:
        auto = min(int(session.scenario.get("climb_auto_pass", 0)), max(0, len(floors()) - 1))
        holder["climb"] = {"times": CHALLENGES, "best": 0, "star": STAR, "auto": auto, "auto_waiting": auto > 0,
                           "auto_taken": False, "floor": 0, "attack": 0, "hp": 0, "morale": 0, "pending": 0,
                           "last": 0}
    return holder["climb"]


def spare(session):
    return _holder(session).setdefault("spare", [])


def _doors(floor):
    rows = floors()
    if not rows or floor < 1:
        return [0, 0, 0]
    return [rows[(floor - 1 + i) % len(rows)]["id"] for i in range(3)]


def run_state(st):
    w = Writer().u16(st["floor"]).u16(st["attack"]).u16(st["hp"]).u32(st["morale"])
    for door in _doors(st["floor"]):
        w.u16(door)
    w.u16(st["pending"]).u8(st["times"]).u8(st["last"]).u32(st["auto"])
    return w.u8(0 if st["auto_waiting"] else 1).i16(st["best"])


def _views(rows):
    """Reward views of the floors passed: their coins, then one of each drop."""
    w = Writer()
    coins = sum(r["coin"] for r in rows)
    drops = [r["drop"] for r in rows if r["drop"]]
    views = [(COIN_VIEW, coins)] if coins else []
    views += [(6, (d << 16) | 1) for d in drops]
    w.u16(len(views))
    for kind, value in views:
        w.u8(kind).u32(value)
    return w


@on(11301, "cs_hron_info")
def hron_info(session, reader):
    begin = session.scenario.get("climb_begin")
    if begin is not None:
        session.reply(11303, Writer().u32(int(begin)))
        return
    st = state(session)
    if st["floor"]:
        session.reply(11305, run_state(st))
        return
    w = Writer().u8(st["times"]).i16(st["best"]).u8(st["star"]).u32(st["auto"])
    session.reply(11302, w.u8(0 if st["auto_waiting"] else 1))


@on(11304, "cs_hron_info_on")
def hron_info_on(session, reader):
    st = state(session)
    if not st["floor"]:
        if st["times"] == 0:
            session.reply(11306, Writer().u8(1))
            return
        start = st["auto"] if st["auto_taken"] else 0
        st.update({"times": st["times"] - 1, "floor": start + 1, "attack": 0, "hp": 0, "pending": 0, "last": 0,
                   "morale": sum(r["morale"] for r in floors()[:start]), "auto_taken": False})
        _save(session)
        log("climb: run started at floor %d, %d challenges left", st["floor"], st["times"])
    session.reply(11305, run_state(st))


def _rank(session, number, star, entries):
    w = Writer().u8(star).u16(len(entries))
    for name, score, uid in entries:
        w.string(name).u16(score).u32(uid)
    session.reply(number, w)


@on(11311, "cs_hron_last_rank_list")
def hron_last_rank_list(session, reader):
    _rank(session, 11312, reader.u8(), YESTERDAY)


@on(11313, "cs_hron_cur_rank_list")
def hron_cur_rank_list(session, reader):
    star = reader.u8()
    st = state(session)
    entries = list(RIVALS)
    if st["best"]:
        role = _holder(session).get("role", {})
        entries.append((role.get("name", "") or "you", st["best"], role.get("uid", 0)))
    _rank(session, 11314, star, sorted(entries, key=lambda e: -e[1]))


@on(11321, "cs_hron_buy")
def hron_buy(session, reader):
    kind = reader.u8()
    st = state(session)
    if not st["floor"]:
        session.reply(11322, Writer().u8(3))
        return
    if kind not in BUFFS:
        session.reply(11322, Writer().u8(4))
        return
    cost, gain = BUFFS[kind]
    if st["morale"] < cost:
        session.reply(11322, Writer().u8(2))
        return
    st["morale"] -= cost
    st["attack" if kind <= 3 else "hp"] += gain
    _save(session)
    session.reply(11322, Writer().u8(1).u8(kind).u32(st["morale"]).u16(st["attack"]).u16(st["hp"]))


def _stop(session, st):
    """Ends the run: the best floor and the rank go out in 11341."""
    st["floor"], st["pending"] = 0, 0
    _save(session)
    session.push(11341, Writer().i16(st["best"]).i16(RANK))


def _went_up(session, st):
    """After floors passed: the new state, or the stop past the last floor."""
    if st["floor"] > len(floors()):
        _stop(session, st)
    else:
        session.reply(11305, run_state(st))


@on(11331, "cs_hron_fight")
def hron_fight(session, reader):
    door = reader.u8()
    st = state(session)
    if not st["floor"]:
        session.reply(11332, Writer().u8(2))
        return
    if door not in (1, 2, 3):
        session.reply(11332, Writer().u8(3))
        return
    if st["pending"]:
        session.reply(11332, Writer().u8(4))
        return
    rows = {r["id"]: r for r in floors()}
    row = rows.get(_doors(st["floor"])[door - 1])
    if row is None:
        session.reply(11332, Writer().u8(3))
        return
    passed = st["floor"]
    st["morale"] += row["morale"]
    st["best"] = max(st["best"], passed)
    st["last"] = 1
    st["pending"] = passed if passed in pass_floors() else 0
    st["floor"] = passed + 1
    _save(session)
    log("climb: floor %d passed at door %d, morale %d", passed, door, st["morale"])
    body = Writer().u8(1).u16(0).raw(campaign.tables()["fight"]).u16(1).raw(campaign._reward(row).bytes())
    session.reply(11332, body)
    _went_up(session, st)


@on(11370, "cs_hron_succ_reward")
def hron_succ_reward(session, reader):
    st = state(session)
    if not st["pending"]:
        session.reply(11371, Writer().u8(1))
        return
    log("climb: floor-pass reward of floor %d taken", st["pending"])
    st["pending"] = 0
    _save(session)
    w = Writer().u8(0).u16(len(PASS_CARDS))
    for i, (kind, vid, number) in enumerate(PASS_CARDS):
        w.u16(kind).u32(vid).u16(number).u8(1 if i == 0 else 0)
    kind, vid, number = PASS_CARDS[0]
    session.reply(11371, w.u16(1).u16(kind).u32(vid).u16(number).u8(1))


def _quick_target(st):
    """The floor a quick pass reaches: the best floor, within the table."""
    return min(st["best"], len(floors()))


@on(11373, "cs_hron_onekey_info")
def hron_onekey_info(session, reader):
    st = state(session)
    target = _quick_target(st)
    result = 2 if not st["floor"] else (0 if target >= st["floor"] else 4)
    session.reply(11374, Writer().u8(result).u32(target))


@on(11375, "cs_hron_onekey")
def hron_onekey(session, reader):
    st = state(session)
    target = _quick_target(st)
    if not st["floor"]:
        session.reply(11376, Writer().u8(3).u32(0).u32(0))
        return
    if target < st["floor"]:
        session.reply(11376, Writer().u8(1).u32(st["floor"]).u32(st["morale"]))
        return
    passed = floors()[st["floor"] - 1:target]
    gained = sum(r["morale"] for r in passed)
    st["morale"] += gained
    st["floor"] = target + 1
    _save(session)
    log("climb: quick pass to floor %d, morale +%d", target, gained)
    session.reply(11376, Writer().u8(0).u32(target).u32(gained).raw(_views(passed).bytes()).u16(0).u16(0))
    _went_up(session, st)


@on(11377, "cs_hron_init_on")
def hron_init_on(session, reader):
    st = state(session)
    passed = floors()[:st["auto"]]
    morale = sum(r["morale"] for r in passed)
    if not st["auto_waiting"]:
        session.reply(11378, Writer().u8(1).u32(0).u16(0))
        return
    st["auto_waiting"], st["auto_taken"] = False, True
    _save(session)
    session.reply(11378, Writer().u8(0).u32(morale).raw(_views(passed).bytes()))


@on(17207, "cs_spare_get")
def spare_get(session, reader):
    values = spare(session)
    w = Writer().u16(len(values))
    for v in values:
        w.u8(v)
    session.reply(17208, w)


@on(17209, "cs_spare_set")
def spare_set(session, reader):
    slot, value = reader.u8(), reader.u8()
    values = spare(session)
    values.extend([0] * (slot + 1 - len(values)))
    values[slot] = value
    _save(session)
    session.reply(17210, Writer().u8(0).u8(slot).u8(value))


def _text(status, body):
    return status, {"Content-Type": "text/plain"}, body


@route("POST", "/dev/climb")
def climb_route(request):
    q = request.query
    action = q.get("action", "")
    sessions = list(request.server.game.sessions)
    if action == "stop":
        for s in sessions:
            _stop(s, state(s))
        return _text(200, "climb stopped for %d clients" % len(sessions))
    if action == "floor":
        try:
            value = int(q.get("value", ""))
        except ValueError:
            return _text(400, "value is a number")
        if not 1 <= value <= len(floors()):
            return _text(400, "value is a floor from 1 to %d" % len(floors()))
        for s in sessions:
            st = state(s)
            if st["floor"]:
                st["floor"] = value
                _save(s)
                s.push(11305, run_state(st))
        return _text(200, "climb at floor %d" % value)
    return _text(400, "action is stop or floor")
