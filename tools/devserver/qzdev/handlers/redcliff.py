"""The red cliff battleship war of the player's guild: the sign-up state, one battle (started by a dev
route) with the player's Shu ship, two team-mates and two Wei ships on three islands, sailing,
forts, blows, chat, reports and the end; kept in the player's state.

Ship entry: u32 role id, string name, u16 ship type, u8 camp (2 Wei, 3 Shu), u8 state (1 lying,
2 sailing, 3 in a fort), u16 start, u16 destination, u64 start time, u64 dead time, u16 home point,
u64 cool-down, u8 blow status, u16 blow count. Member entry: u32 role id, string name, u8 male,
u8 title, u64 fight power, u16 level, u16 hit-point percent. Island detail entry: u16 island id,
u8 owner, u16 output, u64 next fight, u16 n defender members, u16 n attacker members.
A reward block: five u32 amounts, u16 n items {u16 type, u8 level, u8 rank, u16 count}, u16 n
generals {u16 quality, u16 level, u16 type}.

16410 cs_familyShip_fight_info: none. -> 16411: u8 status (1 unless the status route set another), u64 state change, u16 score, u16 battle
    id (0 before the dev route starts one), u16 rank.
16412 cs_familyShip_sign / 16414 cs_familyShip_cancelSign: none. -> 16413: u8 1, u16 average waiting
    seconds (30, or as the route set it) / 16415: u8 1.
16417 cs_familyShip_mainInfo: none. -> 16418: u16 Wei and Shu resources, u16 to win, u16 leave cost,
    u64 end, u64 begin, u16 n {u16 island, u8 owner}, u16 n ship entries, u8 wind, u8 speed-up %.
16422 cs_familyShip_changeShip: u16 type. -> 16423: u8 1 (3 while sailing); push 16428 {u32 role,
    u16 type}.
16429 cs_familyShip_moveToPosition: u16 destination, u16 start, u8 kind. -> 16450: u8 1 (2 unless
    lying); push 16427 {u16 1, u32 role, u8 state, u16 start, u16 destination, u64 start time,
    u64 dead time} sailing, and SAIL_SECONDS later the arrival (state 1 at the destination).
16453 cs_familyShip_back: none. -> 16454: u8 1 (2 unless sailing); the ship lies where it set out.
16431 cs_familyShip_rankInfo: none. -> 16432: u16 n {u32 role, string name, u16 kills, u16 deaths,
    u16 occupations, u8 camp}.
16433 cs_familyShip_fortInfo: u16 island. -> 16434: u8 1, u16 1 island detail entry (u8 2 for
    another island id).
16436 cs_familyShip_viewBattleList: u16 island. -> 16437: u8 1, u16 n {u32 replay id, string
    attacker, string defender, u64, u64, string winner}.
16439 cs_familyShip_viewReplay: u32 replay id, u16 island. -> 16440: u8 1, u16 1, a fight record.
16444 cs_familyShip_enterFort: u16 island. -> 16445: u8 1, u64 cool-down 0, u16 1 island detail
    entry; the ship is in the fort (push 16427); a fort fight against the Wei defender is recorded.
16446 cs_familyShip_leaveFort: none. -> 16447: u8 1 (2 outside a fort); the ship lies at the island.
16456 cs_familyShip_viewOther: u32 role. -> 16458: u32 role, string name, u16 level, u64 power,
    u16 0, u32 0, u32 0.
16459 cs_familyShip_rankList: none. -> 16460: u16 rank 3, a reward block of 300 coins, u16 n {u8 rank,
    u32 role, string name, u16 score, u16 wins, a reward block} for the player and the two team-mates.
16462 cs_familyShip_choseFort: u16 island. -> 16463: u16 1, then the chosen islands pushed (16464).
16466 cs_familyShip_choseUpdate: none. -> 16464: u16 n {u32 role, u16 island}.
16467 cs_familyShip_firstWinReward: none. -> 16468: u64 first-win time, u16 1 reward block of 500 coins.
16470 cs_familyShip_GroupChat: u32 phrase. -> 16471: u8 1, u16 1 {u64 time, u32 role, u32 phrase}.
16472 cs_familyShip_ChatInfo: u32 count. -> 16473: u8 1, u8 0, u16 n chat entries.
16475 cs_familyShip_blow / 16477 cs_familyShip_CancelBlow: none. -> 16476 / 16478: u8 1, u8 new
    blow state (16476: u8 2 without wind); push 16482 {u32 role, u8 blow status}.

POST /dev/redcliff/battle?id=N starts battle N for every player online (0 ends it). POST
/dev/redcliff/match?begin=N starts battle 1 beginning in N seconds and pushes the match 16416 {u32 begin,
u16 n Shu member entries, u16 n Wei member entries}; POST /dev/redcliff/average?seconds=N sets the
average waiting time of 16413; POST /dev/redcliff/signstate?status=S&change=N pushes 16442 {u8 status,
u64 state change N seconds ahead}. POST
/dev/redcliff/status?value=N sets the status 16411 reports (3: the mode has closed). POST
/dev/redcliff/push?what=fight|wind|rice|owner|end pushes 16455 {string attacker, string defender,
u32 role, u16 kills, u8 flag 0}, 16480 {u8 1, u8 1, u8 40}, 16448 {u16 Wei, u16 Shu}, 16449
{u16 n {u16 island, u8 owner}} or the end: 16469 (one reward block of 500 coins) and 16441 {u8 1,
a reward block, two rank lists}.
"""
import threading
import time

from . import arena
from .role import role_state
from ..log import log
from ..registry import on, route
from ..wire import Writer

SAIL_SECONDS = 2  # the dev server's ships arrive quickly so that a road waits little
ISLANDS = (10001, 10002, 10003)
WIN = 150
LEAVE_COST = 30
WIND_PERCENT = 40
MATES = [(600101, "关羽", 3, 3002, 2), (600102, "张飞", 3, 3003, 1)]
ENEMIES = [(600201, "曹仁", 2, 2001, 1, 10002), (600202, "夏侯惇", 2, 2002, 2, None)]


def _holder(session):
    return session.player if session.player is not None else session.values


def _uid(session):
    return int(role_state(session)["uid"]) if session.player is not None else 10001


def _name(session):
    return role_state(session)["name"] if session.player is not None else "主公"


def state(session):
    holder = _holder(session)
    if "redcliff" not in holder:
        holder["redcliff"] = {"battle": 0, "begin": 0, "end": 0, "wei": 0, "shu": 0, "wind": 0, "ships": [],
                              "owners": {}, "replays": [], "next_replay": 9001, "chats": [], "chosen": []}
    return holder["redcliff"]


def _save(session):
    if session.player is not None:
        session.save_player()


def _ship(role, name, camp, home, ship_type, state_=1, start=None):
    return {"role": role, "name": name, "type": ship_type, "camp": camp, "state": state_,
            "start": start or home, "dest": 0, "start_time": 0, "dead": 0, "home": home, "blow": 0}


def start_battle(session, battle_id):
    st = state(session)
    now = int(time.time())
    st.update({"battle": battle_id, "begin": now - 1, "end": now + 3600, "wei": 20, "shu": 10, "wind": 0,
               "owners": {"10001": 1, "10002": 2, "10003": 3}, "replays": [], "chats": []})
    ships = [_ship(_uid(session), _name(session), 3, 3001, 1)]
    ships += [_ship(r, n, c, h, t) for r, n, c, h, t in MATES]
    for r, n, c, h, t, fort in ENEMIES:
        ships.append(_ship(r, n, c, h, t, 3 if fort else 1, fort))
    st["ships"] = ships if battle_id else []
    _save(session)


def _own(session):
    for s in state(session)["ships"]:
        if s["role"] == _uid(session):
            return s
    return None


def _write_ship(w, s):
    return w.u32(s["role"]).string(s["name"]).u16(s["type"]).u8(s["camp"]).u8(s["state"]).u16(s["start"]) \
        .u16(s["dest"]).u64(s["start_time"]).u64(s["dead"]).u16(s["home"]).u64(0).u8(s["blow"]).u16(0)


def _member(w, s, hp=100):
    return w.u32(s["role"]).string(s["name"]).u8(1).u8(0).u64(12000).u16(40).u16(hp)


def _detail(session, w, island):
    st = state(session)
    here = [s for s in st["ships"] if s["state"] == 3 and s["start"] == island]
    owner = st["owners"].get(str(island), 1)
    defenders = [s for s in here if s["camp"] == owner]
    attackers = [s for s in here if s["camp"] != owner]
    w.u16(island).u8(owner).u16(10 if island == 10002 else 5).u64(int(time.time()) + 300)
    w.u16(len(defenders))
    for s in defenders:
        _member(w, s)
    w.u16(len(attackers))
    for s in attackers:
        _member(w, s, 60)
    return w


def _position(session, s):
    w = Writer().u16(1).u32(s["role"]).u8(s["state"]).u16(s["start"]).u16(s["dest"]).u64(s["start_time"]).u64(s["dead"])
    session.push(16427, w)


def _reward(w, coins=0):
    return w.u32(coins).u32(0).u32(0).u32(0).u32(0).u16(0).u16(0)


@on(16410, "cs_familyShip_fight_info")
def fight_info(session, reader):
    st = state(session)
    session.reply(16411, Writer().u8(st.get("status", 1)).u64(int(time.time()) + 3600).u16(120).u16(st["battle"]).u16(3))


@on(16412, "cs_familyShip_sign")
def sign(session, reader):
    session.reply(16413, Writer().u8(1).u16(state(session).get("average", 30)))


@on(16414, "cs_familyShip_cancelSign")
def cancel_sign(session, reader):
    session.reply(16415, Writer().u8(1))


@on(16417, "cs_familyShip_mainInfo")
def main_info(session, reader):
    st = state(session)
    w = Writer().u16(st["wei"]).u16(st["shu"]).u16(WIN).u16(LEAVE_COST).u64(st["end"]).u64(st["begin"])
    w.u16(len(ISLANDS))
    for island in ISLANDS:
        w.u16(island).u8(st["owners"].get(str(island), 1))
    w.u16(len(st["ships"]))
    for s in st["ships"]:
        _write_ship(w, s)
    session.reply(16418, w.u8(st["wind"]).u8(WIND_PERCENT))


@on(16422, "cs_familyShip_changeShip")
def change_ship(session, reader):
    ship_type = reader.u16()
    own = _own(session)
    if own is None or own["state"] == 2:
        session.reply(16423, Writer().u8(3))
        return
    own["type"] = ship_type
    _save(session)
    session.reply(16423, Writer().u8(1))
    session.push(16428, Writer().u32(own["role"]).u16(ship_type))


def _arrive(session, role, started):
    for s in state(session)["ships"]:
        if s["role"] == role and s["state"] == 2 and s["start_time"] == started:
            s.update({"state": 1, "start": s["dest"], "dest": 0, "start_time": 0})
            _save(session)
            log("redcliff: ship %d arrives at %d", role, s["start"])
            _position(session, s)


@on(16429, "cs_familyShip_moveToPosition")
def move(session, reader):
    destination, start, kind = reader.u16(), reader.u16(), reader.u8()
    own = _own(session)
    if own is None or own["state"] != 1 or own["dead"]:
        session.reply(16450, Writer().u8(2))
        return
    now = int(time.time())
    own.update({"state": 2, "dest": own["home"] if kind == 2 else destination, "start_time": now})
    _save(session)
    log("redcliff: ship %d sails from %d to %d", own["role"], start, own["dest"])
    session.reply(16450, Writer().u8(1))
    _position(session, own)
    timer = threading.Timer(SAIL_SECONDS, _arrive, args=(session, own["role"], now))
    timer.daemon = True
    timer.start()


@on(16453, "cs_familyShip_back")
def back(session, reader):
    own = _own(session)
    if own is None or own["state"] != 2:
        session.reply(16454, Writer().u8(2))
        return
    own.update({"state": 1, "dest": 0, "start_time": 0})
    _save(session)
    session.reply(16454, Writer().u8(1))
    _position(session, own)


@on(16431, "cs_familyShip_rankInfo")
def rank_info(session, reader):
    ships = state(session)["ships"]
    w = Writer().u16(len(ships))
    for k, s in enumerate(ships):
        w.u32(s["role"]).string(s["name"]).u16(3 - k % 3).u16(k % 2).u16(k % 3).u8(s["camp"])
    session.reply(16432, w)


@on(16433, "cs_familyShip_fortInfo")
def fort_info(session, reader):
    island = reader.u16()
    if island not in ISLANDS:
        session.reply(16434, Writer().u8(2))
        return
    session.reply(16434, _detail(session, Writer().u8(1).u16(1), island))


@on(16436, "cs_familyShip_viewBattleList")
def battle_list(session, reader):
    island = reader.u16()
    replays = [r for r in state(session)["replays"] if r["island"] == island]
    w = Writer().u8(1).u16(len(replays))
    for r in replays:
        w.u32(r["id"]).string(r["atk"]).string(r["def"]).u64(12000).u64(9000).string(r["winner"])
    session.reply(16437, w)


@on(16439, "cs_familyShip_viewReplay")
def view_replay(session, reader):
    replay, island = reader.u32(), reader.u16()
    log("redcliff: replay %d of island %d", replay, island)
    session.reply(16440, Writer().u8(1).u16(1).raw(arena.fight_body(session)))


@on(16444, "cs_familyShip_enterFort")
def enter_fort(session, reader):
    island = reader.u16()
    st = state(session)
    own = _own(session)
    if own is None or own["state"] != 1 or own["start"] != island:
        session.reply(16445, Writer().u8(3))
        return
    own["state"] = 3
    defender = next((s for s in st["ships"] if s["state"] == 3 and s["start"] == island and s["camp"] != own["camp"]),
                    None)
    if defender is not None:
        st["replays"].insert(0, {"id": st["next_replay"], "island": island, "atk": own["name"], "def": defender["name"],
                                 "winner": own["name"]})
        st["next_replay"] += 1
    _save(session)
    session.reply(16445, _detail(session, Writer().u8(1).u64(0).u16(1), island))
    _position(session, own)


@on(16446, "cs_familyShip_leaveFort")
def leave_fort(session, reader):
    own = _own(session)
    if own is None or own["state"] != 3:
        session.reply(16447, Writer().u8(2))
        return
    own["state"] = 1
    _save(session)
    session.reply(16447, Writer().u8(1))
    _position(session, own)


@on(16456, "cs_familyShip_viewOther")
def view_other(session, reader):
    role = reader.u32()
    name = next((s["name"] for s in state(session)["ships"] if s["role"] == role), "")
    session.reply(16458, Writer().u32(role).string(name).u16(40).u64(12000).u16(0).u32(0).u32(0))


@on(16459, "cs_familyShip_rankList")
def rank_list(session, reader):
    rows = [(_uid(session), _name(session))] + [(r, n) for r, n, _, _, _ in MATES]
    w = _reward(Writer().u16(3), 300).u16(len(rows))
    for k, (role, name) in enumerate(rows):
        _reward(w.u8(k + 1).u32(role).string(name).u16(300 - 50 * k).u16(5 - k), 200 - 50 * k)
    session.reply(16460, w)


@on(16462, "cs_familyShip_choseFort")
def chose_fort(session, reader):
    island = reader.u16()
    st = state(session)
    st["chosen"] = [c for c in st["chosen"] if c[0] != _uid(session)] + [(_uid(session), island)]
    _save(session)
    session.reply(16463, Writer().u16(1))
    session.push(16464, _chosen(session))


def _chosen(session):
    chosen = state(session)["chosen"]
    w = Writer().u16(len(chosen))
    for role, island in chosen:
        w.u32(role).u16(island)
    return w


@on(16466, "cs_familyShip_choseUpdate")
def chose_update(session, reader):
    session.reply(16464, _chosen(session))


@on(16467, "cs_familyShip_firstWinReward")
def first_win(session, reader):
    session.reply(16468, _reward(Writer().u64(int(time.time()) + 86400).u16(1), 500))


def _chat(w, c):
    return w.u64(c["time"]).u32(c["role"]).u32(c["phrase"])


@on(16470, "cs_familyShip_GroupChat")
def group_chat(session, reader):
    entry = {"time": int(time.time()), "role": _uid(session), "phrase": reader.u32()}
    state(session)["chats"].append(entry)
    _save(session)
    session.reply(16471, _chat(Writer().u8(1).u16(1), entry))


@on(16472, "cs_familyShip_ChatInfo")
def chat_info(session, reader):
    count = reader.u32()
    chats = state(session)["chats"][-count:] if count else []
    w = Writer().u8(1).u8(0).u16(len(chats))
    for c in chats:
        _chat(w, c)
    session.reply(16473, w)


def _blow(session, number, on_):
    st = state(session)
    own = _own(session)
    if own is None or (on_ and not st["wind"]):
        session.reply(number, Writer().u8(2))
        return
    own["blow"] = 1 if on_ else 0
    _save(session)
    session.reply(number, Writer().u8(1).u8(own["blow"]))
    session.push(16482, Writer().u32(own["role"]).u8(own["blow"]))


@on(16475, "cs_familyShip_blow")
def blow(session, reader):
    _blow(session, 16476, True)


@on(16477, "cs_familyShip_CancelBlow")
def cancel_blow(session, reader):
    _blow(session, 16478, False)


def _text(status, body):
    return status, {"Content-Type": "text/plain"}, body


@route("POST", "/dev/redcliff/battle")
def battle(request):
    try:
        battle_id = int(request.query.get("id", "1"))
    except ValueError:
        return _text(400, "id is a number")
    for s in list(request.server.game.sessions):
        start_battle(s, battle_id)
    return _text(200, "battle %d" % battle_id)


@route("POST", "/dev/redcliff/status")
def status(request):
    try:
        value = int(request.query.get("value", "1"))
    except ValueError:
        return _text(400, "value is a number")
    if not 0 <= value <= 255:
        return _text(400, "value is a byte")
    for s in list(request.server.game.sessions):
        state(s)["status"] = value
        _save(s)
    return _text(200, "status %d" % value)


def _end(session):
    st = state(session)
    session.push(16469, _reward(Writer().u64(int(time.time()) + 86400).u16(1), 500))
    w = _reward(Writer().u8(1), 1000)
    for camp in (3, 2):
        ships = [s for s in st["ships"] if s["camp"] == camp]
        w.u16(len(ships))
        for s in ships:
            w.u32(s["role"]).string(s["name"]).u16(1).u16(0).u16(1).u8(camp)
    st["battle"] = 0
    _save(session)
    session.push(16441, w)


@route("POST", "/dev/redcliff/push")
def push(request):
    what = request.query.get("what", "")
    if what not in ("fight", "wind", "rice", "owner", "end"):
        return _text(400, "what is one of end, fight, owner, rice, wind")
    for s in list(request.server.game.sessions):
        st = state(s)
        if what == "fight":
            s.push(16455, Writer().string(_name(s)).string("曹仁").u32(_uid(s)).u16(2).u8(0))
        elif what == "wind":
            st["wind"] = 1
            s.push(16480, Writer().u8(1).u8(1).u8(WIND_PERCENT))
        elif what == "rice":
            st["shu"] += 10
            s.push(16448, Writer().u16(st["wei"]).u16(st["shu"]))
        elif what == "owner":
            st["owners"]["10001"] = 3
            s.push(16449, Writer().u16(1).u16(10001).u8(3))
        else:
            _end(s)
        _save(s)
    return _text(200, "pushed " + what)


def _signup_int(request, name, default):
    try:
        return int(request.query.get(name, str(default))), None
    except ValueError:
        return None, _text(400, "%s is a number" % name)


@route("POST", "/dev/redcliff/match")
def match(request):
    begin, error = _signup_int(request, "begin", 5)
    if error:
        return error
    for s in list(request.server.game.sessions):
        start_battle(s, 1)
        st = state(s)
        st.update({"begin": int(time.time()) + begin, "chosen": []})
        _save(s)
        w = Writer().u32(st["begin"])
        for camp in (3, 2):
            ships = [ship for ship in st["ships"] if ship["camp"] == camp]
            w.u16(len(ships))
            for ship in ships:
                _member(w, ship)
        s.push(16416, w)
    return _text(200, "matched, begin in %d s" % begin)


@route("POST", "/dev/redcliff/average")
def average(request):
    seconds, error = _signup_int(request, "seconds", 30)
    if error:
        return error
    for s in list(request.server.game.sessions):
        state(s)["average"] = seconds
        _save(s)
    return _text(200, "average %d s" % seconds)


@route("POST", "/dev/redcliff/signstate")
def sign_state(request):
    value, error = _signup_int(request, "status", 1)
    change, error2 = _signup_int(request, "change", 3600)
    if error or error2:
        return error or error2
    for s in list(request.server.game.sessions):
        s.push(16442, Writer().u8(value).u64(int(time.time()) + change))
    return _text(200, "status %d" % value)
