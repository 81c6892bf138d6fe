"""The gold auction's bids: item 1 of the information (16704) takes bids in the player's state;
a first bid must reach the starting price, a later one beat the current price; the gold is frozen
while the player leads.

16708 u16 id, u32 total bid.        -> 16709: u8 1 taken; 3 below the price (or at it, with a leader); 4 gold
                                        short; 2 an unknown item.
16710 u16 id, u32 increment,         -> 16711: u8 1, u16 1, (u16 id, u32 maximum, u32 increment);
      u32 maximum.                      u8 2 for an unknown item.
16712 u16 id.                        -> 16713: u8 1 (the automatic bid cleared).
16714 u16 n, n x u16 id.             -> 16715: u32 frozen gold, u32 own bid, u16 known ids, each
                                        (u16 id, u32 price, str leader, u64 hammer time, u16 logs,
                                        logs x (str name, u32 bid)).
"""
import time

from ..log import log
from ..registry import on
from ..wire import Writer
from .role import role_state

ITEMS = {1: 100}  # id -> starting price, as the information reply gives them
HAMMER_SECONDS = 600
MAX_LOGS = 20


def state(session):
    role_state(session)
    st = session.player.setdefault("auction", {})
    st.setdefault("items", {})
    st.setdefault("frozen", 0)
    st.setdefault("auto", None)
    return st


def _item(st, item_id):
    key = str(item_id)
    if key not in st["items"]:
        st["items"][key] = {"price": ITEMS[item_id], "leader": "", "hammer": 0, "logs": []}
    return st["items"][key]


@on(16708, "cs_auction_bid")
def auction_bid(session, reader):
    item_id, bid = reader.u16(), reader.u32()
    if item_id not in ITEMS:
        session.reply(16709, Writer().u8(2))
        return
    st, role = state(session), role_state(session)
    item = _item(st, item_id)
    if bid < item["price"] or (item["leader"] and bid == item["price"]):
        session.reply(16709, Writer().u8(3))
        return
    if role["gold"] + role["gold_bonus"] + st["frozen"] < bid:
        session.reply(16709, Writer().u8(4))
        return
    role["gold"] -= bid - st["frozen"]
    st["frozen"] = bid
    item.update(price=bid, leader=role["name"], hammer=int(time.time()) + HAMMER_SECONDS)
    item["logs"] = (item["logs"] + [[role["name"], bid]])[-MAX_LOGS:]
    session.save_player()
    log("auction: item %d bid %d", item_id, bid)
    session.reply(16709, Writer().u8(1))


@on(16710, "cs_auction_autoBid")
def auction_auto_bid(session, reader):
    item_id, increment, maximum = reader.u16(), reader.u32(), reader.u32()
    if item_id not in ITEMS:
        session.reply(16711, Writer().u8(2))
        return
    st = state(session)
    st["auto"] = [item_id, maximum, increment]
    session.save_player()
    session.reply(16711, Writer().u8(1).u16(1).u16(item_id).u32(maximum).u32(increment))


@on(16712, "cs_auction_autoBidCancel")
def auction_auto_bid_cancel(session, reader):
    reader.u16()
    state(session)["auto"] = None
    session.save_player()
    session.reply(16713, Writer().u8(1))


@on(16714, "cs_auction_syncInfo")
def auction_sync(session, reader):
    ids = [reader.u16() for _ in range(reader.u16())]
    st = state(session)
    known = [i for i in ids if i in ITEMS]
    w = Writer().u32(st["frozen"]).u32(st["frozen"]).u16(len(known))
    for item_id in known:
        item = _item(st, item_id)
        w.u16(item_id).u32(item["price"]).string(item["leader"]).u64(item["hammer"]).u16(len(item["logs"]))
        for name, bid in item["logs"]:
            w.string(name).u32(bid)
    session.reply(16715, w)
