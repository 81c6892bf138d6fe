"""The guild war and the guild boss: phase times, sign-up, the two guilds, attacks, results,
reports and replays; the four bosses, hatching, feeding, the time, attacks and ranks. The state
lives in the player's guild store (guild.py), so it survives a reconnection; the fights are the
campaign's sample fight.

13501 request: no fields.      -> 13502: u8 1, u16 0, u8 state, u8 signed, u16 sign need, u16 period,
                                  u32 pre-begin, pre-end, random-end, battle, result times, u32
                                  score, u16 stars, attacks, attacks used, defends, defends used,
                                  u32 rank, u16 win, draw and lose scores.
13503 request: no fields.      -> 13504: u8 1 (signed up), 4 already signed.
13508 request: no fields.      -> 13509: u8 1; own side u16 1 block, enemy side u16 1 block; a block
                                  is u32 family id, u32 server id, str name, u32 star, u32 world
                                  rank, u16 n members (u32 role id, str name, u8 title, u8 joined,
                                  u8 attacks left, u8 defences left, u8 stars). 5 unless signed up.
13510 request: u32 server id, u32 family id, u32 role id.
                               -> 13511: u8 1, u64 replay id, u8 stars, the fight; 3 without attacks
                                  left, 4 for a role not in the enemy guild.
13512 request: no fields.      -> 13513: u8 1, u16 1, u8 result, u16 own stars, u16 enemy stars, u32
                                  new rank, u32 old rank, u32 enemy server, str enemy name.
13515 request: no fields.      -> 13516: u8 1, u16 n fight records (u8 stars, u8 result, str
                                  attacker, str defender, str result name, u64 id, u32 attacker id,
                                  u32 defender id).
13519 request: u64 record id.  -> 13520: the fight.
13521 request: u32 role id.    -> 13522: u16 n records whose defender is that role.
14301 request: no fields.      -> 14302: u8 1, u16 4 bosses (u8 pos, u8 unlocked, u8 attacks used, u8
                                  state, u16 level, u16 general, u32 start, u64 hp, u64 max hp, u8
                                  attack limit, u8 killed, u32 duration, u32 end time); a new
                                  player's bosses are out (1), an egg (2), hatched (3) and killed (4).
14304 request: u8 pos.         -> 14305: u8 1, u16 1, the fight (the boss loses 100 hp, killed at 0);
                                  2 for a boss that is not out, 4 without attacks left.
14306 / 14308 request: u8 pos. -> 14307 / 14309: u8 1 (hatched to level 1 / fed a level), 2 for a
                                  boss in another state.
14310 request: u8 pos, u32 time -> 14311: u8 1 (the boss waits for that time), 2 otherwise.
14314 request: u8 pos.         -> 14315: u8 1, u8 0, u16 n (u32 role id, u8 rank, u64 damage, str).

Control routes (every connected client):
  POST /dev/guildwar/phase?phase=signup|fight|result|over   moves the war's times around now.
  POST /dev/guildwar/star?attacker=A&defender=D&stars=S     pushes 13523 (and applies it).
  POST /dev/guildwar/sign?value=V                           pushes 13524.
  POST /dev/guildboss/attack?pos=P&damage=D&name=N          pushes 14317.
  POST /dev/guildboss/dead?pos=P&kind=K                     pushes 14318 (the boss killed).
"""
import time

from ..log import log
from ..registry import on, route
from ..wire import Writer
from .campaign import _fight_body
from .guild import _number, _sessions, _text, guild_state
from .role import role_state

ENEMY_SERVER = 2
ENEMY = {"id": 901, "name": "魏", "star": 0, "rank": 6,
         "members": [[40001 + k, "魏将%d" % (k + 1), 1 if k == 0 else 0, 3, 3 - k, 0] for k in range(3)]}
BOSS_GENERAL = 1001


def _war(session):
    store = guild_state(session)
    war = store.setdefault("war", {})
    now = int(time.time())
    war.setdefault("times", _times("signup", now))
    war.setdefault("signed", False)
    war.setdefault("attacks", 3)
    war.setdefault("stars", 0)
    war.setdefault("records", [])
    war.setdefault("enemy", [list(m) for m in ENEMY["members"]])
    return war


def _times(phase, now):
    """Pre-begin, pre-end, random-end, battle and result times putting now into the phase."""
    starts = {"signup": -60, "fight": -2460, "result": -3660, "over": -4860}
    begin = now + starts.get(phase, -60)
    return [begin, begin + 1200, begin + 2400, begin + 3600, begin + 4800]


def _record_block(w, r):
    stars, result, attacker, defender, uid, attacker_id, defender_id = r
    w.u8(stars).u8(result).string(attacker).string(defender).string(attacker).u64(uid).u32(attacker_id)
    return w.u32(defender_id)


@on(13501, "family_fight_info")
def family_fight_info(session, reader):
    war = _war(session)
    w = Writer().u8(1).u16(0).u8(1).u8(1 if war["signed"] else 0).u16(1).u16(1)
    for t in war["times"]:
        w.u32(t)
    w.u32(120).u16(war["stars"]).u16(3).u16(3 - war["attacks"]).u16(3).u16(0).u32(5).u16(30).u16(20).u16(10)
    session.reply(13502, w)


@on(13503, "family_fight_sign")
def family_fight_sign(session, reader):
    war = _war(session)
    result = 4 if war["signed"] else 1
    war["signed"] = True
    session.save_player()
    session.reply(13504, Writer().u8(result))


def _block(w, family_id, server, name, star, rank, members):
    w.u32(family_id).u32(server).string(name).u32(star).u32(rank).u16(len(members))
    for role_id, mname, title, attacks, defences, stars in members:
        w.u32(role_id).string(mname).u8(title).u8(1).u8(attacks).u8(defences).u8(stars)
    return w


@on(13508, "family_fighter_info")
def family_fighter_info(session, reader):
    war = _war(session)
    if not war["signed"]:
        session.reply(13509, Writer().u8(5))
        return
    role = role_state(session)
    g = guild_state(session)["guild"]
    own = [[role["uid"], role["name"], 1, war["attacks"], 3, war["stars"]], [20002, "关羽", 2, 3, 3, 0]]
    w = Writer().u8(1).u16(1)
    _block(w, g["id"], 1, g["name"], war["stars"], g["world_rank"], own)
    w.u16(1)
    _block(w, ENEMY["id"], ENEMY_SERVER, ENEMY["name"], 0, ENEMY["rank"], war["enemy"])
    session.reply(13509, w)


@on(13510, "family_fight_attack")
def family_fight_attack(session, reader):
    reader.u32()
    reader.u32()
    target = reader.u32()
    war = _war(session)
    enemy = next((m for m in war["enemy"] if m[0] == target), None)
    if enemy is None:
        session.reply(13511, Writer().u8(4))
        return
    if war["attacks"] <= 0:
        session.reply(13511, Writer().u8(3))
        return
    stars = 2 if enemy[4] > 0 else 0
    war["attacks"] -= 1
    war["stars"] += stars
    enemy[4] = max(0, enemy[4] - stars)
    uid = 700000 + len(war["records"]) + 1
    role = role_state(session)
    war["records"].append([stars, 2, role["name"], enemy[1], uid, role["uid"], target])
    session.save_player()
    log("guild war: %s attacked %d for %d stars", role["name"], target, stars)
    session.reply(13511, Writer().u8(1).u64(uid).u8(stars).raw(_fight_body()))


@on(13512, "family_fight_result")
def family_fight_result(session, reader):
    war = _war(session)
    w = Writer().u8(1).u16(1).u8(1 if war["stars"] > 0 else 2).u16(war["stars"]).u16(1).u32(4).u32(5)
    session.reply(13513, w.u32(ENEMY_SERVER).string(ENEMY["name"]))


@on(13515, "family_get_fight_record_list")
def family_get_fight_record_list(session, reader):
    records = _war(session)["records"]
    w = Writer().u8(1).u16(len(records))
    for r in records:
        _record_block(w, r)
    session.reply(13516, w)


@on(13519, "family_fight_replay")
def family_fight_replay(session, reader):
    reader.u64()
    session.reply(13520, Writer().raw(_fight_body()))


@on(13521, "familyfighte_get_fighter_history")
def familyfighte_get_fighter_history(session, reader):
    role_id = reader.u32()
    records = [r for r in _war(session)["records"] if r[6] == role_id]
    w = Writer().u16(len(records))
    for r in records:
        _record_block(w, r)
    session.reply(13522, w)


# --- bosses

def _bosses(session):
    store = guild_state(session)
    if "bosses" not in store:
        now = int(time.time())
        store["bosses"] = [
            {"pos": 1, "state": 3, "level": 2, "start": now - 60, "hp": 1000, "max": 1000, "used": 0, "end": now + 3600},
            {"pos": 2, "state": 0, "level": 0, "start": 0, "hp": 0, "max": 0, "used": 0, "end": 0},
            {"pos": 3, "state": 1, "level": 1, "start": 0, "hp": 800, "max": 800, "used": 0, "end": 0},
            {"pos": 4, "state": 4, "level": 3, "start": now - 7200, "hp": 0, "max": 1500, "used": 3, "end": 0},
        ]
        store["boss_damage"] = []
    return store["bosses"]


def _boss(session, pos):
    return next((b for b in _bosses(session) if b["pos"] == pos), None)


@on(14301, "familyBoss_base_info")
def family_boss_base_info(session, reader):
    bosses = _bosses(session)
    w = Writer().u8(1).u16(len(bosses))
    for b in bosses:
        w.u8(b["pos"]).u8(1).u8(b["used"]).u8(b["state"]).u16(b["level"]).u16(BOSS_GENERAL).u32(b["start"])
        w.u64(b["hp"]).u64(b["max"]).u8(3).u8(1 if b["state"] == 4 else 0).u32(3600).u32(b["end"])
    session.reply(14302, w)


@on(14304, "familyBoss_attack")
def family_boss_attack(session, reader):
    b = _boss(session, reader.u8())
    if b is None or b["state"] != 3:
        session.reply(14305, Writer().u8(2))
        return
    if b["used"] >= 3:
        session.reply(14305, Writer().u8(4))
        return
    b["used"] += 1
    b["hp"] = max(0, b["hp"] - 100)
    if b["hp"] == 0:
        b["state"] = 4
    role = role_state(session)
    guild_state(session)["boss_damage"].append([role["uid"], role["name"], 100])
    session.save_player()
    session.reply(14305, Writer().u8(1).u16(1).raw(_fight_body()))


def _boss_step(session, number, want_state, change):
    b = _boss(session, session.values.pop("boss_pos", 0))
    if b is None or b["state"] not in want_state:
        session.reply(number, Writer().u8(2))
        return
    change(b)
    session.save_player()
    session.reply(number, Writer().u8(1))


@on(14306, "familyBoss_hatch_egg")
def family_boss_hatch_egg(session, reader):
    session.values["boss_pos"] = reader.u8()
    _boss_step(session, 14307, (0,), lambda b: b.update(state=1, level=1, hp=800, max=800))


@on(14308, "familyBoss_feed_boss")
def family_boss_feed_boss(session, reader):
    session.values["boss_pos"] = reader.u8()
    _boss_step(session, 14309, (1,), lambda b: b.update(level=b["level"] + 1, max=b["max"] + 200, hp=b["max"] + 200))


@on(14310, "familyBoss_set_boss_time")
def family_boss_set_boss_time(session, reader):
    session.values["boss_pos"] = reader.u8()
    when = reader.u32()
    _boss_step(session, 14311, (1,), lambda b: b.update(state=2, start=when))


@on(14314, "familyBoss_get_rank")
def family_boss_get_rank(session, reader):
    reader.u8()
    totals = {}
    for role_id, name, damage in guild_state(session).get("boss_damage", []):
        totals.setdefault((role_id, name), 0)
        totals[(role_id, name)] += damage
    lines = sorted(totals.items(), key=lambda kv: -kv[1])[:10]
    w = Writer().u8(1).u8(0).u16(len(lines))
    for rank, ((role_id, name), damage) in enumerate(lines, 1):
        w.u32(role_id).u8(rank).u64(damage).string(name)
    session.reply(14315, w)


# --- control routes

@route("POST", "/dev/guildwar/phase")
def war_phase(request):
    phase = request.query.get("phase", "")
    if phase not in ("signup", "fight", "result", "over"):
        return _text(400, "phase is signup, fight, result or over")
    now = int(time.time())
    for s in _sessions(request):
        _war(s)["times"] = _times(phase, now)
        s.save_player()
    return _text(200, "guild war phase " + phase)


@route("POST", "/dev/guildwar/star")
def war_star(request):
    q = request.query
    attacker, defender = _number(q, "attacker", 2 ** 32 - 1), _number(q, "defender", 2 ** 32 - 1)
    stars = _number(q, "stars", 0xFFFF, 1)
    if None in (attacker, defender, stars):
        return _text(400, "attacker and defender (u32) and stars (u16) are numbers")
    for s in _sessions(request):
        war = _war(s)
        for m in war["enemy"]:
            if m[0] == defender:
                m[4] = max(0, m[4] - stars)
        s.save_player()
        w = Writer().u32(attacker).u32(defender).u8(0).u16(stars)
        _record_block(w, [stars, 2, "", "", 0, attacker, defender])
        s.push(13523, w)
    return _text(200, "pushed 13523")


@route("POST", "/dev/guildwar/sign")
def war_sign(request):
    value = _number(request.query, "value", 255, 1)
    if value is None:
        return _text(400, "value is a u8")
    for s in _sessions(request):
        _war(s)["signed"] = value == 1
        s.save_player()
        s.push(13524, Writer().u8(value))
    return _text(200, "pushed 13524")


@route("POST", "/dev/guildboss/attack")
def boss_attack(request):
    q = request.query
    pos, damage = _number(q, "pos", 255, 1), _number(q, "damage", 2 ** 64 - 1, 100)
    name = q.get("name", "关羽")
    if pos is None or damage is None or len(name.encode("utf-8")) > 0xFFFF:
        return _text(400, "pos (u8) and damage (u64) are numbers")
    for s in _sessions(request):
        s.push(14317, Writer().string(name).u64(damage).u8(pos))
    return _text(200, "pushed 14317")


@route("POST", "/dev/guildboss/dead")
def boss_dead(request):
    q = request.query
    pos, kind = _number(q, "pos", 255, 1), _number(q, "kind", 255, 1)
    if pos is None or kind is None:
        return _text(400, "pos and kind are u8")
    for s in _sessions(request):
        b = _boss(s, pos)
        if b:
            b.update(state=4, hp=0)
            s.save_player()
        s.push(14318, Writer().u8(pos).u8(kind))
    return _text(200, "pushed 14318")
