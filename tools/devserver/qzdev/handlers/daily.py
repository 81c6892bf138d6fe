"""The daily rewards, the monthly sign-in and the online-time reward.

A reward block: u32 coin, u32 role experience, u32 general experience, u32 gold, u32 reputation,
u16 n items {u16 id, u8 0, u8 0, u16 count}, u16 m generals {u16 0, u16 0, u16 id}.

11001 no fields.              -> 11002: u16 n {u8 kind, u8 value, u8 claim state}: the player's
                                 daily states, first a copy of dev_items.xml's "daily" rows.
11005 u8 kind.                -> 11006: u8 1, u8 kind, u8 value, u8 state 1 (a kind claimable
                                 now), else u8 2; a claim then sends the list (11002) again, and a
                                 guild claim (kind 4) pushes 11004: u8 state 2, u8 guild level.
15601 no fields.              -> 15602: u32 month, u32 repair price REPAIR_PRICE, u16 days of this
                                 month {u8 day, u8 double-VIP level (3 every fifth day, else 0),
                                 block of day x 1000 coins}, u16 2 luxury days (today, tomorrow)
                                 {u32 day, u8 0, block of 50 gold and an item 30001}, u16 tiers
                                 {u32 count (TIERS), block of count x 1000 coins}.
15604 no fields.              -> 15605: u8 0 (open), u8 today, u16 n signed days, u32 luxury
                                 count, u8 recharged today, u8 luxury taken, u32 highest tier.
15606 u8 all.                 -> 15607: u8 0 and the signed days (every missed day, or the first
                                 one, signed), or u8 2 when none is missed.
15608 no fields.              -> 15609: u8 0 and the signed days with today, or u8 1 when signed.
15610 no fields.              -> 15611: u8 0 (one more luxury sign-in), 1 when taken, 2 without a
                                 recharge today.
15614 u32 tier count.         -> 15615: u8 0, u32 the tier, the tiers (as in 15602); 1 not reached,
                                 2 no such tier, 3 claimed already.
14101 no fields.              -> 14102: u8 1, u32 seconds until due (ONLINE_SECONDS, or what the
                                 route set), u16 key, block of 500 coins and an item 30001.
14103 u16 key.                -> 14104: u8 1 when the offer is due and the key is its own, else 2;
                                 a claim starts the next offer.

POST /dev/sign?recharged=0|1      sets whether the player recharged today.
POST /dev/online?seconds=N        sets the next offers' count-down and pushes the offer (14102).
"""
import calendar
import time

from ..registry import on, route
from ..wire import Writer
from .item import sample
from .role import role_state

REPAIR_PRICE = 20
TIERS = (3, 7, 15)
ONLINE_SECONDS = 60


def _text(body, status=200):
    return status, {"Content-Type": "text/plain"}, body


def block(w, coin=0, gold=0, items=()):
    w.u32(coin).u32(0).u32(0).u32(gold).u32(0).u16(len(items))
    for item, count in items:
        w.u16(item).u8(0).u8(0).u16(count)
    return w.u16(0)


def state(session):
    """The player's daily, sign-in and online state (the role made first, so the holder stays one)."""
    role_state(session)
    holder = session.player if session.player is not None else session.values
    st = holder.setdefault("daily", {})
    st.setdefault("list", [list(d) for d in sample()["daily"]])
    st.setdefault("signed", {})
    st.setdefault("luxury", 0)
    st.setdefault("luxury_day", "")
    st.setdefault("recharged", 0)
    st.setdefault("tier", 0)
    st.setdefault("online_seconds", ONLINE_SECONDS)
    st.setdefault("online_due", 0)
    st.setdefault("online_key", 1)
    return st


def _today():
    t = time.localtime()
    return t.tm_year, t.tm_mon, t.tm_mday


def _signed(st):
    """The days signed this month (a new month starts empty)."""
    year, month, _ = _today()
    key = "%d-%02d" % (year, month)
    return st["signed"].setdefault(key, [])


# --- daily rewards

def daily_list(session):
    entries = state(session)["list"]
    w = Writer().u16(len(entries))
    for kind, value, st in entries:
        w.u8(kind).u8(value).u8(st)
    return w


@on(11001, "cs_daily_get_list")
def daily_get_list(session, reader):
    session.reply(11002, daily_list(session))


@on(11005, "cs_daily_draw")
def daily_draw(session, reader):
    kind = reader.u8()
    st = state(session)
    entry = next((e for e in st["list"] if e[0] == kind), None)
    if kind == 4:
        entry = entry or [4, 1, 0]
        if entry not in st["list"]:
            st["list"].append(entry)
    if entry is None or entry[2] != 0:
        session.reply(11006, Writer().u8(2))
        return
    entry[2] = 1
    st["list"].remove(entry)
    st["list"].append(entry)
    session.reply(11006, Writer().u8(1).u8(kind).u8(entry[1]).u8(1))
    session.reply(11002, daily_list(session))
    if kind == 4:
        session.push(11004, Writer().u8(2).u8(entry[1]))


# --- sign-in

def tiers(w):
    w.u16(len(TIERS))
    for count in TIERS:
        w.u32(count)
        block(w, coin=count * 1000)
    return w


@on(15601, "cs_sign_all_reward")
def sign_all_reward(session, reader):
    year, month, today = _today()
    days = calendar.monthrange(year, month)[1]
    w = Writer().u32(month).u32(REPAIR_PRICE).u16(days)
    for day in range(1, days + 1):
        w.u8(day).u8(3 if day % 5 == 0 else 0)
        block(w, coin=day * 1000)
    w.u16(2)
    for day in (today, today % days + 1):
        w.u32(day).u8(0)
        block(w, gold=50, items=((30001, 1),))
    session.reply(15602, tiers(w))


def signed_days(w, days):
    w.u16(len(days))
    for d in sorted(days):
        w.u8(d)
    return w


def _luxury_taken(st):
    return 1 if st["luxury_day"] == "%d-%02d-%02d" % _today() else 0


@on(15604, "cs_sign_info")
def sign_info(session, reader):
    st = state(session)
    w = Writer().u8(0).u8(_today()[2])
    signed_days(w, _signed(st))
    session.reply(15605, w.u32(st["luxury"]).u8(st["recharged"]).u8(_luxury_taken(st)).u32(st["tier"]))


@on(15606, "cs_sign_repair")
def sign_repair(session, reader):
    repair_all = reader.u8()
    st = state(session)
    days = _signed(st)
    missed = [d for d in range(1, _today()[2]) if d not in days]
    if not missed:
        session.reply(15607, Writer().u8(2))
        return
    days.extend(missed if repair_all else missed[:1])
    session.reply(15607, signed_days(Writer().u8(0), days))


@on(15608, "cs_sign_sign")
def sign_sign(session, reader):
    days = _signed(state(session))
    today = _today()[2]
    if today in days:
        session.reply(15609, Writer().u8(1))
        return
    days.append(today)
    session.reply(15609, signed_days(Writer().u8(0), days))


@on(15610, "cs_sign_sign_luxury")
def sign_luxury(session, reader):
    st = state(session)
    if _luxury_taken(st):
        session.reply(15611, Writer().u8(1))
    elif not st["recharged"]:
        session.reply(15611, Writer().u8(2))
    else:
        st["luxury"] += 1
        st["luxury_day"] = "%d-%02d-%02d" % _today()
        session.reply(15611, Writer().u8(0))


@on(15614, "cs_sign_sign_luxuryAdd")
def sign_luxury_add(session, reader):
    count = reader.u32()
    st = state(session)
    if count not in TIERS:
        session.reply(15615, Writer().u8(2))
    elif st["tier"] >= count:
        session.reply(15615, Writer().u8(3))
    elif st["luxury"] < count:
        session.reply(15615, Writer().u8(1))
    else:
        st["tier"] = count
        session.reply(15615, tiers(Writer().u8(0).u32(count)))


@route("POST", "/dev/sign")
def set_sign(request):
    value = request.query.get("recharged", "1")
    if value not in ("0", "1"):
        return _text("recharged is 0 or 1", 400)
    for s in list(request.server.game.sessions):
        state(s)["recharged"] = int(value)
    return _text("recharged %s" % value)


# --- online-time reward

def offer(session):
    st = state(session)
    now = int(time.time())
    if st["online_due"] == 0:
        st["online_due"] = now + st["online_seconds"]
    w = Writer().u8(1).u32(max(0, st["online_due"] - now)).u16(st["online_key"])
    return block(w, coin=500, items=((30001, 1),))


@on(14101, "cs_onlineRwd_info")
def online_info(session, reader):
    session.reply(14102, offer(session))


@on(14103, "cs_onlineRwd_draw")
def online_draw(session, reader):
    key = reader.u16()
    st = state(session)
    if st["online_due"] == 0 or key != st["online_key"] or int(time.time()) < st["online_due"]:
        session.reply(14104, Writer().u8(2))
        return
    st["online_key"] = st["online_key"] % 0xFFFF + 1
    st["online_due"] = 0
    session.reply(14104, Writer().u8(1))


@route("POST", "/dev/online")
def set_online(request):
    try:
        seconds = int(request.query.get("seconds", ""))
    except ValueError:
        return _text("seconds is a number", 400)
    if not 0 <= seconds <= 86400:
        return _text("seconds from 0 to 86400", 400)
    for s in list(request.server.game.sessions):
        st = state(s)
        st["online_seconds"] = seconds
        st["online_due"] = int(time.time()) + seconds
        s.push(14102, offer(s))
    return _text("pushed 14102")
