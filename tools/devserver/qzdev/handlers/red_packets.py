"""Red-packet gifting between friends: two friends to send to, a packet from one of them waiting to
be opened, and the send and receive logs, kept in the player's state. The event's state, info and
config replies and the unopened push live in events.py. Integers are big-endian; strings a u16
length and UTF-8 bytes.

16505 -> 16506: u16 2 friends (u32 role id, u8 male, u8 level, u8 title, str name, u64 power, u32
         offline time (0 online), str guild, u8 already sent to).
16508 u32 role id -> 16509: u8 1 sent (logged); 2 already sent to; 3 not a friend; 4 no sends left.
16510 -> 16511: u16 total sent, u16 n, n x (u32 role id, str name, u8 title, u8 male).
16513 -> 16514: u16 total received, u16 n rows as above.
16515 -> 16516: u8 1, u16 1 sender (u32 role id, str name, u8 title, u8 male), u16 1 reward (u8 2
         gold, u32 0, u32 50), the sender logged as received; u8 2 when no packet is left.
"""
import time

from ..registry import on
from ..wire import Writer
from .role import role_state

# role id, male, level, title, name, power, offline for (seconds), guild
FRIENDS = (
    (7001, 1, 32, 1, "赵云", 12000, 0, "蜀"),
    (7002, 0, 28, 1, "貂蝉", 9000, 3600, ""),
)
SENDS = 5
UNOPENED = 2
GOLD_PER_PACKET = 50


def state(session):
    role_state(session)
    st = session.player.setdefault("redpacket", {})
    st.setdefault("sent", [])
    st.setdefault("received", [])
    st.setdefault("unopened", UNOPENED)
    return st


def _friend(role_id):
    for f in FRIENDS:
        if f[0] == role_id:
            return f
    return None


def _log(ids):
    w = Writer().u16(len(ids)).u16(len(ids))
    for role_id in ids:
        f = _friend(role_id)
        w.u32(role_id).string(f[4]).u8(f[3]).u8(f[1])
    return w


@on(16505, "cs_redPacket_sendInfo")
def friends(session, reader):
    st = state(session)
    t = int(time.time())
    w = Writer().u16(len(FRIENDS))
    for role_id, male, level, title, name, power, offline, guild in FRIENDS:
        w.u32(role_id).u8(male).u8(level).u8(title).string(name).u64(power).u32(t - offline if offline else 0)
        w.string(guild).u8(1 if role_id in st["sent"] else 0)
    session.reply(16506, w)


@on(16508, "cs_redPacket_send")
def send(session, reader):
    role_id = reader.u32()
    st = state(session)
    if _friend(role_id) is None:
        result = 3
    elif role_id in st["sent"]:
        result = 2
    elif len(st["sent"]) >= SENDS:
        result = 4
    else:
        st["sent"].append(role_id)
        session.save_player()
        result = 1
    session.reply(16509, Writer().u8(result))


@on(16510, "cs_redPacket_sendLog")
def send_log(session, reader):
    session.reply(16511, _log(state(session)["sent"]))


@on(16513, "cs_redPacket_openLog")
def open_log(session, reader):
    session.reply(16514, _log(state(session)["received"]))


@on(16515, "cs_redPacket_openPacket")
def open_packet(session, reader):
    st = state(session)
    if st["unopened"] <= 0:
        session.reply(16516, Writer().u8(2))
        return
    st["unopened"] -= 1
    sender = FRIENDS[0]
    st["received"].append(sender[0])
    session.save_player()
    w = Writer().u8(1).u16(1).u32(sender[0]).string(sender[4]).u8(sender[3]).u8(sender[1])
    session.reply(16516, w.u16(1).u8(2).u32(0).u32(GOLD_PER_PACKET))
