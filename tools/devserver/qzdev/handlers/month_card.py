"""The month card: bought with gold once enough was recharged, a daily gold gift while it runs and
one gift bag per card. State in session.player["month_card"] (the end day, the day of the last
gift, whether this card's bag was bought); the recharged gold is the role's gold paid. Day numbers
count days since 1970 (server time // 86400). Integers are big-endian.

13301 request: no fields.  -> 13302: u32 end day number (0 without a card), u16 days left, u16 gold
                              recharged (the role's gold paid), u16 bag price BAG_PRICE, u16 card
                              price CARD_PRICE (also the recharge it needs), u8 gift flag (1
                              claimable today), u8 bag flag (1 buyable), u8 pass state (0), then
                              two reward blocks: the daily gift (GIFT_GOLD gold) and the bag
                              (BAG_ITEM x BAG_COUNT).
13303 buy the card.        -> 13304: u8 result: 1 bought (CARD_DAYS more days, the price taken from
                              gold, then bonus gold; pushed as 10111 and 10112), 2 too little
                              recharged, 3 too little gold.
13305 claim the gift.      -> 13306: u8 result: 1 claimed (GIFT_GOLD gold added, pushed as 10111),
                              2 no card, 3 claimed today.
13307 buy the bag.         -> 13308: u8 result: 1 bought (BAG_PRICE gold taken as for the card),
                              2 no card, 3 bought already, 4 too little gold.
POST /dev/monthcard (paid, days): the recharged gold becomes paid; days, when given, the days left
    on the card (0 ends it; a new card's bag and today's gift are open again). Nothing is pushed:
    the next 13301 tells.
"""
import time

from ..log import log
from ..registry import on, route
from ..wire import Writer
from .events import block
from .role import role_state

CARD_PRICE = 100
CARD_DAYS = 30
GIFT_GOLD = 120
BAG_PRICE = 50
BAG_ITEM, BAG_COUNT = 30001, 2
DAY = 86400


def today():
    return int(time.time()) // DAY


def card_state(session):
    role_state(session)
    return session.player.setdefault("month_card", {"end": 0, "gift_day": 0, "bag": False})


def days_left(state):
    return max(0, state["end"] - today())


def info(session):
    role, state = role_state(session), card_state(session)
    days = days_left(state)
    w = (Writer().u32(state["end"] if days else 0).u16(days).u16(min(role["gold_pay"], 0xFFFF)).u16(BAG_PRICE)
         .u16(CARD_PRICE).u8(1 if days and state["gift_day"] != today() else 0)
         .u8(1 if days and not state["bag"] else 0).u8(0))
    block(w, gold=GIFT_GOLD)
    return block(w, items=((BAG_ITEM, BAG_COUNT),))


def _pay(session, price):
    """Takes the price from gold, then bonus gold; False (nothing taken) when they are short."""
    role = role_state(session)
    if role["gold"] + role["gold_bonus"] < price:
        return False
    from_gold = min(role["gold"], price)
    role["gold"] -= from_gold
    role["gold_bonus"] -= price - from_gold
    session.push(10111, Writer().u32(role["gold"]))
    session.push(10112, Writer().u32(role["gold_bonus"]))
    return True


@on(13301, "monthVIP_info")
def month_vip_info(session, reader):
    session.reply(13302, info(session))


@on(13303, "monthVIP_buy")
def month_vip_buy(session, reader):
    role, state = role_state(session), card_state(session)
    if role["gold_pay"] < CARD_PRICE:
        result = 2
    elif not _pay(session, CARD_PRICE):
        result = 3
    else:
        result = 1
        if not days_left(state):
            state.update(end=today(), gift_day=0, bag=False)
        state["end"] += CARD_DAYS
        session.save_player()
        log("month card: bought, %d days left", days_left(state))
    session.reply(13304, Writer().u8(result))


@on(13305, "monthVIP_get_gift")
def month_vip_get_gift(session, reader):
    role, state = role_state(session), card_state(session)
    if not days_left(state):
        result = 2
    elif state["gift_day"] == today():
        result = 3
    else:
        result = 1
        state["gift_day"] = today()
        role["gold"] += GIFT_GOLD
        session.save_player()
        session.push(10111, Writer().u32(role["gold"]))
        log("month card: gift of %d gold claimed", GIFT_GOLD)
    session.reply(13306, Writer().u8(result))


@on(13307, "monthVIP_buy_reward")
def month_vip_buy_reward(session, reader):
    state = card_state(session)
    if not days_left(state):
        result = 2
    elif state["bag"]:
        result = 3
    elif not _pay(session, BAG_PRICE):
        result = 4
    else:
        result = 1
        state["bag"] = True
        session.save_player()
    session.reply(13308, Writer().u8(result))


def _number(values, key, limit):
    try:
        value = int(values[key])
    except (KeyError, ValueError):
        return None
    return value if 0 <= value <= limit else None


@route("POST", "/dev/monthcard")
def set_month_card(request):
    values = dict(request.query)
    values.update(request.form())
    paid = _number(values, "paid", 0xFFFF)
    days = _number(values, "days", 3650) if "days" in values else -1
    if paid is None or days is None:
        return 400, {"Content-Type": "text/plain"}, "paid (0 to 65535) and days (0 to 3650) are numbers"
    for s in list(request.server.game.sessions):
        role_state(s)["gold_pay"] = paid
        if days >= 0:
            state = card_state(s)
            state.update(end=today() + days if days else 0, gift_day=0, bag=False)
        s.save_player()
    return 200, {"Content-Type": "text/plain"}, "month card set"
