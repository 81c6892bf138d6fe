"""The guild: a guild store per player and the loading's guild requests answered from it, the guild
list, contributing, and pushes on command.

The store lives in session.player["guild"] (saved with the account): whether the player is in the
guild ("joined", false for a new player), the sample guild with its members, the log, the join
requests, the energy gifts, the last contribution day, the ships, the storage and the sciences. Integers are big-endian; strings a u16 length and UTF-8 bytes.

13205 request: u16 start, u16 count. -> 13206: u8 0, u16 n, n guild summaries of the server's two
                                        guilds and the one the player founded (u32 id, str name, str
                                        owner, u16 members, u16 level, u32 rank, str notice, u8
                                        applied, u32 owner id, u32 world rank, u64 power).
13217 request: no fields.            -> 13218: u8 1 without a guild; else u8 0 and the own-guild block
                                        (u32 id, str name, u16 level, u32 creator id, str creator,
                                        u32 owner id, str owner, u16 members, u32 contribution, str
                                        notice, u16 n members, u32 rank, u32 created, u32 war score,
                                        u32 world rank).
13227 request: no fields.            -> 13228: u8 0, u16 n requests (u32 role id, str name, u16
                                        level, u64 power, u32 time, u32 request id).
13230 request: no fields.            -> 13231: u8 0, u16 n log lines (u32 time, str text).
13232 request: no fields.            -> 13233: u8 0, u32 last contribution day (days since
                                        1970-01-01 of the local date), u16 n contribution types
                                        (1001 to 1007)
                                        (u16 type, u8 need type, u32 need value, u32 rice, u32
                                        experience, reward block), u16 m contribution-log lines
                                        (str name, u16 type).
13236 request: u16 type.             -> 13237: u8 0 (today's day stored), 6 when done today, 1
                                        for an unknown type or without a guild.
13248 request: no fields.            -> 13249: u16 n role ids the player sent energy to today.
13250 request: no fields.            -> 13251: u16 n permission ids (all twelve for the owner,
                                        none without a guild).
13252 request: no fields.            -> 13253: u16 n names whose gifts can be collected.
The lists are the store's whether or not the player is in the guild (so the loading reads real
bodies); the own guild, the permissions and contributing need membership.
13257 request: no fields.            -> 13258: u8 1, u8 level, u16 max
                                        entries, u32 entries, u16 n entries (u64 uid, u16 type id,
                                        u8 kind, u16 count, u16 k, k x u32 applicant).
13266 request: no fields.            -> 13267: u64 guild wallet.
14201 request: no fields.            -> 14202: u16 n sciences (u16 id, u16 level, u32 total bonus).
16401 request: no fields.            -> 16402: u8 can build today, u16 n ships (u16 id, u16 progress,
                                        u8 speed, u16 hp, u16 attack, u8 locked, u16 upgrade gold,
                                        u16 unlock need, u16 contribution bonus), u16 m log lines
                                        (str name, u16 ship, u16 progress).
The guild shop's bought counts (shop 9001) are the common shop's (shop.py answers 10701).

Control routes (every connected client):
  POST /dev/guild/exp?contribution=C&level=L  pushes 13238 (u32, u16) and stores both.
  POST /dev/guild/info                        pushes 13243, the own-guild block of the store.
  POST /dev/guild/storage?uid=U&action=A[&kind=K&type=T&count=N][&roles=R,R]
                                              pushes 13263: u64 uid, u8 action, then for 1 three
                                              u16 (kind, type id, count), for 3 and 4 u16 n and n
                                              u32 role ids; the store follows.
  POST /dev/guild/shop?time=T[&goods=G,G]     pushes 10716: u32 next refresh, u16 n, n u16 goods.
"""
import copy
import time

from ..log import log
from ..registry import on, route
from ..wire import Writer
from .role import role_state

PERMISSIONS = list(range(1, 13))
MILITARY_SUPPLY = 21153

SAMPLE = {
    "joined": False,
    "guild": {
        "id": 301, "name": "桃园", "level": 2, "creator_id": 20001, "creator": "刘备", "owner_id": 20001,
        "owner": "刘备", "contribution": 1500, "notice": "同心协力", "rank": 3, "created": 1700000000,
        "war_score": 120, "world_rank": 15, "wallet": 50000,
    },
    "members": [
        {"id": 20001, "name": "刘备", "contribution": 900, "title": 0, "sex": 1, "online": 1, "level": 40,
         "power": 90000, "office": 1, "joined": 1700000000, "weekly": 300},
        {"id": 20002, "name": "关羽", "contribution": 700, "title": 12, "sex": 1, "online": 0, "level": 38,
         "power": 85000, "office": 2, "joined": 1700000100, "weekly": 200},
    ],
    "others": [
        {"id": 302, "name": "虎牢", "owner": "吕布", "members": 12, "level": 3, "rank": 1, "notice": "天下无双",
         "owner_id": 20100, "world_rank": 4, "power": 400000},
        {"id": 303, "name": "江东", "owner": "孙权", "members": 9, "level": 2, "rank": 2, "notice": "",
         "owner_id": 20200, "world_rank": 8, "power": 250000},
    ],
    "logs": [[1700000500, "关羽加入了军团"], [1700000000, "刘备创建了军团"]],
    "requests": [[20005, "张飞", 30, 60000, 1700001000, 1]],
    "sent_energy": [],
    "givers": ["关羽"],
    "last_contribution_day": 0,
    "contribution_log": [["关羽", 1001]],
    "ships": [[1, 20, 10, 5, 3, 0, 100, 0, 2], [2, 0, 8, 0, 0, 1, 200, 3, 0]],
    "ship_log": [["关羽", 1, 20]],
    "storage": {"level": 1, "max": 20, "entries": [[900001, 30002, 1, 1, [20002]]]},
    "sciences": [[1001 + k, 1 if k % 2 == 0 else 0, 150 if k % 2 == 0 else 0] for k in range(8)],
}

# Contribution types 1001 to 1007: type, need type (1 coins, 2 gold), need value, rice,
# experience, coin reward, supply count.
CONTRIBUTIONS = [(1001, 1, 1000, 10, 20, 1000, 5), (1002, 1, 5000, 30, 60, 2000, 10),
                 (1003, 1, 20000, 80, 150, 5000, 20), (1004, 2, 20, 100, 200, 0, 30),
                 (1005, 2, 50, 250, 500, 0, 60), (1006, 2, 100, 500, 1000, 0, 120),
                 (1007, 2, 200, 1000, 2000, 0, 250)]


def guild_state(session):
    """The session's guild store, made from the sample where keys are missing."""
    if session.player is None:
        session.player = {}
    store = session.player.setdefault("guild", {})
    for key, value in SAMPLE.items():
        store.setdefault(key, copy.deepcopy(value))
    return store


def local_day(now=None):
    """Days since 1970-01-01 of the local date of a time (now by default)."""
    t = time.time() if now is None else now
    return int((t + time.localtime(t).tm_gmtoff) // 86400)


def summary_block(w, g):
    w.u32(g["id"]).string(g["name"]).string(g["owner"]).u16(g["members"]).u16(g["level"]).u32(g["rank"])
    w.string(g["notice"]).u8(0).u32(g["owner_id"]).u32(g["world_rank"]).u64(g["power"])
    return w


def member_block(w, m):
    w.u32(m["id"]).string(m["name"]).u32(m["contribution"]).u32(0).u32(0).u8(m["title"]).u8(m["sex"])
    w.u8(m["online"]).u16(m["level"]).u64(m["power"]).u8(m["office"]).u32(m["joined"]).u32(m["weekly"])
    return w


def own_guild_block(w, store):
    g = store["guild"]
    members = store["members"]
    w.u32(g["id"]).string(g["name"]).u16(g["level"]).u32(g["creator_id"]).string(g["creator"])
    w.u32(g["owner_id"]).string(g["owner"]).u16(len(members)).u32(g["contribution"]).string(g["notice"])
    w.u16(len(members))
    for m in members:
        member_block(w, m)
    w.u32(g["rank"]).u32(g["created"]).u32(g["war_score"]).u32(g["world_rank"])
    return w


def player_member(session):
    role = role_state(session)
    return {"id": role["uid"], "name": role["name"], "contribution": 0, "title": 0, "sex": role["sex"],
            "online": 1, "level": role["level"], "power": 1000, "office": 0, "joined": int(time.time()),
            "weekly": 0}


def listed_guilds(store):
    """The server's guilds and the one the player founded."""
    return store["others"] + ([store["founded"]] if store.get("founded") else [])


@on(13205, "family_get_list")
def family_get_list(session, reader):
    start = reader.u16()
    count = reader.u16()
    others = listed_guilds(guild_state(session))[start:start + count]
    w = Writer().u8(0).u16(len(others))
    for g in others:
        summary_block(w, g)
    session.reply(13206, w)


@on(13217, "family_get_info")
def family_get_info(session, reader):
    store = guild_state(session)
    if not store["joined"]:
        session.reply(13218, Writer().u8(1))
        return
    session.reply(13218, own_guild_block(Writer().u8(0), store))


@on(13227, "family_request_list")
def family_request_list(session, reader):
    requests = guild_state(session)["requests"]
    w = Writer().u8(0).u16(len(requests))
    for role_id, name, level, power, at, rid in requests:
        w.u32(role_id).string(name).u16(level).u64(power).u32(at).u32(rid)
    session.reply(13228, w)


@on(13230, "family_get_log_list")
def family_get_log_list(session, reader):
    logs = guild_state(session)["logs"]
    w = Writer().u8(0).u16(len(logs))
    for at, text in logs:
        w.u32(at).string(text)
    session.reply(13231, w)


def contribution_type(w, entry):
    type_id, need_type, need, rice, exp, coin, supply = entry
    w.u16(type_id).u8(need_type).u32(need).u32(rice).u32(exp)
    w.u32(coin).u32(0).u32(0).u32(0).u32(0)
    w.u16(1).u16(MILITARY_SUPPLY).u8(0).u8(0).u16(supply)
    w.u16(0)
    return w


@on(13232, "family_get_contribute_info")
def family_get_contribute_info(session, reader):
    store = guild_state(session)
    day = store["last_contribution_day"] or local_day() - 1
    w = Writer().u8(0).u32(day).u16(len(CONTRIBUTIONS))
    for entry in CONTRIBUTIONS:
        contribution_type(w, entry)
    w.u16(len(store["contribution_log"]))
    for name, type_id in store["contribution_log"]:
        w.string(name).u16(type_id)
    session.reply(13233, w)


@on(13236, "family_do_contribute")
def family_do_contribute(session, reader):
    type_id = reader.u16()
    store = guild_state(session)
    if not store["joined"] or type_id not in [c[0] for c in CONTRIBUTIONS]:
        session.reply(13237, Writer().u8(1))
        return
    if store["last_contribution_day"] == local_day():
        session.reply(13237, Writer().u8(6))
        return
    store["last_contribution_day"] = local_day()
    store["contribution_log"].insert(0, [role_state(session)["name"], type_id])
    session.save_player()
    session.reply(13237, Writer().u8(0))


@on(13248, "family_get_role_send_energy_list")
def family_get_role_send_energy_list(session, reader):
    sent = guild_state(session)["sent_energy"]
    w = Writer().u16(len(sent))
    for role_id in sent:
        w.u32(role_id)
    session.reply(13249, w)


@on(13250, "family_get_member_power")
def family_get_member_power(session, reader):
    store = guild_state(session)
    me = role_state(session)["uid"]
    ids = PERMISSIONS if store["joined"] and store["guild"]["owner_id"] == me else []
    w = Writer().u16(len(ids))
    for i in ids:
        w.u8(i)
    session.reply(13251, w)


@on(13252, "family_get_send_role_energy_list")
def family_get_send_role_energy_list(session, reader):
    givers = guild_state(session)["givers"]
    w = Writer().u16(len(givers))
    for name in givers:
        w.string(name)
    session.reply(13253, w)


@on(13257, "family_storage_info")
def family_storage_info(session, reader):
    storage = guild_state(session)["storage"]
    w = Writer().u8(1).u8(storage["level"]).u16(storage["max"]).u32(len(storage["entries"]))
    w.u16(len(storage["entries"]))
    for uid, type_id, kind, count, applicants in storage["entries"]:
        w.u64(uid).u16(type_id).u8(kind).u16(count).u16(len(applicants))
        for role_id in applicants:
            w.u32(role_id)
    session.reply(13258, w)


@on(13266, "family_wallet")
def family_wallet(session, reader):
    session.reply(13267, Writer().u64(guild_state(session)["guild"]["wallet"]))


@on(14201, "familytek_info")
def familytek_info(session, reader):
    sciences = guild_state(session)["sciences"]
    w = Writer().u16(len(sciences))
    for tek_id, level, bonus in sciences:
        w.u16(tek_id).u16(level).u32(bonus)
    session.reply(14202, w)


@on(16401, "familyShip_QzInfo")
def family_ship_info(session, reader):
    store = guild_state(session)
    w = Writer().u8(1).u16(len(store["ships"]))
    for ship_id, progress, speed, hp, atk, locked, gold, unlock, bonus in store["ships"]:
        w.u16(ship_id).u16(progress).u8(speed).u16(hp).u16(atk).u8(locked).u16(gold).u16(unlock).u16(bonus)
    w.u16(len(store["ship_log"]))
    for name, ship_id, progress in store["ship_log"]:
        w.string(name).u16(ship_id).u16(progress)
    session.reply(16402, w)


# --- control routes

def _text(status, body):
    return status, {"Content-Type": "text/plain"}, body


def _parse(raw, limit):
    """An integer from 0 to limit, or None."""
    try:
        value = int(raw)
    except ValueError:
        return None
    return value if 0 <= value <= limit else None


def _number(query, key, limit, default=None):
    """The query value as an integer from 0 to limit; the default when missing, None when bad."""
    raw = query.get(key)
    return default if raw is None else _parse(raw, limit)


def _numbers(query, key, limit):
    """A comma list of integers from 0 to limit; None when one is bad."""
    raw = query.get(key, "")
    values = [_parse(part, limit) for part in raw.split(",")] if raw else []
    return None if None in values else values


def _sessions(request):
    return list(request.server.game.sessions)


@route("POST", "/dev/guild/exp")
def push_exp(request):
    contribution = _number(request.query, "contribution", 2 ** 32 - 1)
    level = _number(request.query, "level", 0xFFFF)
    if contribution is None or level is None:
        return _text(400, "contribution (u32) and level (u16) are numbers")
    for s in _sessions(request):
        g = guild_state(s)["guild"]
        g["contribution"], g["level"] = contribution, level
        s.save_player()
        s.push(13238, Writer().u32(contribution).u16(level))
    return _text(200, "pushed 13238")


@route("POST", "/dev/guild/info")
def push_info(request):
    for s in _sessions(request):
        s.push(13243, own_guild_block(Writer(), guild_state(s)))
    return _text(200, "pushed 13243")


@route("POST", "/dev/guild/storage")
def push_storage(request):
    q = request.query
    uid = _number(q, "uid", 2 ** 64 - 1)
    action = _number(q, "action", 255)
    if uid is None or action is None:
        return _text(400, "uid (u64) and action (u8) are numbers")
    w = Writer().u64(uid).u8(action)
    if action == 1:
        kind, type_id, count = (_number(q, k, 0xFFFF, 0) for k in ("kind", "type", "count"))
        if None in (kind, type_id, count):
            return _text(400, "kind, type and count are u16")
        w.u16(kind).u16(type_id).u16(count)
    elif action in (3, 4):
        roles = _numbers(q, "roles", 2 ** 32 - 1)
        if roles is None or len(roles) > 0xFFFF:
            return _text(400, "roles is a comma list of u32")
        w.u16(len(roles))
        for r in roles:
            w.u32(r)
    for s in _sessions(request):
        _apply_storage(guild_state(s)["storage"]["entries"], uid, action, q, w)
        s.save_player()
        s.push(13263, w)
    return _text(200, "pushed 13263")


def _apply_storage(entries, uid, action, q, w):
    entry = next((e for e in entries if e[0] == uid), None)
    if action == 1:
        entries.append([uid, int(q.get("type", 0)), int(q.get("kind", 0)), int(q.get("count", 0)), []])
    elif action == 2 and entry:
        entries.remove(entry)
    elif action in (3, 4) and entry:
        for r in _numbers(q, "roles", 2 ** 32 - 1):
            if action == 3:
                entry[4].append(r)
            elif r in entry[4]:
                entry[4].remove(r)
    log("guild: storage %d action %d", uid, action)


@route("POST", "/dev/guild/shop")
def push_shop(request):
    when = _number(request.query, "time", 2 ** 32 - 1)
    goods = _numbers(request.query, "goods", 0xFFFF)
    if when is None or goods is None or len(goods) > 0xFFFF:
        return _text(400, "time is a u32 and goods a comma list of u16")
    w = Writer().u32(when).u16(len(goods))
    for g in goods:
        w.u16(g)
    for s in _sessions(request):
        s.push(10716, w)
    return _text(200, "pushed 10716")
