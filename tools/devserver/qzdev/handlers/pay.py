"""Recharge and the returning player: the payment the desktop shell reports as paid, and the
returning-player event's info and pushes. State in session.player["role"] (gold, gold paid, VIP
level, the bought-products bits) and session.player["iback"]. Integers are big-endian.

POST /dev/pay (payinfo "server id.role id", amount): the desktop runner posts a payment the shell
    reports as succeeded. The product of that price in resources/xml/shop/pay.xml is credited to
    the connected role of that id (its gold, plus the extra reward on its first purchase, else
    its bonus; the gold paid; the VIP level that gold paid reaches in role_vip_config.xml; bit i
    of the pay info id for product i), then pushed: 10196 (u8 1, u32 gold paid, u8 1),
    10131 (u32 pay info id), 10111 (u32 gold), 10113 (u8 VIP level). No product of that price,
    a bad payinfo or no such role connected: refused (400, 404), nothing credited.
14001 request: no fields.  -> 14002: u8 returned flag; when 1: u8 VIP level, u32 stop time,
                              u32 end time, u8 dungeon multiple, u8 general discount, u8 days
                              back, u32 paid, u16 7 rewards (u8 day, reward block of 50 gold a
                              day), u16 n taken (u8 day).
14004 request: u8 day.  -> 14005: u8 result: 1 collected (the day's gold added, then 10111: u32
                              gold), 2 taken already, 3 a day not reached (or none such), 4 not
                              returned or the event ended.
POST /dev/iback/returned (days): makes the player returned (stop in 7 days, end in 14), pushes 14002.
POST /dev/iback/info (vip, pay): pushes 14006 (u8 VIP level, u32 paid).
POST /dev/iback/day (flag, days): stores them, pushes 14007 (u8 flag, u8 days).
"""
import os
import time
import xml.etree.ElementTree as ET

from ..log import log
from ..registry import on, route
from ..wire import Writer
from .role import role_state

RESOURCES = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", "..", "..", "..", "resources"))
DAY = 86400
_tables = None


def tables():
    """(products [(gold, extreward, bonus, price)] in list order, VIP level-up pays by level)."""
    global _tables
    if _tables is None:
        products, levels = [], []
        try:
            for p in ET.parse(os.path.join(RESOURCES, "xml", "shop", "pay.xml")).getroot():
                if p.tag in ("pay", "firstPay") and p.get("id") is not None:
                    products.append(tuple(int(p.get(k, 0)) for k in ("gold", "extreward", "bonus", "price")))
            for v in ET.parse(os.path.join(RESOURCES, "xml", "role_vip_config.xml")).getroot().iter("vip"):
                levels.append(int(v.get("lvuppay", 0)))
        except (OSError, ET.ParseError, ValueError) as e:
            log("pay: cannot read the pay tables (%s)", e)
        _tables = (products, levels)
    return _tables


def _text(status, body):
    return status, {"Content-Type": "text/plain"}, body


def _values(request):
    values = dict(request.query)
    values.update(request.form())
    return values


def _role_id(payinfo):
    parts = payinfo.split(".")
    if len(parts) != 2 or not all(p.isdigit() for p in parts):
        return None
    return int(parts[1])


def credit(role, index):
    """Credits product index to the role; the gold it brought."""
    products, levels = tables()
    gold, extra, bonus, _ = products[index]
    first = not role["pay_info_id"] & (1 << index)
    brought = gold + (extra if first else bonus)
    role["gold"] += brought
    role["gold_pay"] += gold
    role["pay_info_id"] |= 1 << index
    role["vip"] = max([level for level, need in enumerate(levels) if need <= role["gold_pay"]] or [0])
    return brought


@route("POST", "/dev/pay")
def pay(request):
    values = _values(request)
    role_id = _role_id(values.get("payinfo", ""))
    try:
        amount = int(values.get("amount", ""))
    except ValueError:
        amount = None
    if role_id is None or amount is None:
        return _text(400, "payinfo (server.role) and amount (a number) are needed")
    products, _ = tables()
    index = next((i for i, p in enumerate(products) if p[3] == amount), None)
    if index is None or index >= 32:
        log("pay: no product of price %d, refused", amount)
        return _text(400, "no product of that price")
    sessions = [s for s in list(request.server.game.sessions) if role_state(s)["uid"] == role_id]
    if not sessions:
        return _text(404, "that role is not connected")
    for s in sessions:
        role = role_state(s)
        brought = credit(role, index)
        s.save_player()
        log("pay: product %d credited, %d gold, %d paid in all, VIP %d", index + 1, brought, role["gold_pay"],
            role["vip"])
        s.push(10196, Writer().u8(1).u32(role["gold_pay"]).u8(1))
        s.push(10131, Writer().u32(role["pay_info_id"]))
        s.push(10111, Writer().u32(role["gold"]))
        s.push(10113, Writer().u8(role["vip"]))
    return _text(200, "paid")


def iback_state(session):
    if session.player is None:
        session.player = {}
    state = session.player.setdefault("iback", {"returned": 0, "stop": 0, "end": 0, "days": 0, "vip": 0, "pay": 0})
    state.setdefault("taken", [])
    return state


REWARD_DAYS = 7
REWARD_GOLD = 50


def _reward_block(w, gold):
    return w.u32(0).u32(0).u32(0).u32(gold).u32(0).u16(0).u16(0)


def iback_info(state):
    w = Writer().u8(state["returned"])
    if state["returned"] != 1:
        return w
    w.u8(state["vip"]).u32(state["stop"]).u32(state["end"]).u8(1).u8(0).u8(state["days"]).u32(state["pay"])
    w.u16(REWARD_DAYS)
    for day in range(1, REWARD_DAYS + 1):
        _reward_block(w.u8(day), REWARD_GOLD * day)
    w.u16(len(state["taken"]))
    for day in state["taken"]:
        w.u8(day)
    return w


@on(14001, "iback_info")
def iback_request(session, reader):
    session.reply(14002, iback_info(iback_state(session)))


@on(14004, "iback_get_reward")
def iback_reward(session, reader):
    day = reader.u8()
    state = iback_state(session)
    if state["returned"] != 1 or int(time.time()) >= state["end"]:
        result = 4
    elif day in state["taken"]:
        result = 2
    elif not 1 <= day <= min(REWARD_DAYS, state["days"]):
        result = 3
    else:
        result = 1
    if result != 1:
        session.reply(14005, Writer().u8(result))
        return
    state["taken"].append(day)
    role = role_state(session)
    role["gold"] += REWARD_GOLD * day
    session.save_player()
    log("iback: day %d collected, %d gold", day, role["gold"])
    session.reply(14005, Writer().u8(1))
    session.push(10111, Writer().u32(role["gold"]))


def _number(values, key, limit):
    try:
        value = int(values.get(key, ""))
    except ValueError:
        return None
    return value if 0 <= value <= limit else None


def _sessions(request):
    return list(request.server.game.sessions)


@route("POST", "/dev/iback/returned")
def iback_returned(request):
    days = _number(_values(request), "days", 255)
    if days is None:
        return _text(400, "days (0 to 255) is a number")
    now = int(time.time())
    for s in _sessions(request):
        state = iback_state(s)
        state.update(returned=1, stop=now + 7 * DAY, end=now + 14 * DAY, days=days, vip=role_state(s)["vip"],
                     taken=[])
        s.save_player()
        s.push(14002, iback_info(state))
    return _text(200, "pushed 14002")


@route("POST", "/dev/iback/info")
def iback_update(request):
    values = _values(request)
    vip, paid = _number(values, "vip", 255), _number(values, "pay", 2 ** 32 - 1)
    if vip is None or paid is None:
        return _text(400, "vip (0 to 255) and pay (u32) are numbers")
    for s in _sessions(request):
        state = iback_state(s)
        state.update(vip=vip, pay=paid)
        s.save_player()
        s.push(14006, Writer().u8(vip).u32(paid))
    return _text(200, "pushed 14006")


@route("POST", "/dev/iback/day")
def iback_day(request):
    values = _values(request)
    flag, days = _number(values, "flag", 255), _number(values, "days", 255)
    if flag is None or days is None:
        return _text(400, "flag and days (0 to 255) are numbers")
    for s in _sessions(request):
        state = iback_state(s)
        state.update(returned=1 if flag == 1 else 0, days=days)
        s.save_player()
        s.push(14007, Writer().u8(flag).u8(days))
    return _text(200, "pushed 14007")
