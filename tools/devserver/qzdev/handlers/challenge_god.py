"""Challenge god: the god dungeons of resources/xml/chapter/chapter_10000.xml fought once or ten
times with the general of the chosen line-up position. The counters (free and paid challenges left,
the chosen position, the price of a paid challenge) are the role's (role.py answers 12701); a
challenge takes a free one first, else a paid one for its price in gold. Fights play the sample
fight of resources/fights/ (always won).

12703 choose: u8 line-up position. -> 12704: u8 result (2 chosen; 1 no general there).
12705 once: u16 dungeon id.    -> 12706: u8 result (1; 2 gold short, 3 unknown dungeon, 4 no
                                  challenge left); for 1 u16 0, the fight body, u16 1 and the reward
                                  block (u32 coins, u32 role experience, u16 0, u32 0 gold, u16 items
                                  {u16 id, u8 1, u8 0, u16 1}: the dungeon's first drop, u16 0),
                                  u8 star score 3.
12707 ten times: u16 dungeon id. -> 12709: u8 result (as 12706); for 1 u16 10, 10 times {u8 1 won,
                                  the reward block}.
The counters change with each challenge; the client asks for them again (12701).

Control route:
  POST /dev/challengegod?free=N&paid=M   sets the role's free and paid challenges left and pushes
                                         12702 to every connected client.
"""
import os
import xml.etree.ElementTree as ET

from ..log import log
from ..registry import on, route
from ..wire import Writer
from . import campaign, team
from .role import role_state

RESOURCES = campaign.RESOURCES
COINS, EXPERIENCE = 800, 40
STARS = 3
TEN = 10
_dungeons = None


def dungeons():
    """God dungeons by id: their first drop."""
    global _dungeons
    if _dungeons is None:
        try:
            root = ET.parse(os.path.join(RESOURCES, "xml", "chapter", "chapter_10000.xml")).getroot()
            _dungeons = {int(d.get("ID", 0)): {"coin": COINS, "exp": EXPERIENCE, "drop": int(d.get("dropitem1", 0))}
                         for d in root.iter("Dungeon")}
        except (OSError, ET.ParseError) as e:
            log("challenge god: cannot read chapter_10000.xml (%s)", e)
            _dungeons = {}
    return _dungeons


def _save(session):
    if session.player is not None:
        session.save_player()


def counters(role):
    return Writer().u16(role["challenge_free"]).u16(role["challenge_paid"]).u8(role["challenge_pos"]).u8(
        role["challenge_price"])


def _take(role, count):
    """Takes count challenges, free ones first: the result code (1 taken)."""
    if role["challenge_free"] + role["challenge_paid"] < count:
        return 4
    paid = max(0, count - role["challenge_free"])
    cost = paid * role["challenge_price"]
    if role["gold"] < cost:
        return 2
    role["challenge_free"] -= count - paid
    role["challenge_paid"] -= paid
    role["gold"] -= cost
    return 1


def _challenge(session, reader, count):
    did = reader.u16()
    role = role_state(session)
    info = dungeons().get(did)
    result = 3 if info is None else _take(role, count)
    if result == 1:
        _save(session)
        log("challenge god: dungeon %d fought %d times, %d free and %d paid left", did, count,
            role["challenge_free"], role["challenge_paid"])
    return result, info


@on(12703, "cs_challengeGod_select_ger")
def select_ger(session, reader):
    pos = reader.u8()
    placed = str(pos) in team.state(session)["positions"] and 1 <= pos <= 6
    if placed:
        role_state(session)["challenge_pos"] = pos
        _save(session)
    session.reply(12704, Writer().u8(2 if placed else 1))


@on(12705, "cs_challengeGod_challenge_once")
def challenge_once(session, reader):
    result, info = _challenge(session, reader, 1)
    if result != 1:
        session.reply(12706, Writer().u8(result))
        return
    body = Writer().u8(1).u16(0).raw(campaign.tables()["fight"]).u16(1).raw(campaign._reward(info).bytes())
    session.reply(12706, body.u8(STARS))


@on(12707, "cs_challengeGod_challenge_ten")
def challenge_ten(session, reader):
    result, info = _challenge(session, reader, TEN)
    if result != 1:
        session.reply(12709, Writer().u8(result))
        return
    w = Writer().u8(1).u16(TEN)
    reward = campaign._reward(info).bytes()
    for _ in range(TEN):
        w.u8(1).raw(reward)
    session.reply(12709, w)


def _text(status, body):
    return status, {"Content-Type": "text/plain"}, body


@route("POST", "/dev/challengegod")
def set_challenges(request):
    try:
        free, paid = int(request.query.get("free", "0")), int(request.query.get("paid", "0"))
    except ValueError:
        return _text(400, "free and paid are numbers")
    if not (0 <= free <= 0xFFFF and 0 <= paid <= 0xFFFF):
        return _text(400, "free and paid are 0 to 65535")
    sessions = list(request.server.game.sessions)
    for s in sessions:
        role = role_state(s)
        role["challenge_free"], role["challenge_paid"] = free, paid
        _save(s)
        s.push(12702, counters(role))
    return _text(200, "%d free and %d paid challenges for %d clients" % (free, paid, len(sessions)))
