"""The blood war (module 202): the event open, one kept run per player (sign-up, ten general and
five skill picks of three offers each, the line-up with its positions and bound skills, matching
that finds an opponent at once with a series of three fights the player wins), the reports of the
series with their replays, the reward box, the win reward and the shop. The state lives in the
player's state (or the connection's, before a login).

General: u16 type, string name, u8 level, u16 quality, u32 HP, u32 attack, string talent, u64 uid,
    u8 class. Line-up entry: u16 type, u64 uid, u8 group, u8 position, u16 skill, general.
Fight: u8 0, u32 0, string winner, string own name, u16 own server, u8 title, u8 sex, string
    other name, u16 other server, u8 title, u8 sex, u16 n own generals, u16 n other generals, u16 1
    fight record. Report: u32 id, u64 time, string winner, string own, string other, u16 3 fights.

20201 -> 20202: u8 1 (open), u64 time, u16 need level.      20203 -> 20204: the base information.
20206 -> 20207 u8 1, then the push 20260 (state 0 to 1).    20211 -> 20212: u8 1, three offers.
20213 u16 type -> 20255 picked, 20214 u8 1 u64 uid; the tenth moves the run to state 2 (20260).
20216 -> 20217: u8 1, three skill ids.  20218 u16 id -> 20257 picked, 20219 u8 1 u16 id; the fifth
    moves the run to state 3 (20260, after the line-up 20258).
20230 u64 uid u16 skill -> 20231 u8 1, 20257, 20258.  20232 u64 uid u16 skill -> 20233, 20257, 20258.
20236 u64 uid u8 group u8 pos -> 20237 u8 1, 20258 (the general in that place changes with it).
20238 -> 20239 u8 1 u16 30, then 20242 (result 1, three fights) and 20260 (state 5, one win more).
20240 -> 20241 u8 1.  20244 u16 n -> 20245 u8 1, the reports.  20247 u32 id -> 20248 u8 1, u16 1 report.
20249 -> 20250 u8 1 u32 0 u16 1 block, 20259 (score and cash); u8 2 when the score is short.
20251 -> 20252 u8 1 u32 0 u16 1 block, then 20260 (state 0: the run closes).
20220 / 20225 -> 20221 / 20226: u8 1, u16 n (u16 id, u16 purchases left).
20223 / 20228 u16 id -> 20224 / 20229 u8 1 and 20259; u8 2 when sold out or the cash is short.
POST /dev/bloodwar/status?state=N pushes 20253 (u8 state, u64 time) to every connection.
"""
import time

from . import arena
from ..log import log
from ..registry import on, route
from ..wire import Writer

NEED_LEVEL = 10
TYPES = (1001, 1002, 1003, 1004, 1005, 1006)
SKILLS = (1, 2, 3, 4, 5, 6, 7, 8)  # always three offers for the five picks
GOODS = {1: 100, 2: 200, 3: 50}
BUFFS = {1: 80, 2: 80}
BOX_COST = 100
GERS, PICKED_SKILLS = 10, 5
OPPONENT = "董卓"


def state(session):
    holder = arena._holder(session)
    if "bloodwar" not in holder:
        holder["bloodwar"] = {"state": 0, "wins": 0, "losses": 0, "offer": [], "picked": [], "skill_offer": [],
                              "skills": [], "lineup": [], "score": 300, "cash": 500, "next_uid": 1,
                              "goods": {str(k): 3 for k in GOODS}, "buffs": {str(k): 1 for k in BUFFS},
                              "replays": [], "next_replay": 1}
    return holder["bloodwar"]


def _save(session):
    if session.player is not None:
        session.save_player()


def _ger(w, g):
    w.u16(g["type"]).string("将%d" % g["uid"]).u8(20).u16(25).u32(2000).u32(300).string("勇").u64(g["uid"]).u8(1)
    return w


def _gers(w, gers):
    w.u16(len(gers))
    for g in gers:
        _ger(w, g)
    return w


def _skills(w, ids):
    w.u16(len(ids))
    for i in ids:
        w.u16(i)
    return w


def _lineup(w, st):
    w.u16(len(st["lineup"]))
    for e in st["lineup"]:
        w.u16(e["type"]).u64(e["uid"]).u8(e["group"]).u8(e["pos"]).u16(e["skill"])
        _ger(w, e)
    return w


def _role_state(session, st):
    session.push(20260, Writer().u8(st["state"]).u8(0).u32(0).u8(st["wins"]).u8(st["losses"]))


def _name(session):
    player = session.player or {}
    return player.get("role", {}).get("name") or player.get("name") or "玩家"


@on(20201, "cs_blood_activityStatus")
def activity_status(session, reader):
    session.reply(20202, Writer().u8(1).u64(int(time.time())).u16(NEED_LEVEL))


@on(20203, "cs_blood_baseInfo")
def base_info(session, reader):
    st = state(session)
    w = Writer().u8(1).u8(st["state"]).u16(50).u16(30001).u16(80).u8(0).u32(st["score"]).u32(st["cash"])
    w.u32(BOX_COST).u8(0).u32(0).u8(st["wins"]).u8(st["losses"])
    _gers(w, st["offer"])
    _skills(w, st["skill_offer"])
    _gers(w, st["picked"])
    _skills(w, st["skills"])
    session.reply(20204, _lineup(w, st))


@on(20206, "cs_blood_sign")
def sign(session, reader):
    st = state(session)
    if st["state"] != 0:
        session.reply(20207, Writer().u8(2))
        return
    st.update(state=1, wins=0, losses=0, offer=[], picked=[], skill_offer=[], skills=[], lineup=[])
    _save(session)
    session.reply(20207, Writer().u8(1))
    _role_state(session, st)


@on(20211, "cs_blood_randomGers")
def random_gers(session, reader):
    st = state(session)
    st["offer"] = []
    for k in range(3):
        st["offer"].append({"type": TYPES[(len(st["picked"]) + k) % len(TYPES)], "uid": st["next_uid"]})
        st["next_uid"] += 1
    _save(session)
    session.reply(20212, _gers(Writer().u8(1), st["offer"]))


@on(20213, "cs_blood_chooseGer")
def choose_ger(session, reader):
    type_id = reader.u16()
    st = state(session)
    chosen = [g for g in st["offer"] if g["type"] == type_id]
    if st["state"] != 1 or not chosen:
        log("bloodwar: general %d refused (state %d)", type_id, st["state"])
        session.reply(20214, Writer().u8(2))
        return
    st["picked"].append(chosen[0])
    st["offer"] = []
    session.push(20255, _gers(Writer(), st["picked"]))
    session.reply(20214, Writer().u8(1).u64(chosen[0]["uid"]))
    if len(st["picked"]) >= GERS:
        st["state"] = 2
        _role_state(session, st)
    _save(session)


@on(20216, "cs_blood_randomSkills")
def random_skills(session, reader):
    st = state(session)
    left = [s for s in SKILLS if s not in st["skills"]]
    st["skill_offer"] = left[:3]
    _save(session)
    session.reply(20217, _skills(Writer().u8(1), st["skill_offer"]))


def _place_lineup(st):
    """Fight 1 takes the first pick, fight 2 the next three, fight 3 the last six."""
    st["lineup"] = []
    for k, g in enumerate(st["picked"]):
        group, pos = (1, 1) if k == 0 else ((2, k) if k <= 3 else (3, k - 3))
        st["lineup"].append(dict(g, group=group, pos=pos, skill=0))


@on(20218, "cs_blood_chooseSkill")
def choose_skill(session, reader):
    skill = reader.u16()
    st = state(session)
    if st["state"] != 2 or skill not in st["skill_offer"]:
        log("bloodwar: skill %d refused (state %d, offered %s)", skill, st["state"], st["skill_offer"])
        session.reply(20219, Writer().u8(2))
        return
    st["skills"].append(skill)
    st["skill_offer"] = []
    session.push(20257, _skills(Writer(), st["skills"]))
    session.reply(20219, Writer().u8(1).u16(skill))
    if len(st["skills"]) >= PICKED_SKILLS:
        _place_lineup(st)
        st["state"] = 3
        session.push(20258, _lineup(Writer(), st))
        _role_state(session, st)
    _save(session)


def _entry(st, uid):
    for e in st["lineup"]:
        if e["uid"] == uid:
            return e
    return None


def _unbound(st):
    bound = {e["skill"] for e in st["lineup"]}
    return [s for s in st["skills"] if s not in bound]


@on(20230, "cs_blood_bindGerSkill")
def bind_skill(session, reader):
    uid, skill = reader.u64(), reader.u16()
    st = state(session)
    e = _entry(st, uid)
    ok = e is not None and skill in _unbound(st)
    if ok:
        e["skill"] = skill
        _save(session)
    session.reply(20231, Writer().u8(1 if ok else 2))
    session.push(20257, _skills(Writer(), _unbound(st)))
    session.push(20258, _lineup(Writer(), st))


@on(20232, "cs_blood_unbindGerSkill")
def unbind_skill(session, reader):
    uid, skill = reader.u64(), reader.u16()
    st = state(session)
    e = _entry(st, uid)
    ok = e is not None and e["skill"] == skill
    if ok:
        e["skill"] = 0
        _save(session)
    session.reply(20233, Writer().u8(1 if ok else 2))
    session.push(20257, _skills(Writer(), _unbound(st)))
    session.push(20258, _lineup(Writer(), st))


@on(20236, "cs_blood_changePosition")
def change_position(session, reader):
    uid, group, pos = reader.u64(), reader.u8(), reader.u8()
    st = state(session)
    e = _entry(st, uid)
    if e is None or group not in (1, 2, 3) or not 1 <= pos <= 6:
        session.reply(20237, Writer().u8(2))
        return
    if group == 1:
        pos = 1
    for other in st["lineup"]:
        if other is not e and other["group"] == group and other["pos"] == pos:
            other["group"], other["pos"] = e["group"], e["pos"]
    e["group"], e["pos"] = group, pos
    _save(session)
    session.reply(20237, Writer().u8(1))
    session.push(20258, _lineup(Writer(), st))


def _series(session, st, w):
    """Three fights of 1, 3 and 6 generals a side, all won."""
    me = _name(session)
    w.u16(3)
    groups = {1: [], 2: [], 3: []}
    for e in sorted(st["lineup"], key=lambda e: (e["group"], e["pos"])):
        groups[e["group"]].append(e)
    for k, size in enumerate((1, 3, 6), 1):
        own = (groups[k] or st["picked"][:1])[:size]
        other = [{"type": TYPES[i % len(TYPES)], "uid": 900000 + 10 * k + i} for i in range(size)]
        w.u8(0).u32(0).string(me).string(me).u16(1).u8(1).u8(1).string(OPPONENT).u16(2).u8(1).u8(0)
        _gers(w, own)
        _gers(w, other)
        w.u16(1).raw(arena.fight_body(session))
    return w


@on(20238, "cs_blood_startMatch")
def start_match(session, reader):
    st = state(session)
    if st["state"] not in (3, 4, 5):
        session.reply(20239, Writer().u8(2))
        return
    session.reply(20239, Writer().u8(1).u16(30))
    replay_id = st["next_replay"]
    st["next_replay"] += 1
    st["replays"].insert(0, {"id": replay_id, "time": int(time.time())})
    del st["replays"][10:]
    st["wins"] += 1
    st["state"] = 5
    _save(session)
    log("bloodwar: series %d won, %d wins", replay_id, st["wins"])
    session.push(20242, _series(session, st, Writer().u8(1)))
    _role_state(session, st)


@on(20240, "cs_blood_cancelMatch")
def cancel_match(session, reader):
    session.reply(20241, Writer().u8(1))


def _report(session, st, w, entry):
    me = _name(session)
    w.u32(entry["id"]).u64(entry["time"]).string(me).string(me).string(OPPONENT)
    return _series(session, st, w)


@on(20244, "cs_blood_viewBattleList")
def battle_list(session, reader):
    count = reader.u16()
    st = state(session)
    shown = st["replays"][:count]
    w = Writer().u8(1).u16(len(shown))
    for entry in shown:
        _report(session, st, w, entry)
    session.reply(20245, w)


@on(20247, "cs_blood_viewReplay")
def view_replay(session, reader):
    replay_id = reader.u32()
    st = state(session)
    found = [e for e in st["replays"] if e["id"] == replay_id]
    if not found:
        session.reply(20248, Writer().u8(2))
        return
    session.reply(20248, _report(session, st, Writer().u8(1).u16(1), found[0]))


def _block(w, coins, items=()):
    w.u32(coins).u32(0).u32(0).u32(0).u32(0).u16(len(items))
    for item_id, count in items:
        w.u16(item_id).u8(0).u8(0).u16(count)
    return w.u16(0)


def _score_cash(session, st):
    session.push(20259, Writer().u32(st["score"]).u32(st["cash"]))


@on(20249, "cs_blood_randomReward")
def random_reward(session, reader):
    st = state(session)
    if st["score"] < BOX_COST:
        session.reply(20250, Writer().u8(2))
        return
    st["score"] -= BOX_COST
    _save(session)
    session.reply(20250, _block(Writer().u8(1).u32(0).u16(1), 1000, [(30001, 1)]))
    _score_cash(session, st)


@on(20251, "cs_blood_getWinReward")
def win_reward(session, reader):
    st = state(session)
    session.reply(20252, _block(Writer().u8(1).u32(0).u16(1), 100 * st["wins"]))
    st.update(state=0, wins=0, losses=0, lineup=[], picked=[], skills=[])
    _save(session)
    _role_state(session, st)


def _shop_list(number, left):
    w = Writer().u8(1).u16(len(left))
    for item_id, times in sorted(left.items(), key=lambda kv: int(kv[0])):
        w.u16(int(item_id)).u16(times)
    return w


@on(20220, "cs_blood_getBuffList")
def buff_list(session, reader):
    session.reply(20221, _shop_list(20221, state(session)["buffs"]))


@on(20225, "cs_blood_getItemList")
def item_list(session, reader):
    session.reply(20226, _shop_list(20226, state(session)["goods"]))


def _buy(session, reader, number, prices, key):
    item_id = reader.u16()
    st = state(session)
    left = st[key].get(str(item_id), 0)
    price = prices.get(item_id)
    if price is None or left <= 0 or st["cash"] < price:
        session.reply(number, Writer().u8(2))
        return
    st[key][str(item_id)] = left - 1
    st["cash"] -= price
    _save(session)
    session.reply(number, Writer().u8(1))
    _score_cash(session, st)


@on(20223, "cs_blood_buyBuff")
def buy_buff(session, reader):
    _buy(session, reader, 20224, BUFFS, "buffs")


@on(20228, "cs_blood_buyItem")
def buy_item(session, reader):
    _buy(session, reader, 20229, GOODS, "goods")


@route("POST", "/dev/bloodwar/status")
def push_status(request):
    try:
        value = int(request.query.get("state", ""))
    except ValueError:
        value = -1
    if not 0 <= value <= 255:
        return 400, {"Content-Type": "text/plain"}, "state (0 to 255) is a number"
    body = Writer().u8(value).u64(int(time.time()))
    for s in list(request.server.game.sessions):
        s.push(20253, body)
    return 200, {"Content-Type": "text/plain"}, "pushed 20253"
