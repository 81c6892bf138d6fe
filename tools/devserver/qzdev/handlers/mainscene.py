"""The main scene: the smallest valid replies to what the main scene and main layer ask on opening,
and the boss-state push and role updates on command.

(The activity list 11901 and the emperor sign-in 11945 are activity.py's; the sign-in daily.py's.)
(The mammon offer 15901 is mammon.py's.)

Control routes (every connected client):
  POST /dev/boss?kind=K&state=S   pushes 12501: u8 kind (1 first boss, 2 second), u8 state (1 on line).
  POST /dev/role?field=F&value=V  pushes a role update and stores it in the role: field "level"
                                  (10107: u16 level, u16 highest general and item level), "exp"
                                  (10108: u64), "coin" (10109: u32), "reputation" (10110: u32),
                                  "gold" (10111: u32), "vip" (10113: u8).
"""

from ..registry import route
from ..wire import Writer
from .role import role_state

ROLE_PUSHES = {
    "level": 10107, "exp": 10108, "coin": 10109, "reputation": 10110, "gold": 10111, "vip": 10113,
}


def boss_state(kind, state):
    return Writer().u8(kind).u8(state)


def role_update(session, field, value):
    """The push of one role field; the value is stored in the session's role first."""
    role = role_state(session)
    role[field] = value
    if field == "level":
        return Writer().u16(value).u16(role["max_level"])
    if field == "exp":
        return Writer().u64(value)
    if field == "vip":
        return Writer().u8(value)
    return Writer().u32(value)


def _text(body):
    return 200, {"Content-Type": "text/plain"}, body


@route("POST", "/dev/boss")
def push_boss(request):
    try:
        kind, state = int(request.query.get("kind", "1")), int(request.query.get("state", "1"))
    except ValueError:
        return 400, {"Content-Type": "text/plain"}, "kind and state are numbers"
    if not (0 <= kind <= 255 and 0 <= state <= 255):
        return 400, {"Content-Type": "text/plain"}, "kind and state are bytes"
    for s in list(request.server.game.sessions):
        s.push(12501, boss_state(kind, state))
    return _text("pushed 12501")


@route("POST", "/dev/role")
def push_role(request):
    field = request.query.get("field", "")
    if field not in ROLE_PUSHES:
        return 400, {"Content-Type": "text/plain"}, "field is one of " + ", ".join(sorted(ROLE_PUSHES))
    try:
        value = int(request.query.get("value", ""))
    except ValueError:
        return 400, {"Content-Type": "text/plain"}, "value is a number"
    limit = {"level": 0xFFFF, "vip": 0xFF, "exp": 2 ** 64 - 1}.get(field, 2 ** 32 - 1)
    if not 0 <= value <= limit:
        return 400, {"Content-Type": "text/plain"}, "value out of range"
    for s in list(request.server.game.sessions):
        s.push(ROLE_PUSHES[field], role_update(s, field, value))
    return _text("pushed %d" % ROLE_PUSHES[field])
