"""The guild city battle (module 152): the phase and three cities, one held by the sample guild,
a city's detail, and a duel replay answered with a small fight. The phase lives in the player's
state; dev routes change it (pushing the phase change 15233) and push a schedule update 15239.

15205 cs_family_city_info: no fields. -> 15206: u8 0, string guild name, u32 guild id, u32 rice,
    u8 phase, u32 phase end (an hour ahead), u16 n cities {u32 city id, u32 owner guild id, string
    owner name, u32 highest bid, u32 server id, u8 fighting, u32 defenders}. Without a guild the
    name is "" and the id 0.
15215 cs_family_city_detail: u32 city. -> 15216: u32 city, u8 0, u16 1, the detail {u32 city, u32
    owner, string owner name, guarder {u32 role, string name, u32 power, u8 male, u8 title}, u32
    rice, u8 phase, u32 defenders, u32 buff level, u16 n bids {u32 guild, string name, u8 level,
    u32 price, string guild name, u32 server}, u16 0 progress, u16 0 worship, u32 server};
    u8 1 for a city not on the map.
15231 cs_family_city_fight_replay: u64 record id. -> 15232: u8 1 and a normal fight record.

  POST /dev/citybattle/phase?phase=N     sets the phase (0-4) and pushes 15233.
  POST /dev/citybattle/schedule?start=S&interval=I   pushes 15239 (u32 start, u32 interval).
"""
import time

from . import arena
from .guild import guild_state
from ..log import log
from ..registry import on, route
from ..wire import Writer

SERVER = 1
# city id, owner guild id (the sample guild's or another's), owner name, highest bid, defenders
CITIES = [(10001, 301, "桃园", 800, 5), (10002, 0, "", 300, 0), (20001, 302, "虎牢", 1200, 8)]
BIDS = {10002: [(302, "虎牢", 3, 300, 2), (301, "桃园", 2, 200, SERVER)]}


def state(session):
    if session.player is None:
        session.player = {}
    return session.player.setdefault("citybattle", {"phase": 1})


def _own_guild(session):
    g = guild_state(session)
    return (g["guild"]["id"], g["guild"]["name"]) if g.get("joined") else (0, "")


@on(15205, "cs_family_city_info")
def city_info(session, reader):
    guild_id, name = _own_guild(session)
    phase = state(session)["phase"]
    w = Writer().u8(0).string(name).u32(guild_id).u32(5000).u8(phase).u32(int(time.time()) + 3600)
    w.u16(len(CITIES))
    for city, owner, owner_name, bid, defenders in CITIES:
        w.u32(city).u32(owner).string(owner_name).u32(bid).u32(SERVER).u8(1 if phase in (2, 3) else 0)
        w.u32(defenders)
    session.reply(15206, w)


@on(15215, "cs_family_city_detail")
def city_detail(session, reader):
    city = reader.u32()
    row = next((c for c in CITIES if c[0] == city), None)
    if row is None:
        session.reply(15216, Writer().u32(city).u8(1))
        return
    _, owner, owner_name, _, defenders = row
    w = Writer().u32(city).u8(0).u16(1)
    w.u32(city).u32(owner).string(owner_name)
    w.u32(20001 if owner else 0).string("刘备" if owner else "").u32(9000 if owner else 0).u8(1).u8(0)
    w.u32(5000).u8(state(session)["phase"]).u32(defenders).u32(1)
    bids = BIDS.get(city, [])
    w.u16(len(bids))
    for guild, name, level, price, server in bids:
        w.u32(guild).string(name).u8(level).u32(price).string(name).u32(server)
    w.u16(0).u16(0).u32(SERVER)
    session.reply(15216, w)


@on(15231, "cs_family_city_fight_replay")
def fight_replay(session, reader):
    record = reader.u64()
    log("citybattle: replay %d", record)
    session.reply(15232, Writer().u8(1).raw(arena.fight_body(session)))


def _text(status, body):
    return status, {"Content-Type": "text/plain"}, body


def _int(query, key, limit):
    try:
        value = int(query.get(key, ""))
    except ValueError:
        return None
    return value if 0 <= value <= limit else None


@route("POST", "/dev/citybattle/phase")
def set_phase(request):
    phase = _int(request.query, "phase", 4)
    if phase is None:
        return _text(400, "phase is 0 to 4")
    for s in list(request.server.game.sessions):
        state(s)["phase"] = phase
        s.save_player()
        s.push(15233, Writer())
    return _text(200, "pushed 15233")


@route("POST", "/dev/citybattle/schedule")
def push_schedule(request):
    start = _int(request.query, "start", 2 ** 32 - 1)
    interval = _int(request.query, "interval", 2 ** 32 - 1)
    if start is None or interval is None:
        return _text(400, "start and interval are u32")
    for s in list(request.server.game.sessions):
        s.push(15239, Writer().u32(start).u32(interval))
    return _text(200, "pushed 15239")


