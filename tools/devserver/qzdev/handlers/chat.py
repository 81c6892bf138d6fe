"""Chat and friends: sending to the world and guild channels, the recent lists, the gag list, the
friend lists and adding or deleting a friend; and a dev route that pushes another player's message.

Integers are big-endian; strings a u16 byte count and the bytes. A chat message is u8 channel,
string name, string text, u8 title, u64 time, u32 role id, u8 guild job.

12601 request: u8 channel, string text. -> 12602: u8 1, u8 channel; then the message echoed as the
                                           push 12603 (the client drops its own world echo).
12608 request: u8 channel.               -> 12609: u8 channel, u16 count, the channel's last messages.
12604 / 12605 request: string name.     no reply; the name joins or leaves the player's gag list.
12606 request: no fields.               -> 12607: u16 count, the gagged names.
11701 request: u8 kind.                 -> 11702: u8 kind, a friend block (u16 count, entries u32 id,
                                           u8 sex, u8 level, u8 reborn x 10 + title, string name,
                                           u64 fight power, u32 logout time, string guild name).
11706 request / 11720 request: string.  -> 11707 / 11721: the recommendation block.
11708 request: u32 role id.             -> 11709: u8 1; then the push 11740: u8 1, u32 id, u8 reborn
                                           x 10 + sex, u8 level, u8 title, string name, u64 power,
                                           u32 logout time, string guild name.
11730 request: u8 kind, u32 role id.    -> 11731: u8 1, u8 kind, u32 id (1 when it was listed, else 2).

POST /dev/chat?name=N&text=T pushes a world message of player N to every game connection.
"""
import threading
import time

from ..registry import on, route
from ..wire import Writer
from .role import role_state

RECENT_KEPT = 50
# The players the recommendation list offers: id, sex, level, packed reborn and title, name.
OTHERS = [(20001, 1, 35, 12, "Zhao Yun"), (20002, 0, 28, 3, "Diao Chan")]

_lock = threading.Lock()


def _recent(game):
    """The game server's recent messages by channel (kept on the server, not the process)."""
    with _lock:
        if not hasattr(game, "chat_recent"):
            game.chat_recent = {1: [], 3: []}
        return game.chat_recent


def _message(channel, name, text, title, role_id, job=0):
    return (Writer().u8(channel).string(name).string(text).u8(title).u64(int(time.time()))
            .u32(role_id).u8(job).bytes())


def _keep(game, channel, body):
    held = _recent(game)[channel]
    with _lock:
        held.append(body)
        del held[:-RECENT_KEPT]


def _social(session):
    role = role_state(session)
    return role.setdefault("social", {"gag": [], "friends": [], "enemies": []})


def _save(session):
    if session.player is not None:
        session.save_player()


@on(12601, "talk_world")
def talk_world(session, reader):
    channel = reader.u8()
    text = reader.string()
    role = role_state(session)
    session.reply(12602, Writer().u8(1).u8(channel))
    if channel not in (1, 3):
        return
    body = _message(channel, role["name"], text, 0, role["uid"])
    _keep(session.server, channel, body)
    session.reply(12603, body)


@on(12608, "talk_recent_list")
def talk_recent_list(session, reader):
    channel = reader.u8()
    recent = _recent(session.server)
    with _lock:
        held = list(recent.get(channel, []))
    w = Writer().u8(channel).u16(len(held))
    for body in held:
        w.raw(body)
    session.reply(12609, w)


@on(12604, "gag_one")
def gag_one(session, reader):
    name = reader.string()
    gag = _social(session)["gag"]
    if name and name not in gag:
        gag.append(name)
        _save(session)


@on(12605, "ungag_one")
def ungag_one(session, reader):
    name = reader.string()
    gag = _social(session)["gag"]
    if name in gag:
        gag.remove(name)
        _save(session)


@on(12606, "get_gag_list")
def get_gag_list(session, reader):
    gag = _social(session)["gag"]
    w = Writer().u16(len(gag))
    for name in gag:
        w.string(name)
    session.reply(12607, w)


def _block(entries):
    w = Writer().u16(len(entries))
    for role_id, sex, level, packed, name in entries:
        w.u32(role_id).u8(sex).u8(level).u8(packed).string(name).u64(10000).u32(0).string("")
    return w


def _other(role_id):
    return next((o for o in OTHERS if o[0] == role_id), None)


@on(11701, "friend_get_list")
def friend_get_list(session, reader):
    kind = reader.u8()
    social = _social(session)
    ids = social["friends"] if kind == 1 else social["enemies"] if kind == 2 else []
    entries = [o for o in (_other(i) for i in ids) if o]
    session.reply(11702, Writer().u8(kind).raw(_block(entries).bytes()))


@on(11706, "friend_get_add_list")
def friend_get_add_list(session, reader):
    friends = _social(session)["friends"]
    session.reply(11707, _block([o for o in OTHERS if o[0] not in friends]))


@on(11720, "friend_explore")
def friend_explore(session, reader):
    text = reader.string()
    session.reply(11721, _block([o for o in OTHERS if text and text in o[4]]))


@on(11708, "friend_add")
def friend_add(session, reader):
    role_id = reader.u32()
    other = _other(role_id)
    friends = _social(session)["friends"]
    if other is None or role_id in friends:
        session.reply(11709, Writer().u8(2))
        return
    friends.append(role_id)
    _save(session)
    session.reply(11709, Writer().u8(1))
    _, sex, level, packed, name = other
    session.reply(11740, Writer().u8(1).u32(role_id).u8(packed // 10 * 10 + sex).u8(level).u8(packed % 10)
                  .string(name).u64(10000).u32(0).string(""))


@on(11730, "friend_delete")
def friend_delete(session, reader):
    kind = reader.u8()
    role_id = reader.u32()
    social = _social(session)
    listed = social["friends"] if kind == 1 else social["enemies"]
    if role_id not in listed:
        session.reply(11731, Writer().u8(2))
        return
    listed.remove(role_id)
    _save(session)
    session.reply(11731, Writer().u8(1).u8(kind).u32(role_id))


@route("POST", "/dev/chat")
def push_chat(request):
    name = request.query.get("name", "Zhao Yun")
    text = request.query.get("text", "")
    body = _message(1, name, text, 0, 20001)
    _keep(request.server.game, 1, body)
    sessions = list(request.server.game.sessions)
    for s in sessions:
        s.reply(12603, body)
    return 200, {"Content-Type": "text/plain"}, "pushed to %d" % len(sessions)
