"""Entering the game: role creation, the first general, the loading requests of every data manager, the notices, identification, the gift code and
the push settings; and a dev route that drops every game connection.

The account login (login.py) reads whether the account has a role and its first general from
login_state() of the player kept here.

10003 request: string role name, u8 sex.  -> 10004: u8 result (1 created, 2 name taken, 3 too long,
                                             0 the state could not be written).
10133 request: string phone number.       -> 10134: u8 0 and string the number when it is 11 digits,
                                             else u8 1.
10182 request: u16 general type id.       -> 10183: u8 result (1 chosen, 3 already chosen, 2 the
                                             state could not be written).
10302 request: u32 highest notice id held. -> 10303: u16 2, u32 title id 1, u32 content id 2, u16 count
                                             of the notices above the id held, each u32 id, string "",
                                             string text.
10137 request: no fields.                 -> 10138: u8 identification state (1 unless never given).
10135 request: string legal name, string identity number (never logged). -> 10136: u8 1, or 2 when
                                             either is empty.
12201 request: string gift code.          -> 12202: u8 result; 1 with the reward block (u16 0, five
                                             u32 amounts, i16 item count, items {u16 id, u8, u8, u16
                                             number}, i16 general count, generals {u16, u16, u16 id});
                                             2 unknown code, 4 code already used.
10150 request: u8 kind, u16 value.        -> 10151: u8 1, u8 kind, u16 value.

Every other first request of the loading gets its reply with the shortest body the message allows
(an empty one where the reader keeps zeros; the few listed in SHORTEST with their minimal fields);
the loading counts the arrivals. A module that answers a number itself takes precedence.

POST /dev/drop closes every game connection (the client then offers its reconnection).
"""
import re

from ..log import log
from ..registry import fallback, route
from ..wire import Writer

# request -> reply of the loading's first requests that no other module here answers.
LOADING_REPLIES = {
    10601: 14028, 10604: 10605, 10411: 10412, 10201: 10202, 10512: 10513, 10710: 10711,
    10701: 10702, 12007: 12008, 12101: 12102, 10901: 10902, 11001: 11002,
    11901: 11902, 11943: 11944, 11969: 11970, 11360: 11361, 11250: 11251,
    12450: 12451, 15001: 15002, 10153: 10154, 10518: 10519, 10450: 10451, 10459: 10460,
    10469: 10470, 10472: 10473, 15301: 15302, 12606: 12607, 12801: 12802, 11945: 11946,
    13004: 13005, 13101: 13102, 11951: 11952, 11959: 11960, 11964: 11965,
    14901: 14902, 13601: 13602, 17301: 17302, 13217: 13218, 13230: 13231, 13227: 13228,
    13250: 13251, 13248: 13249, 13232: 13233, 13252: 13253, 16401: 16402, 13257: 13258,
    14801: 14802, 13701: 13702, 13703: 13704, 13720: 13721, 13901: 13902, 14001: 14002,
    14101: 14102, 14201: 14202, 14401: 14402, 14601: 14602, 14613: 14614, 15205: 15206,
    14701: 14702, 14707: 14708, 17601: 17602, 17501: 17502, 17801: 17802,
    17803: 17804, 17805: 17806, 15401: 15402, 16410: 16411, 16466: 16464, 16001: 16002,
    16801: 16802, 16201: 16202, 15601: 15602, 15604: 15605, 15901: 15902,
    15705: 15706, 15703: 15704, 15716: 15717, 15819: 15820, 20105: 20106, 16103: 16104,
    16501: 16502, 16701: 16702, 16908: 16909, 16901: 16902, 16906: 16907, 17101: 17102,
    20201: 20202, 17701: 17702, 17711: 17712, 10801: 10802,
}

# Replies whose shortest body is not empty: the lieutenants' free re-rolls (u16) and the assistant
# list (u8 result 0, u16 count 0).
SHORTEST = {10473: Writer().u16(0).bytes(), 15302: Writer().u8(0).u16(0).bytes()}

NOTICES = [
    (1, "开服公告"),
    (2, "欢迎来到三国世界！\n每日登录可领取体力。\n本周活动：名将招募概率提升。"),
]
GIFT_CODE = "QZ2024"


def player(session):
    if session.player is None:
        session.player = {}
    return session.player


def login_state(session):
    return player(session).setdefault("login", {"has_role": 0, "has_first_general": 0, "identify": 1,
                                                "gifts": []})


def _answer_loading(number, reply):
    @fallback(number, "loading_%d" % number)
    def answer(session, reader):
        session.reply(reply, SHORTEST.get(reply, b""))
    return answer


for _request, _reply in LOADING_REPLIES.items():
    _answer_loading(_request, _reply)


@fallback(10003, "account_create")
def account_create(session, reader):
    name = reader.string()
    sex = reader.u8()
    if len(name.encode("utf-8")) > 24:
        session.reply(10004, Writer().u8(3))
        return
    state = login_state(session)
    role = player(session).setdefault("role", {})
    role["name"] = name
    role["sex"] = sex
    state["has_role"] = 1
    # A role that cannot be kept is not reported as made.
    session.reply(10004, Writer().u8(1 if session.save_player() else 0))


@fallback(10133, "role_phone_number")
def role_phone_number(session, reader):
    number = reader.string()
    if not re.fullmatch(r"[0-9]{11}", number):
        session.reply(10134, Writer().u8(1))
        return
    player(session).setdefault("role", {})["phone"] = number
    session.reply(10134, Writer().u8(0).string(number))


@fallback(10182, "role_select_ger")
def role_select_ger(session, reader):
    type_id = reader.u16()
    state = login_state(session)
    if state["has_first_general"]:
        session.reply(10183, Writer().u8(3))
        return
    state["has_first_general"] = 1
    state["first_general"] = type_id
    session.reply(10183, Writer().u8(1 if session.save_player() else 2))


@fallback(10302, "message_notice")
def message_notice(session, reader):
    held = reader.u32()
    fresh = [(i, text) for i, text in NOTICES if i > held]
    w = Writer().u16(2).u32(NOTICES[0][0]).u32(NOTICES[1][0]).u16(len(fresh))
    for i, text in fresh:
        w.u32(i).string("").string(text)
    session.reply(10303, w)


@fallback(10137, "role_identify_state")
def role_identify_state(session, reader):
    session.reply(10138, Writer().u8(login_state(session).get("identify", 1)))


# The legal name and the identity number are personal data: read, checked, never logged or stored.
@fallback(10135, "role_auth")
def role_auth(session, reader):
    name = reader.string()
    number = reader.string()
    if not name or not number:
        session.reply(10136, Writer().u8(2))
        return
    login_state(session)["identify"] = 1
    session.reply(10136, Writer().u8(1))


def reward_block(w):
    w.u16(0).u32(500).u32(0).u32(0).u32(50).u32(0)
    w.i16(1).u16(30001).u8(0).u8(0).u16(2)
    w.i16(1).u16(0).u16(0).u16(1003)
    return w


@fallback(12201, "gift_request")
def gift_request(session, reader):
    code = reader.string()
    state = login_state(session)
    if code != GIFT_CODE:
        session.reply(12202, Writer().u8(2))
    elif code in state["gifts"]:
        session.reply(12202, Writer().u8(4))
    else:
        state["gifts"].append(code)
        session.reply(12202, reward_block(Writer().u8(1)))


@fallback(10150, "role_push_setting")
def role_push_setting(session, reader):
    kind = reader.u8()
    value = reader.u16()
    player(session).setdefault("push", {})[str(kind)] = value
    session.reply(10151, Writer().u8(1).u8(kind).u16(value))


@route("POST", "/dev/drop")
def drop(request):
    sessions = list(request.server.game.sessions)
    for s in sessions:
        s.close()
    log("dev: dropped %d game connections", len(sessions))
    return 200, {"Content-Type": "text/plain"}, "dropped %d" % len(sessions)
