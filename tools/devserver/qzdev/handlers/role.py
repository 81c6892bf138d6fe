"""The role: its record and the shortest valid replies of the role's first requests at loading.

The role lives in session.player["role"] (a dict, saved with the account); a session without a
player gets a new default role. Integers are big-endian; strings a u16 length and UTF-8 bytes.

10101 request: no fields.  -> 10102: the role record, 43 fields (see role_record below).
10124 request: no fields.  -> 10125: u16 count of settings codes, count x u8: the units the
                              settings screen shows (SETTING_UNITS: invitations, gift code, music,
                              lock, registration (the client shows it to guests only), logout,
                              gallery).
10128 request: no fields.  -> 10129: u32 coins one coin purchase brings.
11122 request: no fields.  -> 11123: u8 card draws done, u8 refreshes done.
11801 request: no fields.  -> 11802: u8 microblog bound, u8 invitation code entered, u16 invited
                              players, str inviter name, u16 first-pay rewards from them.
12701 request: no fields.  -> 12702: u16 free challenges, u16 paid challenges, u8 general
                              position, u8 gold per paid challenge.
(The month card's 13301 is month_card.py's.)
"""
import copy
import time

from ..registry import on
from ..wire import Writer

DEFAULT_ROLE = {
    "uid": 10001, "name": "主公", "sex": 1, "description": "", "clan": 0,
    "level": 1, "exp": 0, "coin": 10000, "reputation": 0, "gold": 100, "gold_bonus": 0,
    "gold_used": 0, "vip": 0, "gold_pay": 0, "energy": 100, "energy_buy": 0,
    "discovery": 10, "pvp": 15, "plunder": 15, "random_pvp": 0, "single_pvp": 0, "title": 0,
    "encounter_free": 0, "pvp_push": 1, "night_mute": 0, "discovery_buy": 0, "pvp_buy": 0,
    "plunder_buy": 0, "coin_buy": 0, "weibo_count": 0, "challenge_free": 3, "challenge_paid": 0,
    "challenge_pos": 1, "challenge_price": 20, "last_wechat_share": 0, "pay_info_id": 0,
    "phone": "", "reborn": 0, "max_level": 100, "card_draws_done": 0, "card_refreshes_done": 0,
}

RECOVERY_SECONDS = 360  # a counter below its maximum comes back one point after this


def role_state(session):
    """The session's role, made from the defaults where keys are missing."""
    if session.player is None:
        session.player = {}
    role = session.player.setdefault("role", {})
    for key, value in DEFAULT_ROLE.items():
        role.setdefault(key, copy.deepcopy(value))
    return role


def role_record(role, now):
    """The 43 fields of 10102 in wire order."""
    nxt = now + RECOVERY_SECONDS
    return (Writer()
            .u32(role["uid"]).string(role["name"]).u8(role["sex"]).string(role["description"])
            .u32(role["clan"]).u16(role["level"]).u64(role["exp"]).u32(role["coin"])
            .u32(role["reputation"]).u32(role["gold"]).u32(role["gold_bonus"]).u32(role["gold_used"])
            .u8(role["vip"]).u32(role["gold_pay"]).u16(role["energy"]).u16(role["energy_buy"])
            .u32(nxt).u8(role["discovery"]).u32(nxt).u8(role["pvp"]).u8(role["plunder"])
            .u8(role["random_pvp"]).u8(role["single_pvp"]).u8(role["title"])
            .u8(role["encounter_free"]).u8(role["pvp_push"]).u8(role["night_mute"])
            .u16(role["discovery_buy"]).u16(role["pvp_buy"]).u16(role["plunder_buy"])
            .u16(role["coin_buy"]).u8(role["weibo_count"]).u32(nxt).u32(nxt)
            .u16(role["challenge_free"] + role["challenge_paid"]).u16(role["challenge_paid"])
            .u32(role["last_wechat_share"]).u32(role["pay_info_id"]).u32(0).u32(0)
            .string(role["phone"]).u8(role["reborn"]).u16(role["max_level"]))


def empty_reward_block(w):
    return w.u32(0).u32(0).u32(0).u32(0).u32(0).u16(0).u16(0)


@on(10101, "role_info")
def role_info(session, reader):
    session.reply(10102, role_record(role_state(session), int(time.time())))


# The settings screen's units, by code: 2 invitations (also the main layer's invite icon), 3 gift
# code, 6 music, 7 screen lock, 8 registration, 9 logout, 10 the gallery.
SETTING_UNITS = (2, 3, 6, 7, 8, 9, 10)


@on(10124, "role_setting")
def role_setting(session, reader):
    w = Writer().u16(len(SETTING_UNITS))
    for code in SETTING_UNITS:
        w.u8(code)
    session.reply(10125, w)


@on(10128, "role_buy_coin_value")
def role_buy_coin_value(session, reader):
    role = role_state(session)
    session.reply(10129, Writer().u32(role["level"] * 500 + 10000))


@on(11122, "card_times")
def card_times(session, reader):
    role = role_state(session)
    session.reply(11123, Writer().u8(role["card_draws_done"]).u8(role["card_refreshes_done"]))


@on(11801, "invite_info")
def invite_info(session, reader):
    from .invite import INVITEES, invite_state
    state = invite_state(session)
    session.reply(11802, Writer().u8(0).u8(1 if state["entered"] else 0).u16(len(INVITEES))
                  .string(state["inviter"]).u16(0))


@on(12701, "role_challengegod_info")
def role_challengegod_info(session, reader):
    role = role_state(session)
    session.reply(12702, Writer().u16(role["challenge_free"]).u16(role["challenge_paid"])
                  .u8(role["challenge_pos"]).u8(role["challenge_price"]))

