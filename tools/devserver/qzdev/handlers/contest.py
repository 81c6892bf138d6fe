"""The king contest (module 121) and the emperor contest (module 128). The state lives in the
player's state (or the connection's, before a login). Neither quit (12106, 12809) is answered.

King:
12101 cs_king_enter -> 12102: u32 begin time (an hour ahead), u8 state (1 sign-up open), u8 round
    2, u16 score, u32 last contest 3, string king "曹操", u16 last placing 5, u8 buff level, u8 signed
    up, u16 current rank.
12110 cs_king_sign -> 12111 u8 1 (signed up), 2 when already signed up.
12120 cs_king_buff: u8 kind -> 12121 u8 1, u8 kind, u8 new level (at most 10); u8 4 at the top.
12140 cs_king_replay: u64 id -> 12141 a normal fight record.
12150 cs_king_history: u8 kind, u8 list, u16 start, u8 count -> 12151: u16 n, n x (string first,
    string second, u8 type (level, bit 7 the first won), u64 replay id): the final and two semis for
    list 1 from 0 on, nothing past it.
12160 cs_king_rank: u8 kind, u16 start, u8 count -> 12161: u8 0, u16 n, n x (u32 total, u16 3, three
    u16 scores, string name), the player first; nothing past the first page.

Emperor:
12801 cs_emperor_get_open_time -> 12802 u64 the opening (two days ahead).
12803 cs_emperor_enter -> 12804: u8 1, u8 session 1, u8 stage 4, u8 bout 3, u16 bet state (1 placed),
    u32 stake, u32 bet role id, u32 emperor id, u16 8 players {u32 id, string name, u8 rebirth*10 +
    title, u8 stage reached, u8 sex}, u64 next fight time (three days ahead).
12807 cs_emperor_replay: u8 position -> 12808: u16 2 fights {string first, string second, u8 winner
    flag, u64 replay id}.
12810 cs_emperor_get_bet_info -> 12811: u8 1, u16 n {string first, string second, string bet on,
    u32 stake, u8 outcome}.
12813 cs_emperor_role_bet: u8 position, u8 option, u32 role id -> 12814 u8 1, 2 once a bet is placed.
12815 cs_emperor_bet_info: u8 position -> 12816: u8 1, 3 x (u8 option id, u32 coins), 2 x (u32 role
    id, u32 coins staked).
12817 cs_emperor_get_replay: u64 id -> 12818 a normal fight record.

Control routes (every connected client):
  POST /dev/king/sign?seconds=S           pushes 12103: u32 server time S seconds ahead.
  POST /dev/king/fight?type=T             pushes 12130: two names, u8 type T, u64 id.
  POST /dev/emperor/bout?pos=P&bout=B     pushes 12806: two names, u8 winner 1, u8 P, u8 B, u64 id.
  POST /dev/emperor/over                  pushes 12820 (no fields).
"""
import time

from . import arena
from .activity import _numbers, _text
from ..log import log
from ..registry import on, route
from ..wire import Writer

KING = "曹操"
BUFF_TOP = 10
PLAYERS = [(600001 + i, name, 10 + i % 5, reached)
           for i, (name, reached) in enumerate([("刘备", 4), ("关羽", 1), ("张飞", 2), ("赵云", 1),
                                                ("曹操", 3), ("夏侯惇", 1), ("孙权", 1), ("周瑜", 2)])]
HISTORY = [("刘备", "曹操", 0x81, 9001), ("刘备", "孙权", 0x82, 9002), ("曹操", "周瑜", 0x82, 9003)]
RANKING = [("曹操", 120, (40, 40, 40)), ("孙权", 90, (30, 30, 30))]


def state(session):
    holder = arena._holder(session)
    return holder.setdefault("contest", {"signed": 0, "buff": 0, "bet": 1, "stake": 1000,
                                         "bet_role": PLAYERS[1][0]})


def _save(session):
    if session.player is not None:
        session.save_player()


def _name(session):
    return arena._holder(session).get("role", {}).get("name", "") or "主公"


# --- king

@on(12101, "cs_king_enter")
def king_enter(session, reader):
    st = state(session)
    now = int(time.time())
    session.reply(12102, Writer().u32(now + 3600).u8(1).u8(2).u16(30 if st["signed"] else 0).u32(3).string(KING)
                  .u16(5).u8(st["buff"]).u8(1 if st["signed"] else 0).u16(12))


@on(12110, "cs_king_sign")
def king_sign(session, reader):
    st = state(session)
    if st["signed"]:
        session.reply(12111, Writer().u8(2))
        return
    st["signed"] = 1
    _save(session)
    log("king: signed up")
    session.reply(12111, Writer().u8(1))


@on(12120, "cs_king_buff")
def king_buff(session, reader):
    kind = reader.u8()
    st = state(session)
    if st["buff"] >= BUFF_TOP:
        session.reply(12121, Writer().u8(4))
        return
    st["buff"] += 1
    _save(session)
    session.reply(12121, Writer().u8(1).u8(kind).u8(st["buff"]))


@on(12140, "cs_king_replay")
def king_replay(session, reader):
    replay_id = reader.u64()
    log("king: replay %d", replay_id)
    session.reply(12141, Writer().raw(arena.fight_body(session)))


@on(12150, "cs_king_history")
def king_history(session, reader):
    _kind, number, start, _count = reader.u8(), reader.u8(), reader.u16(), reader.u8()
    fights = HISTORY if number == 1 and start == 0 else []
    w = Writer().u16(len(fights))
    for first, second, kind, replay_id in fights:
        w.string(first).string(second).u8(kind).u64(replay_id)
    session.reply(12151, w)


@on(12160, "cs_king_rank")
def king_rank(session, reader):
    _kind, start, _count = reader.u8(), reader.u16(), reader.u8()
    rows = [(_name(session), 60, (20, 20, 20))] + RANKING if start == 0 else []
    w = Writer().u8(0).u16(len(rows))
    for name, total, scores in rows:
        w.u32(total).u16(len(scores))
        for s in scores:
            w.u16(s)
        w.string(name)
    session.reply(12161, w)


# --- emperor

@on(12801, "cs_emperor_get_open_time")
def emperor_open_time(session, reader):
    session.reply(12802, Writer().u64(int(time.time()) + 2 * 86400))


@on(12803, "cs_emperor_enter")
def emperor_enter(session, reader):
    st = state(session)
    w = Writer().u8(1).u8(1).u8(4).u8(3).u16(st["bet"]).u32(st["stake"]).u32(st["bet_role"]).u32(PLAYERS[0][0])
    w.u16(len(PLAYERS))
    for role_id, name, reborn_title, reached in PLAYERS:
        w.u32(role_id).string(name).u8(reborn_title).u8(reached).u8(1)
    session.reply(12804, w.u64(int(time.time()) + 3 * 86400))


@on(12807, "cs_emperor_replay")
def emperor_replay_list(session, reader):
    pos = reader.u8()
    first, second = PLAYERS[(2 * (pos - 1)) % 8][1], PLAYERS[(2 * (pos - 1) + 1) % 8][1]
    w = Writer().u16(2).string(first).string(second).u8(1).u64(9100 + pos)
    w.string(first).string(second).u8(0).u64(9200 + pos)
    session.reply(12808, w)


@on(12810, "cs_emperor_get_bet_info")
def emperor_bet_record(session, reader):
    st = state(session)
    w = Writer().u8(1).u16(2)
    w.string(PLAYERS[0][1]).string(PLAYERS[1][1]).string(PLAYERS[0][1]).u32(500).u8(1)
    w.string(PLAYERS[4][1]).string(PLAYERS[5][1]).string(PLAYERS[5][1]).u32(st["stake"]).u8(3)
    session.reply(12811, w)


@on(12813, "cs_emperor_role_bet")
def emperor_role_bet(session, reader):
    _pos, _option, role_id = reader.u8(), reader.u8(), reader.u32()
    st = state(session)
    if st["bet"] == 1:
        session.reply(12814, Writer().u8(2))
        return
    st["bet"], st["bet_role"] = 1, role_id
    _save(session)
    session.reply(12814, Writer().u8(1))


@on(12815, "cs_emperor_bet_info")
def emperor_bet_info(session, reader):
    pos = reader.u8()
    a, b = PLAYERS[(2 * (pos - 1)) % 8][0], PLAYERS[(2 * (pos - 1) + 1) % 8][0]
    w = Writer().u8(1).u8(1).u32(1000).u8(2).u32(5000).u8(3).u32(10000)
    session.reply(12816, w.u32(a).u32(30000).u32(b).u32(20000))


@on(12817, "cs_emperor_get_replay")
def emperor_replay(session, reader):
    replay_id = reader.u64()
    log("emperor: replay %d", replay_id)
    session.reply(12818, Writer().raw(arena.fight_body(session)))


# --- pushes

def _push_all(request, number, body):
    for s in list(request.server.game.sessions):
        s.push(number, body)
    return _text(200, "pushed %d" % number)


@route("POST", "/dev/king/sign")
def push_first_sign(request):
    values = _numbers(request.query, [("seconds", 2 ** 31 - 1)])
    if values is None:
        return _text(400, "seconds (0 to 2147483647) is a number")
    return _push_all(request, 12103, Writer().u32(int(time.time()) + values[0]).bytes())


@route("POST", "/dev/king/fight")
def push_king_fight(request):
    values = _numbers(request.query, [("type", 0xFF)])
    if values is None:
        return _text(400, "type (0 to 255) is a number")
    return _push_all(request, 12130, Writer().string("刘备").string("曹操").u8(values[0]).u64(9300).bytes())


@route("POST", "/dev/emperor/bout")
def push_bout(request):
    values = _numbers(request.query, [("pos", 7), ("bout", 0xFF)])
    if values is None:
        return _text(400, "pos (0 to 7) and bout (0 to 255) are numbers")
    return _push_all(request, 12806, Writer().string("刘备").string("关羽").u8(1).u8(values[0]).u8(values[1])
                     .u64(9400).bytes())


@route("POST", "/dev/emperor/over")
def push_over(request):
    return _push_all(request, 12820, b"")
