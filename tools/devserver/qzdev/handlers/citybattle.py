"""The guild city battle (module 152): the phase and three cities, the first held by the player's
guild (the sample guild "桃园" for a player without one), a city's detail, bids, guards, the duel
schedule and replays, the defenders and hired guards, worship and the guard buff. The phase and
the bids, defenders and guards live in the player's state; dev routes change the phase (pushing
the phase change 15233) and push a schedule update 15239.

CB_FighterInfo below: u8 define type (0 a player, 1 a hired guard), u32 role, string name, u32
power, u8 male, u8 title, u32 level.

15205 cs_family_city_info: no fields. -> 15206: u8 0, string guild name, u32 guild id, u32 rice,
    u8 phase, u32 phase end (an hour ahead), u16 n cities {u32 city id, u32 owner guild id, string
    owner name, u32 highest bid, u32 server id, u8 fighting, u32 defenders}. Without a guild the
    name is "" and the id 0.
15211 cs_family_city_auction: u8 tier, u32 city. -> 15212: u8 0, u32 city, u8 0, u16 n bids {u32
    guild, string name, u8 level, u32 price, string guild name, u32 server}, the player's guild's
    bid raised by 100 per tier (first bid 100); u8 2 without a guild.
15213 cs_family_city_guard: u32 city. -> 15214: u32 city, u8 0, u16 n CB_FighterInfo guards.
15215 cs_family_city_detail: u32 city. -> 15216: u32 city, u8 0, u16 1, the detail {u32 city, u32
    owner, string owner name, guarder {u32 role, string name, u32 power, u8 male, u8 title}, u32
    rice, u8 phase, u32 defenders, u32 buff level, u16 n bids, u16 n progress {u8 type (1: the
    player's guild attacks), string attacker, u32 count, string defender, u32 count, u8 male, u8
    title, u8 male, u8 title, u32 server, u32 server} (one in phases 2 and 3), u16 n worship {u32
    worship count, u32 all-worship times, u32 cool-down} (one), u32 server}; u8 1 for a city not on
    the map.
15219 cs_family_city_fighters: u32 city. -> 15220: u32 city, u8 0, u16 n defenders, u16 n
    attackers (CB_FighterInfo).
15221 cs_family_city_add_guard: u32 city, u32 kind (1-3 a guard, 4 a member), u32 member. ->
    15222: u32 city, u32 kind, u8 0, u16 n guards; the guard joins the defenders.
15223 cs_family_city_donate: u32 city, u32 kind. -> 15224: u32 city, u32 kind, u8 0, u32 buff
    level, u32 donations, u8 can donate, u32 silver of one donation.
15225 cs_family_city_worship: u32 city. -> 15226: u32 city, u8 0, u32 times, u32 0, u16 0 rewards.
15227 cs_family_city_change_fighter: u32 city, u8 kind, u32 role. -> 15228: u32 city, u8 kind, u8
    0, u32 worship times.
15229 cs_family_city_npc_consume: u32 city. -> 15230: u32 city, u8 0, u32 guards hired, u16 4, u32
    prices (low, medium, high guard, a member).
15231 cs_family_city_fight_replay: u64 record id. -> 15232: u8 1 and a normal fight record.
15237 cs_familyCity_fight_process: u32 city. -> 15238: u32 city, u8 0, u32 start (200 s ago), u32
    interval 60, u32 server, u32 server, u16 n defenders, u16 n attackers, u16 n duels {u64 record,
    u32 attacker, string name, u32 defender, string name, u8 attacker won}.
15243 cs_family_city_worship_all: no fields. -> 15244: u8 0, u32 cities worshipped, u16 1 reward
    block (500 coins).

  POST /dev/citybattle/phase?phase=N     sets the phase (0-4) and pushes 15233.
  POST /dev/citybattle/schedule?start=S&interval=I   pushes 15239 (u32 start, u32 interval).
"""
import time

from . import arena
from .guild import guild_state
from .role import role_state
from ..log import log
from ..registry import on, route
from ..wire import Writer

SERVER = 1
SAMPLE_GUILD = (301, "桃园")
OWN = None  # the owner of a city held by the player's guild
# city id, owner guild id (OWN: the player's guild), owner name, highest bid, defenders
CITIES = [(10001, OWN, "", 800, 5), (10002, 0, "", 300, 0), (20001, 302, "虎牢", 1200, 8)]
BIDS = {10002: [(302, "虎牢", 3, 300, 2), (301, "桃园", 2, 200, SERVER)]}
PRICES = [1000, 2000, 3000, 500]
SILVER = 2000


def state(session):
    if session.player is None:
        session.player = {}
    st = session.player.setdefault("citybattle", {"phase": 1})
    st.setdefault("bids", {})
    st.setdefault("guards", [])
    st.setdefault("defenders", [[0, 20001, "刘备", 90000, 1, 0, 40]])
    st.setdefault("attackers", [[0, 20100, "吕布", 95000, 1, 0, 45]])
    st.setdefault("buff", [1, 0])
    return st


def _own_guild(session):
    g = guild_state(session)
    return (g["guild"]["id"], g["guild"]["name"]) if g.get("joined") else (0, "")


def _cities(session):
    """The map's cities with the first one's owner filled in."""
    guild_id, name = _own_guild(session)
    holder = (guild_id, name) if guild_id else SAMPLE_GUILD
    return [(c, holder[0], holder[1], b, d) if o is OWN else (c, o, n, b, d) for c, o, n, b, d in CITIES]


def _fighter(w, f):
    define, role, name, power, male, title, level = f
    w.u8(define).u32(role).string(name).u32(power).u8(male).u8(title).u32(level)


def _fighters(w, fighters):
    w.u16(len(fighters))
    for f in fighters:
        _fighter(w, f)


def _bids(session, city):
    st = state(session)
    rows = [tuple(b) for b in BIDS.get(city, [])]
    own = st["bids"].get(str(city))
    guild_id, name = _own_guild(session)
    if own:
        rows = [r for r in rows if r[0] != guild_id] + [(guild_id, name, 1, own, SERVER)]
    return sorted(rows, key=lambda r: -r[3])


def _write_bids(w, rows):
    w.u16(len(rows))
    for guild, name, level, price, server in rows:
        w.u32(guild).string(name).u8(level).u32(price).string(name).u32(server)


@on(15205, "cs_family_city_info")
def city_info(session, reader):
    guild_id, name = _own_guild(session)
    phase = state(session)["phase"]
    w = Writer().u8(0).string(name).u32(guild_id).u32(5000).u8(phase).u32(int(time.time()) + 3600)
    cities = _cities(session)
    w.u16(len(cities))
    for city, owner, owner_name, bid, defenders in cities:
        w.u32(city).u32(owner).string(owner_name).u32(bid).u32(SERVER).u8(1 if phase in (2, 3) else 0)
        w.u32(defenders)
    session.reply(15206, w)


@on(15215, "cs_family_city_detail")
def city_detail(session, reader):
    city = reader.u32()
    row = next((c for c in _cities(session) if c[0] == city), None)
    if row is None:
        session.reply(15216, Writer().u32(city).u8(1))
        return
    st = state(session)
    _, owner, owner_name, _, defenders = row
    phase = st["phase"]
    w = Writer().u32(city).u8(0).u16(1)
    w.u32(city).u32(owner).string(owner_name)
    w.u32(20001 if owner else 0).string("刘备" if owner else "").u32(9000 if owner else 0).u8(1).u8(0)
    w.u32(5000).u8(phase).u32(defenders).u32(st["buff"][0])
    _write_bids(w, _bids(session, city))
    if phase in (2, 3):
        w.u16(1).u8(1).string("吕布").u32(len(st["attackers"])).string("刘备").u32(len(st["defenders"]))
        w.u8(1).u8(0).u8(1).u8(0).u32(2).u32(SERVER)
    else:
        w.u16(0)
    w.u16(1).u32(5).u32(st.get("worshipped", 0)).u32(0)
    w.u32(SERVER)
    session.reply(15216, w)


@on(15211, "cs_family_city_auction")
def city_auction(session, reader):
    tier = reader.u8()
    city = reader.u32()
    guild_id, _ = _own_guild(session)
    if not guild_id:
        session.reply(15212, Writer().u8(0).u32(city).u8(2))
        return
    st = state(session)
    key = str(city)
    st["bids"][key] = st["bids"].get(key, 0) + 100 * max(tier, 1)
    session.save_player()
    w = Writer().u8(0).u32(city).u8(0)
    _write_bids(w, _bids(session, city))
    session.reply(15212, w)


@on(15213, "cs_family_city_guard")
def city_guard(session, reader):
    city = reader.u32()
    w = Writer().u32(city).u8(0)
    _fighters(w, state(session)["defenders"])
    session.reply(15214, w)


@on(15219, "cs_family_city_fighters")
def city_fighters(session, reader):
    city = reader.u32()
    st = state(session)
    w = Writer().u32(city).u8(0)
    _fighters(w, st["defenders"])
    _fighters(w, st["attackers"])
    session.reply(15220, w)


@on(15221, "cs_family_city_add_guard")
def city_add_guard(session, reader):
    city, kind, member = reader.u32(), reader.u32(), reader.u32()
    st = state(session)
    if not 1 <= kind <= 4:
        session.reply(15222, Writer().u32(city).u32(kind).u8(1))
        return
    guard = [1, 90000 + len(st["guards"]), "守军%d" % kind, 5000 * kind, 1, 0, 30] if kind < 4 else \
        [0, member, "雇佣", 8000, 1, 0, 35]
    st["guards"].append(guard)
    st["defenders"].append(guard)
    session.save_player()
    w = Writer().u32(city).u32(kind).u8(0)
    _fighters(w, st["guards"])
    session.reply(15222, w)


@on(15223, "cs_family_city_donate")
def city_donate(session, reader):
    city, kind = reader.u32(), reader.u32()
    st = state(session)
    if kind == 2:
        st["buff"][1] += 1
        if st["buff"][1] >= 2 * (st["buff"][0] + 1):
            st["buff"] = [st["buff"][0] + 1, 0]
        session.save_player()
    session.reply(15224, Writer().u32(city).u32(kind).u8(0).u32(st["buff"][0]).u32(st["buff"][1]).u8(1).u32(SILVER))


@on(15225, "cs_family_city_worship")
def city_worship(session, reader):
    city = reader.u32()
    st = state(session)
    st["worshipped"] = st.get("worshipped", 0) + 1
    session.save_player()
    session.reply(15226, Writer().u32(city).u8(0).u32(st["worshipped"]).u32(0).u16(0))


@on(15227, "cs_family_city_change_fighter")
def city_change_fighter(session, reader):
    city, kind, role = reader.u32(), reader.u8(), reader.u32()
    st = state(session)
    me = role or role_state(session)["uid"]
    lists = (st["defenders"], st["attackers"]) if kind == 1 else (st["attackers"], st["defenders"])
    moved = [f for f in lists[0] if f[1] == me]
    for f in moved:
        lists[0].remove(f)
    lists[1].extend(moved or [[0, me, "我", 1000, 1, 0, 30]])
    session.save_player()
    session.reply(15228, Writer().u32(city).u8(kind).u8(0).u32(0))


@on(15229, "cs_family_city_npc_consume")
def city_npc_consume(session, reader):
    city = reader.u32()
    w = Writer().u32(city).u8(0).u32(len(state(session)["guards"])).u16(len(PRICES))
    for p in PRICES:
        w.u32(p)
    session.reply(15230, w)


@on(15237, "cs_familyCity_fight_process")
def city_fight_process(session, reader):
    city = reader.u32()
    st = state(session)
    w = Writer().u32(city).u8(0).u32(int(time.time()) - 200).u32(60).u32(2).u32(SERVER)
    _fighters(w, st["defenders"])
    _fighters(w, st["attackers"])
    attacker, defender = st["attackers"][0], st["defenders"][0]
    w.u16(3)
    for i in range(3):
        w.u64(7000 + i).u32(attacker[1]).string(attacker[2]).u32(defender[1]).string(defender[2]).u8(i % 2)
    session.reply(15238, w)


@on(15243, "cs_family_city_worship_all")
def city_worship_all(session, reader):
    reward = Writer().u32(500).u32(0).u32(0).u32(0).u32(0).u16(0).u16(0)
    session.reply(15244, Writer().u8(0).u32(len(CITIES)).u16(1).raw(reward.bytes()))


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


