"""Mining: the map's mines (the player's own and five sample owners), the own mine bought from
resources/xml/mine_data/mine.xml and dug, attacks answered with the sample fight, partners and
invitations, the buff and the battle reports, kept in the player's state (or the connection's,
before a login). The server takes no coins or gold. End times go as (A, B) with end = now + A - B:
(seconds left, 0) while running, (0, 3600) once over, so a client clock a little ahead or behind
still sees it over.

13701 info            -> 13702: u8 1, buff (A, B), dig (A, B), u8 attacks, u8 used, u8 digs, u8 used.
13703 explore         -> 13704: u16 n mine rows (u32 owner, str owner, str guard, u32 guard level,
                         u32 power, u32 type, u8 limit, u8 used, u32 rob coins, u32 life, u32 elapsed).
13706 attack: u32 owner -> 13707: u8 result (1 won, 2 lost: u32 coins, u16 1, the fight body; 3 not
                         listed or own, 4 no attacks left, 5 the mine has none left). The scenario's
                         "mine_attack_result" (1 or 2) decides a fight; a fight adds a report.
13708 own mine        -> 13709: u32 type (0 none), u32 life, u32 coins, u8 gain, u32 guard id,
                         u32 refresh cost, u32 free limit, u32 free used, u16 n prices.
13710 refresh         -> 13711: u8 1 (free), 2 (none left); u32 0; u16 1.
13712 buy: u32 type   -> 13713: u8 1, or 0 for an unknown type or while digging.
13714 partners        -> 13715: u16 n partner rows (u32 id, str name, u8 relation, u32 level,
                         u32 power, u8 guard limit, u8 guard count, str alliance).
13717 invite: u32 id, u8 relation -> 13718: u8 1, u32 id (the guard id becomes -id, pending).
13720 invitations     -> 13721: u16 n partner rows (pushed ones, see /dev/mining).
13722 answer: u8 answer, u32 id -> 13742: u8 1 (the invitations of that id go).
13723 cancel: u32 id  -> 13724: u8 1 when that invitation was pending, else 0; the guard is 0.
13725 buff offer      -> 13726: u8 limit, u8 bought, u32 price, u32 A, u32 B, u32 seconds, u8 effect.
13727 buy the buff    -> 13728: u8 1 (the buff runs an hour), 0 at the limit.
13729 dig             -> 13730: u8 1, or 0 without a mine, digs or while digging.
13732 reports         -> 13733: u16 n report rows (u64 id, u8 kind, str attacker, str guard,
                         str owner, u8 result, u32 coins, u32 time).
13735 replay: u64 id  -> 13736: u16 1 and the fight body, u16 0 for an unknown id.
13738 details: u32 owner -> 13739: u8 1 and the mine row, or u8 0 and u32 owner.
13740 unread: u64 last seen -> 13741: u32 reports with a larger id.
POST /dev/mining?action=invite|report|buff pushes 13719 (kind 1, one invitation more), 13737 (a
report of an attack on the player's mine) or 13743 (buff of an hour) to every connection.
"""
import os
import threading
import time
import xml.etree.ElementTree as ET

from ..log import log
from ..registry import on, route
from ..wire import Writer
from . import campaign
from .role import role_state

ATTACKS = 5
DIGS = 3
FREE_REFRESHES = 2
REFRESH_COST = 20
MINE_ATTACK_LIMIT = 4
ROB_COINS = 300
BUFF = {"limit": 1, "price": 50, "a": 20, "b": 10, "seconds": 3600, "effect": 1}
OWNERS = [(900001, "张辽", 20), (900002, "徐晃", 22), (900003, "许褚", 25), (900004, "典韦", 28),
          (900005, "夏侯惇", 30)]
PARTNERS = [(800001, "关羽", 1, 30, 9000, "", 2, 0), (800002, "张飞", 2, 28, 8000, "蜀汉", 2, 2)]
SAMPLE_LIFE = 7200
_table = None
_table_lock = threading.Lock()
_started = int(time.time())


def mine_table():
    """{type id: (star, cost)} of the mine table."""
    global _table
    with _table_lock:
        if _table is None:
            try:
                root = ET.parse(os.path.join(campaign.RESOURCES, "xml", "mine_data", "mine.xml")).getroot()
                _table = {int(m.get("id", 0)): (int(m.get("star", 1)), int(m.get("cost", 0))) for m in root.iter("mine")}
            except (OSError, ET.ParseError) as e:
                log("mining: cannot read mine.xml (%s)", e)
                _table = {}
        return _table


def _holder(session):
    return session.player if session.player is not None else session.values


def state(session):
    return _holder(session).setdefault("mining", {
        "attacks_used": 0, "digs_used": 0, "dig_end": 0, "buff_end": 0, "buff_bought": 0, "type": 0,
        "guard": 0, "refreshes": 0, "hits": {}, "reports": [], "invites": [], "next_report": 1})


def _save(session):
    if session.player is not None:
        session.save_player()


def _left(end):
    return max(0, end - int(time.time()))


def _end(w, end):
    """An end time as (A, B): its seconds left, or an hour past once over."""
    left = _left(end)
    return w.u32(left).u32(0) if left else w.u32(0).u32(3600)


def _life(mtype):
    return 1800 * mine_table().get(mtype, (1, 0))[0]


def _mines(session):
    """[(owner, name, guard, level, power, type, used, life, elapsed)] as the map lists them."""
    st, role, now = state(session), role_state(session), int(time.time())
    mines = []
    if st["type"]:
        life = _life(st["type"])
        elapsed = life - _left(st["dig_end"]) if st["dig_end"] > now else life
        mines.append((role["uid"], role["name"], "", role["level"], 1000, st["type"],
                      st["hits"].get(str(role["uid"]), 0), life, elapsed))
    types = sorted(mine_table()) or [1]
    for i, (owner, name, level) in enumerate(OWNERS):
        mines.append((owner, name, "", level, 500 * level, types[i % len(types)], st["hits"].get(str(owner), 0),
                      SAMPLE_LIFE, (now - _started) % SAMPLE_LIFE))
    return mines


def _mine_row(w, mine):
    owner, name, guard, level, power, mtype, used, life, elapsed = mine
    return (w.u32(owner).string(name).string(guard).u32(level).u32(power).u32(mtype).u8(MINE_ATTACK_LIMIT)
            .u8(used).u32(ROB_COINS).u32(life).u32(elapsed))


def _find(session, owner):
    return next((m for m in _mines(session) if m[0] == owner), None)


def _report(st, kind, attacker, owner, result, coins):
    rid = st["next_report"]
    st["next_report"] += 1
    st["reports"].insert(0, {"id": rid, "kind": kind, "attacker": attacker, "guard": "", "owner": owner,
                             "result": result, "coins": coins, "time": int(time.time())})
    del st["reports"][20:]


def _partner_row(w, p):
    pid, name, relation, level, power, alliance, limit, count = p
    return w.u32(pid).string(name).u8(relation).u32(level).u32(power).u8(limit).u8(count).string(alliance)


@on(13701, "cs_mine_info")
def mine_info(session, reader):
    st = state(session)
    w = _end(_end(Writer().u8(1), st["buff_end"]), st["dig_end"])
    session.reply(13702, w.u8(ATTACKS).u8(st["attacks_used"]).u8(DIGS).u8(st["digs_used"]))


@on(13703, "cs_mine_explore")
def mine_explore(session, reader):
    mines = _mines(session)
    w = Writer().u16(len(mines))
    for m in mines:
        _mine_row(w, m)
    session.reply(13704, w)


@on(13706, "cs_mine_attack")
def mine_attack(session, reader):
    owner = reader.u32()
    st, role = state(session), role_state(session)
    mine = _find(session, owner)
    result = (3 if mine is None or owner == role["uid"] else 4 if st["attacks_used"] >= ATTACKS
              else 5 if mine[6] >= MINE_ATTACK_LIMIT else 0)
    if result:
        session.reply(13707, Writer().u8(result))
        return
    result = int(session.scenario.get("mine_attack_result", 1))
    coins = ROB_COINS if result == 1 else 0
    st["attacks_used"] += 1
    if result == 1:
        st["hits"][str(owner)] = mine[6] + 1
    _report(st, 1, role["name"], mine[1], result, coins)
    _save(session)
    log("mining: attack on %d, result %d", owner, result)
    session.reply(13707, Writer().u8(result).u32(coins).u16(1).raw(campaign.tables()["fight"]))


@on(13708, "cs_mine_self")
def mine_self(session, reader):
    st = state(session)
    row = mine_table().get(st["type"])
    prices = [cost for _, (_, cost) in sorted(mine_table().items())]
    w = (Writer().u32(st["type"]).u32(_life(st["type"]) if row else 0).u32(100 * row[0] if row else 0)
         .u8(10 * row[0] if row else 0).u32(st["guard"] & 0xFFFFFFFF).u32(REFRESH_COST).u32(FREE_REFRESHES)
         .u32(st["refreshes"]).u16(len(prices)))
    for p in prices:
        w.u32(p)
    session.reply(13709, w)


@on(13710, "cs_mine_refresh")
def mine_refresh(session, reader):
    st = state(session)
    if st["refreshes"] >= FREE_REFRESHES:
        session.reply(13711, Writer().u8(2).u32(0).u16(0))
        return
    st["refreshes"] += 1
    _save(session)
    session.reply(13711, Writer().u8(1).u32(0).u16(1))


@on(13712, "cs_mine_buy")
def mine_buy(session, reader):
    mtype = reader.u32()
    st = state(session)
    if mtype not in mine_table() or st["dig_end"] > int(time.time()):
        session.reply(13713, Writer().u8(0))
        return
    st["type"] = mtype
    _save(session)
    log("mining: bought mine type %d", mtype)
    session.reply(13713, Writer().u8(1))


@on(13714, "cs_mine_partners")
def mine_partners(session, reader):
    w = Writer().u16(len(PARTNERS))
    for p in PARTNERS:
        _partner_row(w, p)
    session.reply(13715, w)


@on(13717, "cs_mine_invite_guard")
def mine_invite_guard(session, reader):
    pid = reader.u32()
    reader.u8()
    st = state(session)
    st["guard"] = -pid
    _save(session)
    session.reply(13718, Writer().u8(1).u32(pid))


@on(13720, "cs_mine_partner_invite_list")
def mine_invite_list(session, reader):
    invites = state(session)["invites"]
    w = Writer().u16(len(invites))
    for p in invites:
        _partner_row(w, tuple(p))
    session.reply(13721, w)


@on(13722, "cs_mine_partner_invite")
def mine_answer_invite(session, reader):
    reader.u8()
    pid = reader.u32()
    st = state(session)
    st["invites"] = [p for p in st["invites"] if p[0] != pid]
    _save(session)
    session.reply(13742, Writer().u8(1))


@on(13723, "cs_mine_cancel_invite")
def mine_cancel_invite(session, reader):
    pid = reader.u32()
    st = state(session)
    result = 1 if st["guard"] == -pid else 0
    st["guard"] = 0
    _save(session)
    session.reply(13724, Writer().u8(result))


@on(13725, "cs_mine_buff_info")
def mine_buff_info(session, reader):
    st = state(session)
    session.reply(13726, Writer().u8(BUFF["limit"]).u8(st["buff_bought"]).u32(BUFF["price"]).u32(BUFF["a"])
                  .u32(BUFF["b"]).u32(BUFF["seconds"]).u8(BUFF["effect"]))


@on(13727, "cs_mine_buff")
def mine_buff(session, reader):
    st = state(session)
    if st["buff_bought"] >= BUFF["limit"]:
        session.reply(13728, Writer().u8(0))
        return
    st["buff_bought"] += 1
    st["buff_end"] = int(time.time()) + BUFF["seconds"]
    _save(session)
    session.reply(13728, Writer().u8(1))


@on(13729, "cs_mine_dig")
def mine_dig(session, reader):
    st, now = state(session), int(time.time())
    if not st["type"] or st["digs_used"] >= DIGS or st["dig_end"] > now:
        session.reply(13730, Writer().u8(0))
        return
    st["digs_used"] += 1
    st["dig_end"] = now + _life(st["type"])
    _save(session)
    log("mining: digging mine type %d until %d", st["type"], st["dig_end"])
    session.reply(13730, Writer().u8(1))


def _report_rows(reports):
    w = Writer().u16(len(reports))
    for r in reports:
        (w.u64(r["id"]).u8(r["kind"]).string(r["attacker"]).string(r["guard"]).string(r["owner"]).u8(r["result"])
         .u32(r["coins"]).u32(r["time"]))
    return w


@on(13732, "cs_mine_hist")
def mine_hist(session, reader):
    session.reply(13733, _report_rows(state(session)["reports"]))


@on(13735, "cs_mine_replay")
def mine_replay(session, reader):
    rid = reader.u64()
    if not any(r["id"] == rid for r in state(session)["reports"]):
        session.reply(13736, Writer().u16(0))
        return
    session.reply(13736, Writer().u16(1).raw(campaign.tables()["fight"]))


@on(13738, "cs_mine_detail")
def mine_detail(session, reader):
    owner = reader.u32()
    mine = _find(session, owner)
    if mine is None:
        session.reply(13739, Writer().u8(0).u32(owner))
        return
    session.reply(13739, _mine_row(Writer().u8(1), mine))


@on(13740, "cs_mine_unread_hist_num")
def mine_unread(session, reader):
    last = reader.u64()
    session.reply(13741, Writer().u32(sum(1 for r in state(session)["reports"] if r["id"] > last)))


# --- control route

def _text(status, body):
    return status, {"Content-Type": "text/plain"}, body


@route("POST", "/dev/mining")
def dev_mining(request):
    action = request.query.get("action", "")
    if action not in ("invite", "report", "buff"):
        return _text(400, "action is invite, report or buff")
    for s in list(request.server.game.sessions):
        st = state(s)
        if action == "invite":
            if not any(p[0] == PARTNERS[0][0] for p in st["invites"]):
                st["invites"].append(list(PARTNERS[0]))
            s.push(13719, Writer().u8(1))
        elif action == "report":
            _report(st, 2, OWNERS[0][1], role_state(s)["name"], 2, 0)
            s.push(13737, Writer())
        else:
            st["buff_end"] = int(time.time()) + BUFF["seconds"]
            s.push(13743, Writer().u32(BUFF["seconds"]).u32(0))
        _save(s)
    return _text(200, "mining %s pushed" % action)
