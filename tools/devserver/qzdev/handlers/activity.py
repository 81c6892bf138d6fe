"""The activities: the guided tutorial's states, the achievements, the daily tasks with their
activity points, the experience pool and the money events. The player's part lives in
session.player (saved with the account): "guide" (the status of each guide, 0 for a new role),
"achievements", "tasks" and "pool". Tables come from resources/xml/. Integers are big-endian;
strings a u16 length and UTF-8 bytes.

10153 request: u8 tutorial type.      -> 10154: u16 stored status, u8 1, u8 type.
10155 request: u16 status, u8 type.   -> 10156: u8 1 (the status stored).
14901 request: no fields.             -> 14902: u16 n, n x (u32 achievement id, i32 progress, u8 flag
                                         0): per type its current achievement (the chain's first at
                                         0 for a new player).
14903 request: u32 achievement id.    -> 14904: u32 the id claimed (its record goes on to the next of
                                         the chain, or stays taken at -1), 0 when it is not complete.
13601 request: no fields.             -> 13602: u16 n, n x (u16 task id, i16 progress) of mission.xml.
13603 request: u16 task or chest id.  -> 13604: u16 the id claimed (a task: progress -1 and its
                                         activity points added; a chest: the next chest), 0 refused;
                                         a claim also pushes 13606: u16 points, u16 next chest id.
17301 request: no fields.             -> 17302: u8 0 open, u32 stored, u32 capacity, u16 points
                                         needed, u32 available, u8 can take.
17303 request: no fields.             -> 17304: u8 0 taken (the pool empties), 1 not enough points.
11901 request: no fields.             -> 11902: u16 2: event 501 and the special event 601 (u16 id,
                                         str icon, str name).
11910 request: u16 activity id.       -> 11911: u16 id, u8 type, str description, u16 n units, the
                                         units (u16 draw id, str text, i16 max, u16 drawn, u16 can,
                                         u32 coin, role and general experience, gold, reputation,
                                         u16 items (u16 id, u8, u8, u16 count), u16 generals (u16
                                         rank, level, type), u16 costs (u8 kind, value)), i32 start,
                                         i32 stop, u32 type value, u8 endless, u8 0. An unknown id
                                         answers the id alone.
11920 request: u16 activity id, u16 draw id.
                                      -> 11921: u8 1, u16 activity, u16 draw, u16 drawn, u16 can;
                                         u8 2 when none is left.
11943 request: no fields.             -> 11944: u16 3 windows around the time of asking (the first
                                         open now): u8 id, i32 start, i32 end, u8 energy, u8 taken,
                                         u8 multiple.
10126 request: u8 window id.          -> 10127: u8 1, or 2 when that window is not open.
11945 request: no fields.             -> 11946: u8 signed today, u8 days, u8 box taken, u8 is
                                         emperor, str emperor name.
11947 / 11949 request: no fields.     -> 11948 / 11950: u8 1, u16 n rewards (u8 kind, u32 0, u32
                                         value), or u8 2 when already done today.
11969 request: no fields.             -> 11970: str sheet and normal frame, str selected frame.

Control routes (every connected client):
  POST /dev/activity/draws?activity=A&draw=D&can=C  pushes 11940 (u16, u16, u16).
  POST /dev/activity/value?activity=A&value=V       pushes 11941 (u16, u32).
  POST /dev/task/active?points=P&chest=C            pushes 13606 (u16, u16).
  POST /dev/pool?capacity=N&take=F                  pushes 17305 (u32, u8).
  POST /dev/task/progress?task=T&progress=P         sets a task's progress (-1 to 32767) of every
                                                    connected player, pushes 13602 with the list.
  POST /dev/task/points?points=P                    sets the activity points of every connected
                                                    player, pushes 13606 (u16 points, u16 chest).
"""
import os
import time
import xml.etree.ElementTree as ET

from ..log import log
from ..registry import on, route
from ..wire import Writer

RESOURCES = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", "..", "..", "..", "resources"))
_tables = {}


def _rows(name, tag):
    if name not in _tables:
        try:
            _tables[name] = list(ET.parse(os.path.join(RESOURCES, "xml", name)).getroot().iter(tag))
        except (OSError, ET.ParseError) as e:
            log("activity: cannot read %s (%s)", name, e)
            _tables[name] = []
    return _tables[name]


def _int(row, key):
    try:
        return int(row.get(key, 0))
    except ValueError:
        return 0


def achievements():
    """(id, type, target) rows in ascending id order."""
    rows = [(_int(r, "achievementsid"), _int(r, "achievementstype"), _int(r, "achievementstimes"))
            for r in _rows("achievement.xml", "achievement")]
    return sorted(rows)


def missions():
    """(id, target, activity points) rows."""
    return [(_int(r, "missionsid"), _int(r, "missionstimes"), _int(r, "missionsactive"))
            for r in _rows("mission.xml", "mission")]


def chests():
    """(id, points needed) in ascending id order."""
    return sorted((_int(r, "activesid"), _int(r, "activestimes")) for r in _rows("mission_active.xml", "active"))


def _player(session):
    if session.player is None:
        session.player = {}
    return session.player


def _save(session):
    if session.player is not None:
        session.save_player()


# --- the tutorial

def guide_state(session):
    return _player(session).setdefault("guide", {"0": 0, "1": 0})


@on(10153, "role_get_guide_state")
def role_get_guide_state(session, reader):
    kind = reader.u8()
    status = guide_state(session).get(str(kind), 0)
    session.reply(10154, Writer().u16(status).u8(1).u8(kind))


@on(10155, "role_set_guide_state")
def role_set_guide_state(session, reader):
    status, kind = reader.u16(), reader.u8()
    guide_state(session)[str(kind)] = status
    log("guide: type %d at %d", kind, status)
    _save(session)
    session.reply(10156, Writer().u8(1))


# --- achievements

def achievement_state(session):
    player = _player(session)
    if "achievements" not in player:
        first = {}
        for aid, atype, _ in achievements():
            first.setdefault(atype, aid)
        player["achievements"] = [[aid, 0] for aid in sorted(first.values())]
    return player["achievements"]


@on(14901, "achievement_info")
def achievement_info(session, reader):
    records = achievement_state(session)
    w = Writer().u16(len(records))
    for aid, progress in records:
        w.u32(aid).i32(progress).u8(0)
    session.reply(14902, w)


@on(14903, "achievement_reward")
def achievement_reward(session, reader):
    aid = reader.u32()
    table = {row[0]: row for row in achievements()}
    record = next((r for r in achievement_state(session) if r[0] == aid), None)
    row = table.get(aid)
    done = record is not None and row is not None and record[1] >= 0 and (
        record[1] <= row[2] if row[1] == 106 else record[1] >= row[2])
    if not done:
        session.reply(14904, Writer().u32(0))
        return
    nxt = table.get(aid + 1)
    if nxt is not None and nxt[1] == row[1]:
        record[0], record[1] = aid + 1, record[1]
    else:
        record[1] = -1
    _save(session)
    session.reply(14904, Writer().u32(aid))


# --- tasks and the experience pool

def task_state(session):
    player = _player(session)
    player.setdefault("tasks", [[mid, 0] for mid, _, _ in missions()])
    player.setdefault("active", [0, chests()[0][0] if chests() else 0])
    return player


@on(13601, "task_info")
def task_info(session, reader):
    tasks = task_state(session)["tasks"]
    w = Writer().u16(len(tasks))
    for mid, progress in tasks:
        w.u16(mid).i16(progress)
    session.reply(13602, w)


@on(13603, "task_reward")
def task_reward(session, reader):
    claim = reader.u16()
    player = task_state(session)
    points, chest = player["active"]
    targets = {mid: (times, active) for mid, times, active in missions()}
    task = next((t for t in player["tasks"] if t[0] == claim), None)
    claimed = 0
    if task is not None and task[1] >= targets[claim][0]:
        task[1] = -1
        points += targets[claim][1]
        claimed = claim
    elif claim == chest:  # chest ids overlap task ids: a task not done leaves the chest
        needs = dict(chests())
        if points >= needs.get(chest, 0):
            later = [cid for cid, _ in chests() if cid > chest]
            chest = later[0] if later else 0
            claimed = claim
    player["active"] = [points, chest]
    _save(session)
    session.reply(13604, Writer().u16(claimed))
    if claimed:
        session.push(13606, Writer().u16(points).u16(chest))


def pool_state(session):
    return _player(session).setdefault("pool", {"stored": 1200, "capacity": 5000, "need": 30})


@on(17301, "exppool_info")
def exppool_info(session, reader):
    pool = pool_state(session)
    points = task_state(session)["active"][0]
    can = 1 if points >= pool["need"] and pool["stored"] > 0 else 0
    session.reply(17302, Writer().u8(0).u32(pool["stored"]).u32(pool["capacity"]).u16(pool["need"])
                  .u32(pool["stored"]).u8(can))


@on(17303, "exppool_fetch")
def exppool_fetch(session, reader):
    pool = pool_state(session)
    if task_state(session)["active"][0] < pool["need"]:
        session.reply(17304, Writer().u8(1))
        return
    pool["stored"] = 0
    _save(session)
    session.reply(17304, Writer().u8(0))


# --- money events

EVENTS = [(501, "icon_event_1.png", "限时兑换"), (601, "icon_special.png", "spec_特惠礼包")]


def _now():
    return int(time.time())


def _event_body(aid):
    """The 11911 body of a listed event: one exchange unit (100 coins for two of item 30001) for
    event 501, a unit of 50 gold for the special one."""
    now = _now()
    w = Writer().u16(aid)
    if aid == 501:
        w.u8(1).string("以银两兑换道具").u16(1)
        w.u16(1).string("兑换").i16(5).u16(0).u16(5).u32(0).u32(0).u32(0).u32(0).u32(0)
        w.u16(1).u16(30001).u8(0).u8(0).u16(2).u16(0).u16(1).u8(1).u32(100)
    else:
        w.u8(2).string("特惠礼包").u16(1)
        w.u16(1).string("领取").i16(1).u16(0).u16(1).u32(0).u32(0).u32(0).u32(50).u32(0)
        w.u16(0).u16(0).u16(0)
    return w.i32(now - 3600).i32(now + 7 * 86400).u32(0).u8(0).u8(0)


@on(11901, "activity_get_list")
def activity_get_list(session, reader):
    w = Writer().u16(len(EVENTS))
    for aid, icon, name in EVENTS:
        w.u16(aid).string(icon).string(name)
    session.reply(11902, w)


@on(11910, "activity_info")
def activity_info(session, reader):
    aid = reader.u16()
    if aid not in (e[0] for e in EVENTS):
        session.reply(11911, Writer().u16(aid))
        return
    session.reply(11911, _event_body(aid))


@on(11920, "activity_draw")
def activity_draw(session, reader):
    aid, draw = reader.u16(), reader.u16()
    drawn = _player(session).setdefault("draws", {})
    key = "%d/%d" % (aid, draw)
    most = 5 if aid == 501 else 1
    if aid not in (e[0] for e in EVENTS) or draw != 1 or drawn.get(key, 0) >= most:
        session.reply(11921, Writer().u8(2))
        return
    drawn[key] = drawn.get(key, 0) + 1
    _save(session)
    session.reply(11921, Writer().u8(1).u16(aid).u16(draw).u16(drawn[key]).u16(most - drawn[key]))


def energy_windows():
    now = _now()
    return [(1, now - 3600, now + 3600), (2, now + 5 * 3600, now + 7 * 3600), (3, now + 9 * 3600, now + 11 * 3600)]


@on(11943, "activity_energy")
def activity_energy(session, reader):
    session.values["energy"] = windows = energy_windows()
    w = Writer().u16(len(windows))
    for wid, start, end in windows:
        w.u8(wid).i32(start).i32(end).u8(30).u8(0).u8(1)
    session.reply(11944, w)


@on(10126, "role_get_energy")
def role_get_energy(session, reader):
    wid = reader.u8()
    now = _now()
    windows = session.values.get("energy") or energy_windows()
    open_now = any(i == wid and start <= now < end for i, start, end in windows)
    session.reply(10127, Writer().u8(1 if open_now else 2))


def sign_state(session):
    return _player(session).setdefault("emperor", {"signed": 0, "days": 0, "box": 0})


@on(11945, "activity_sign_emperor_info")
def activity_sign_emperor_info(session, reader):
    s = sign_state(session)
    session.reply(11946, Writer().u8(s["signed"]).u8(s["days"]).u8(s["box"]).u8(0).string("曹操"))


def _sign_rewards(gold):
    return Writer().u8(1).u16(1).u8(2).u32(0).u32(gold)


@on(11947, "activity_sign_get_reward")
def activity_sign_get_reward(session, reader):
    s = sign_state(session)
    if s["box"]:
        session.reply(11948, Writer().u8(2))
        return
    s["box"] = 1
    _save(session)
    session.reply(11948, _sign_rewards(100))


@on(11949, "activity_sign_up")
def activity_sign_up(session, reader):
    s = sign_state(session)
    if s["signed"]:
        session.reply(11950, Writer().u8(2))
        return
    s["signed"], s["days"] = 1, (s["days"] + 1) % 256
    _save(session)
    session.reply(11950, _sign_rewards(20))


@on(11969, "activity_special_activity_icon")
def activity_special_activity_icon(session, reader):
    session.reply(11970, Writer().string("pic_1.plist/icon_special.png").string("icon_special_on.png"))


# --- control routes

def _text(status, body):
    return status, {"Content-Type": "text/plain"}, body


def _numbers(query, fields):
    """The query's values of (key, limit) as integers from 0 to limit, or None when one is missing
    or bad."""
    out = []
    for key, limit in fields:
        try:
            value = int(query.get(key, ""))
        except ValueError:
            return None
        if not 0 <= value <= limit:
            return None
        out.append(value)
    return out


def _push(request, number, fields, write):
    values = _numbers(request.query, fields)
    if values is None:
        return _text(400, " and ".join("%s (0 to %d)" % f for f in fields) + " are numbers")
    body = write(Writer(), *values)
    for s in list(request.server.game.sessions):
        s.push(number, body)
    return _text(200, "pushed %d" % number)


@route("POST", "/dev/activity/draws")
def push_draws(request):
    return _push(request, 11940, [("activity", 0xFFFF), ("draw", 0xFFFF), ("can", 0xFFFF)],
                 lambda w, a, d, c: w.u16(a).u16(d).u16(c))


@route("POST", "/dev/activity/value")
def push_value(request):
    return _push(request, 11941, [("activity", 0xFFFF), ("value", 2 ** 32 - 1)], lambda w, a, v: w.u16(a).u32(v))


@route("POST", "/dev/task/active")
def push_active(request):
    return _push(request, 13606, [("points", 0xFFFF), ("chest", 0xFFFF)], lambda w, p, c: w.u16(p).u16(c))


@route("POST", "/dev/pool")
def push_pool(request):
    return _push(request, 17305, [("capacity", 2 ** 32 - 1), ("take", 1)], lambda w, c, t: w.u32(c).u8(t))


def _players(request):
    return [s for s in list(request.server.game.sessions) if s.player is not None]


@route("POST", "/dev/task/progress")
def set_task_progress(request):
    try:
        task, progress = int(request.query.get("task", "")), int(request.query.get("progress", ""))
    except ValueError:
        task, progress = -1, 0
    if not (0 <= task <= 0xFFFF and -1 <= progress <= 32767):
        return _text(400, "task (0 to 65535) and progress (-1 to 32767) are numbers")
    for s in _players(request):
        tasks = task_state(s)["tasks"]
        for record in tasks:
            if record[0] == task:
                record[1] = progress
        _save(s)
        w = Writer().u16(len(tasks))
        for mid, value in tasks:
            w.u16(mid).i16(value)
        s.push(13602, w)
    return _text(200, "pushed 13602")


@route("POST", "/dev/task/points")
def set_task_points(request):
    values = _numbers(request.query, [("points", 0xFFFF)])
    if values is None:
        return _text(400, "points (0 to 65535) is a number")
    for s in _players(request):
        player = task_state(s)
        player["active"][0] = values[0]
        _save(s)
        s.push(13606, Writer().u16(values[0]).u16(player["active"][1]))
    return _text(200, "pushed 13606")
