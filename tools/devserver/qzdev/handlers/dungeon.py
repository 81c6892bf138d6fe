"""The event dungeons: the two world bosses (first boss block 112xx, the second boss's numbers plus
1200) and the Changban chain of resources/xml/changbanpo_dungeon.xml. A boss's round is the
server's (started and ended by the control routes below, for every connected client); the player's
damage, rank, buff, offline play and revive time and the Changban state live in the player's
state (or the connection's, before a login). Fights play the sample fight of resources/fights/.

World boss (B = 11200 or 12400):
  B+1  open: no fields.          -> B+2: u8 running, u64 max HP, u16 level, u8 buffed, u16 buff %,
                                    u8 offline play, u32 begin time; while running also
                                    B+3: u64 HP, u64 own damage, u32 own rank, u32 revive time.
  B+4  close: no fields, no answer.
  B+5  buff: u8 kind.            -> B+6: u8 kind, u8 result (1; 3 when already bought).
  B+11 last report: u32 id.      -> B+12 when the id is the last round's, else B+13: i16 level,
                                    u32 seconds, u64 max HP, u16 n (str name, u64 damage), u16 m
                                    (str name), or B+14 (i16 level, u32 seconds, u32 0) for a round
                                    the boss survived.
  B+16 ranking: no fields.       -> B+18: u16 n (str name, u64 damage), best first.
  B+31 fight: no fields.         -> B+32: u8 result (1; 2 no round); for 1 u16 0, the fight body,
                                    u32 revive time (past: the player may fight again at once),
                                    u32 coins, u32 reputation.
  B+41 revive: no fields.        -> B+42: u8 1.
  B+43 offline play: u8 state.   -> B+44: u8 1, u8 state.
  B+50 next start: no fields.    -> B+51: u32 begin time.
Changban:
  13403 state: no fields.        -> 13404: u8 1, u8 challenges left, u8 aid bought, u8 pass reward
                                    waiting, u16 dungeon, u16 aid price, u8 rank, u8 reset, u16 role
                                    level needed, u8 VIP needed, u8 best rank.
  13405 fight: u16 n, n u8 marked positions, u16 dungeon.
                                 -> 13406: u8 result (1; 3 another dungeon than the current, 4 no
                                    challenge left); for 1 u16 next dungeon (0 after the last), u16 0,
                                    the fight body, u16 1 and the fight's reward block.
  13407 aid: no fields.          -> 13408: u8 result (1; 3 already bought).
  13409 pass reward: no fields.  -> 13410: u8 result (1; 2 none waiting); for 1 u16 1 and a reward
                                    block (u32 coins, role exp, general exp, gold, reputation; u16
                                    items {u16 id, u8, u8, u16 number}; u16 generals {u16, u16, u16 id}).
  13412 new round: u8 lower.     -> 13413: u8 1.
  13414 one-key pass: no fields. -> 13415: u8 result (3: no challenge left; 1 with u16 1 and a
                                    reward block).

Control routes:
  POST /dev/worldboss?boss=1|2&action=start[&hp=N]
        the round runs with N HP (2,000,000 by default); pushes B+20 (u64 HP) to every client.
  POST /dev/worldboss?boss=1|2&action=harm&name=NAME&damage=N
        another player's blow: pushes B+21 (u16 1, str name, u64 damage) and B+20.
  POST /dev/worldboss?boss=1|2&action=buff&value=N   pushes B+24 (u16 buff %).
  POST /dev/worldboss?boss=1|2&action=rank&value=N   pushes B+27 (u16 rank).
  POST /dev/worldboss?boss=1|2&action=end[&killed=1]
        the round ends (the next starts in an hour): pushes B+25 (u8 killed; when 1 u64 amount,
        u32 first, u32 second).
"""
import os
import threading
import time
import xml.etree.ElementTree as ET

from ..log import log
from ..registry import on, route
from ..wire import Writer
from . import campaign

RESOURCES = campaign.RESOURCES
BLOCKS = {1: 11200, 2: 12400}
BOSS_LEVEL = 30
DEFAULT_HP = 2000000
FIGHT_DAMAGE = 120000
FIGHT_COINS, FIGHT_REPUTATION = 500, 20
AID_PRICE = 10
CHANGBAN_REWARD = {"coin": 1000, "gold": 5, "item": 30001}

_rounds = {1: None, 2: None}
_rounds_lock = threading.Lock()
_changban = None


def changban_ids():
    """The chain's dungeon ids in table order."""
    global _changban
    if _changban is None:
        try:
            root = ET.parse(os.path.join(RESOURCES, "xml", "changbanpo_dungeon.xml")).getroot()
            _changban = [int(d.get("ID", 0)) for d in root.iter("Dungeon")]
        except (OSError, ET.ParseError) as e:
            log("dungeon: cannot read changbanpo_dungeon.xml (%s)", e)
            _changban = []
    return _changban


def _holder(session):
    return session.player if session.player is not None else session.values


def _save(session):
    if session.player is not None:
        session.save_player()


def boss_player(session, boss):
    """The player's part of a boss: damage, rank, buff, offline play, revive time."""
    bosses = _holder(session).setdefault("worldboss", {})
    return bosses.setdefault(str(boss), {"harm": 0, "buffed": 0, "buff": 0, "offline": 0, "reborn": 0})


def round_of(boss):
    with _rounds_lock:
        return _rounds[boss]


def _round_state(session, boss):
    r = round_of(boss)
    me = boss_player(session, boss)
    running = r is not None and r["running"]
    max_hp = r["max"] if r else DEFAULT_HP
    begin = r["next"] if r and not running else (0 if r else int(time.time()) + 3600)
    w = Writer().u8(1 if running else 0).u64(max_hp).u16(BOSS_LEVEL).u8(me["buffed"]).u16(me["buff"])
    return running, w.u8(me["offline"]).u32(begin)


def _player_state(session, boss):
    r = round_of(boss)
    me = boss_player(session, boss)
    return Writer().u64(r["hp"] if r else 0).u64(me["harm"]).u32(1).u32(me["reborn"])


def _register_boss(boss, block):
    name = "hula" if boss == 1 else "nanm"

    @on(block + 1, "cs_%s_open" % name)
    def open_boss(session, reader):
        running, state = _round_state(session, boss)
        session.reply(block + 2, state)
        if running:
            session.reply(block + 3, _player_state(session, boss))

    @on(block + 4, "cs_%s_close" % name)
    def close_boss(session, reader):
        pass

    @on(block + 5, "cs_%s_buff" % name)
    def buff(session, reader):
        kind = reader.u8()
        me = boss_player(session, boss)
        result = 3 if me["buffed"] else 1
        if result == 1:
            me["buffed"], me["buff"] = 1, me["buff"] + {1: 1, 2: 5}.get(kind, 30)
            _save(session)
        session.reply(block + 6, Writer().u8(kind).u8(result))

    @on(block + 11, "cs_%s_last_info" % name)
    def last_info(session, reader):
        saved = reader.u32()
        last = _holder(session).get("worldboss_last", {}).get(str(boss))
        if last is None or saved == last["id"]:
            session.reply(block + 12)
        elif last["killed"]:
            w = Writer().i16(BOSS_LEVEL).u32(last["seconds"]).u64(last["max"]).u16(len(last["ranking"]))
            for who, harm in last["ranking"]:
                w.string(who).u64(harm)
            session.reply(block + 13, w.u16(1).string("sun"))
        else:
            session.reply(block + 14, Writer().i16(BOSS_LEVEL).u32(last["seconds"]).u32(0))

    @on(block + 16, "cs_%s_cur_info" % name)
    def ranking(session, reader):
        me = boss_player(session, boss)
        w = Writer().u16(1).string(_holder(session).get("role", {}).get("name", "") or "you").u64(me["harm"])
        session.reply(block + 18, w)

    @on(block + 31, "cs_%s_fight" % name)
    def fight(session, reader):
        r = round_of(boss)
        if r is None or not r["running"]:
            session.reply(block + 32, Writer().u8(2))
            return
        me = boss_player(session, boss)
        with _rounds_lock:
            r["hp"] = max(0, r["hp"] - FIGHT_DAMAGE)
        me["harm"] += FIGHT_DAMAGE
        me["reborn"] = int(time.time()) - 1
        _save(session)
        log("dungeon: boss %d fought, %d HP left", boss, r["hp"])
        body = Writer().u8(1).u16(0).raw(campaign.tables()["fight"]).u32(me["reborn"]).u32(FIGHT_COINS)
        session.reply(block + 32, body.u32(FIGHT_REPUTATION))

    @on(block + 41, "cs_%s_reborn" % name)
    def reborn(session, reader):
        boss_player(session, boss)["reborn"] = 0
        session.reply(block + 42, Writer().u8(1))

    @on(block + 43, "cs_%s_offline_play" % name)
    def offline(session, reader):
        state = 1 if reader.u8() else 0
        boss_player(session, boss)["offline"] = state
        _save(session)
        session.reply(block + 44, Writer().u8(1).u8(state))

    @on(block + 50, "cs_%s_open_time" % name)
    def open_time(session, reader):
        r = round_of(boss)
        begin = (0 if r["running"] else r["next"]) if r else int(time.time()) + 3600
        session.reply(block + 51, Writer().u32(begin))


for _boss, _block in BLOCKS.items():
    _register_boss(_boss, _block)


# --- Changban

def changban_state(session):
    ids = changban_ids()
    return _holder(session).setdefault("changban", {
        "times": 5, "aid": 0, "pass": 0, "dungeon": ids[0] if ids else 0, "rank": 3, "reset": 0, "best": 5})


def _changban_info(st):
    return (Writer().u8(1).u8(st["times"]).u8(st["aid"]).u8(st["pass"]).u16(st["dungeon"]).u16(AID_PRICE)
            .u8(st["rank"]).u8(st["reset"]).u16(1).u8(0).u8(st["best"]))


def _reward_block():
    r = CHANGBAN_REWARD
    return (Writer().u32(r["coin"]).u32(0).u32(0).u32(r["gold"]).u32(0).u16(1).u16(r["item"]).u8(1).u8(0).u16(1)
            .u16(0))


@on(13403, "cs_cbpo_info")
def cbpo_info(session, reader):
    session.reply(13404, _changban_info(changban_state(session)))


@on(13405, "cs_cbpo_fight")
def cbpo_fight(session, reader):
    marks = [reader.u8() for _ in range(reader.u16())]
    dungeon = reader.u16()
    st = changban_state(session)
    ids = changban_ids()
    if st["times"] == 0:
        session.reply(13406, Writer().u8(4))
        return
    if dungeon != st["dungeon"] or dungeon not in ids:
        session.reply(13406, Writer().u8(3))
        return
    st["times"] -= 1
    st["aid"] = 0
    at = ids.index(dungeon)
    nxt = ids[at + 1] if at + 1 < len(ids) else 0
    st["dungeon"] = nxt
    if nxt == 0:
        st["pass"] = 1
    _save(session)
    log("dungeon: Changban %d won (marks %s), next %d", dungeon, marks, nxt)
    reward = Writer().u32(200).u32(30).u16(0).u32(0).u16(0).u16(0)
    body = Writer().u8(1).u16(nxt).u16(0).raw(campaign.tables()["fight"]).u16(1).raw(reward.bytes())
    session.reply(13406, body)


@on(13407, "cs_cbpo_buybuff")
def cbpo_buybuff(session, reader):
    st = changban_state(session)
    result = 3 if st["aid"] else 1
    st["aid"] = 1
    _save(session)
    session.reply(13408, Writer().u8(result))


@on(13409, "cs_get_pass_reward")
def get_pass_reward(session, reader):
    st = changban_state(session)
    if not st["pass"]:
        session.reply(13410, Writer().u8(2))
        return
    ids = changban_ids()
    st.update({"pass": 0, "reset": 1, "dungeon": ids[0] if ids else 0})
    _save(session)
    session.reply(13410, Writer().u8(1).u16(1).raw(_reward_block().bytes()))


@on(13412, "cs_cbpo_reset")
def cbpo_reset(session, reader):
    lower = reader.u8()
    st = changban_state(session)
    st["reset"] = 0
    if lower and st["rank"] > 1:
        st["rank"] -= 1
    _save(session)
    session.reply(13413, Writer().u8(1))


@on(13414, "cs_cbpo_pass")
def cbpo_pass(session, reader):
    st = changban_state(session)
    if st["times"] == 0:
        session.reply(13415, Writer().u8(3))
        return
    st["times"] = 0
    _save(session)
    session.reply(13415, Writer().u8(1).u16(1).raw(_reward_block().bytes()))


# --- control routes

def _text(status, body):
    return status, {"Content-Type": "text/plain"}, body


def _push_all(request, number, body):
    for s in list(request.server.game.sessions):
        s.push(number, body)


@route("POST", "/dev/worldboss")
def world_boss(request):
    q = request.query
    try:
        boss = int(q.get("boss", "1"))
    except ValueError:
        return _text(400, "boss is 1 or 2")
    if boss not in BLOCKS:
        return _text(400, "boss is 1 or 2")
    block, action = BLOCKS[boss], q.get("action", "")
    try:
        value = int(q.get("value", q.get("damage", q.get("hp", "0"))) or 0)
    except ValueError:
        return _text(400, "value, damage and hp are numbers")
    if action == "start":
        hp = value or DEFAULT_HP
        with _rounds_lock:
            _rounds[boss] = {"running": True, "max": hp, "hp": hp, "begin": int(time.time())}
        _push_all(request, block + 20, Writer().u64(hp))
        return _text(200, "round of boss %d started" % boss)
    r = round_of(boss)
    if r is None:
        return _text(409, "no round of boss %d" % boss)
    if action == "harm":
        with _rounds_lock:
            r["hp"] = max(0, r["hp"] - value)
        _push_all(request, block + 21, Writer().u16(1).string(q.get("name", "guest")).u64(value))
        _push_all(request, block + 20, Writer().u64(r["hp"]))
    elif action == "buff":
        _push_all(request, block + 24, Writer().u16(value))
    elif action == "rank":
        _push_all(request, block + 27, Writer().u16(value))
    elif action == "end":
        killed = q.get("killed", "0") == "1"
        seconds = max(1, int(time.time()) - r["begin"])
        with _rounds_lock:
            r["running"] = False
            r["next"] = int(time.time()) + 3600
        for s in list(request.server.game.sessions):
            harm = boss_player(s, boss)["harm"]
            _holder(s).setdefault("worldboss_last", {})[str(boss)] = {
                "id": int(time.time()), "killed": killed, "seconds": seconds, "max": r["max"],
                "ranking": [("you", harm)] if harm else []}
        body = Writer().u8(1).u64(r["max"]).u32(1).u32(FIGHT_REPUTATION) if killed else Writer().u8(0)
        _push_all(request, block + 25, body)
    else:
        return _text(400, "action is start, harm, buff, rank or end")
    return _text(200, "boss %d: %s" % (boss, action))
