"""Invitations: entering the code of the player who invited this one, and the list of invitees.

Integers are big-endian; strings a u16 byte count and the bytes. A code is the inviter's role id in
six base-36 digits, the lowest first, 'z' filling once the id is spent (digits 0-9, a-z).

11820 request: string code.  -> 11821: u8 result (1 taken, then string inviter name; 2 no player
                                has that code; 3 the player's own code; 4 a code was taken before).
11830 request: no fields.    -> 11831: u16 count, entries u32 role id, u8 sex (1 male), u8 level,
                                u8 title, string name, u8 paid (1).
11801 (role.py) reports the entered flag, the inviter's name and the invitee count kept here.
"""
from ..registry import on
from ..wire import Writer
from .role import role_state

# The players that may have invited this one: id, name.
INVITERS = [(20001, "Zhao Yun"), (20002, "Diao Chan")]
# The players this one invited: id, sex, level, title, name, paid.
INVITEES = [(30001, 1, 12, 3, "Xu Shu", 1), (30002, 0, 15, 2, "Pang Tong", 0)]


def code_of(role_id):
    digits = "0123456789abcdefghijklmnopqrstuvwxyz"
    out = []
    for _ in range(6):
        out.append(digits[role_id % 36])
        role_id //= 36
        if role_id == 0:
            break
    return "".join(out).ljust(6, "z")


def invite_state(session):
    return role_state(session).setdefault("invite", {"entered": False, "inviter": ""})


@on(11820, "invite_input_invite_code")
def invite_input_invite_code(session, reader):
    code = reader.string()
    state = invite_state(session)
    if state["entered"]:
        session.reply(11821, Writer().u8(4))
        return
    if code == code_of(role_state(session)["uid"]):
        session.reply(11821, Writer().u8(3))
        return
    inviter = next((name for role_id, name in INVITERS if code_of(role_id) == code), None)
    if inviter is None:
        session.reply(11821, Writer().u8(2))
        return
    state["entered"] = True
    state["inviter"] = inviter
    if session.player is not None:
        session.save_player()
    session.reply(11821, Writer().u8(1).string(inviter))


@on(11830, "invite_list")
def invite_list(session, reader):
    w = Writer().u16(len(INVITEES))
    for role_id, sex, level, title, name, paid in INVITEES:
        w.u32(role_id).u8(sex).u8(level).u8(title).string(name).u8(paid)
    session.reply(11831, w)
