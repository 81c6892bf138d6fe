"""The common shop and the lucky-draw boxes: the player's bought counts (of every
shop, the guild shop 9001 among them) and box draws kept in session.player["shop"] (saved with
the account), the goods and their limits read from resources/xml/shop/. Integers are big-endian.

10701 request: no fields.          -> 10702: u16 n (u16 shop id, u16 goods id, u16 bought count),
                                      then every goods the explorer shops list (explore_shop.py).
10704 request: u16 shop id, u16 goods id, u8 count.
                                   -> 10705: u8 result: 1 bought (the count of that goods goes up
                                      by one), 7 its limit reached, 9 a goods the shop does not list;
                                      an explorer shop's goods are explore_shop.py's.
12007 request: no fields.          -> 12008: u16 n boxes 24001 to 24004 (u16 id, u32 price of one
                                      draw, u32 price of ten, u32 end of the discount, u32 normal
                                      price of one).
12015 request: no fields.          -> 12016: u16 n (u16 box id, u8 kind 1 single / 2 ten draws,
                                      u16 draws today).
12003 request: u8 type (1 single, 2 ten draws), u16 box id.
                                   -> 12004: u8 1, the reward list (a single draw: item 21142
                                      and the box's general, which the client shows; ten draws:
                                      ten items), u32 time to take the card (600), u32 its price
                                      (the box's); u8 3 for an unknown box.
12013 request: u8 type, u16 box id. -> 12014: u8 1, u8 type (today's draws of that kind go up by
                                      one); u8 3 for an unknown box.
(Box items and pills from the bag, 12001, 12011 and 17001, are item_bags.py's.)
Reward list: u16 n, n x (u8 kind, u32 value); kind 6 an item, 7 a general (type id in the high
16 bits, the number in the low), 2 gold.
"""
import copy
import os
import xml.etree.ElementTree as ET

from ..log import log
from ..registry import on
from ..wire import Writer
from . import explore_shop

RESOURCES = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", "..", "..", "..", "resources"))
GUILD_SHOP = 9001
# The guild shop and another shop bought from before.
SAMPLE_BOUGHT = [[GUILD_SHOP, 5, 2], [GUILD_SHOP, 6, 1], [1001, 5, 7]]
BOXES = [(24001, 28, 250, 0, 30), (24002, 90, 800, 0, 100), (24003, 180, 1600, 0, 200), (24004, 300, 2700, 0, 320)]
CARD_SECONDS = 600
# The general a single draw of each box brings, and the item shown beside it.
BOX_GENERALS = {24001: 11409, 24002: 12409, 24003: 13409, 24004: 14405}
SINGLE_DRAW_ITEM = 21142
_catalogue = None


def catalogue():
    """(goods id -> buy limit, shop id -> listed goods ids) of the shipped tables."""
    global _catalogue
    if _catalogue is None:
        limits, shops = {}, {}
        try:
            for g in ET.parse(os.path.join(RESOURCES, "xml", "shop", "goods.xml")).getroot().iter("GoodsItem"):
                limits[int(g.get("GoodsID", 0))] = int(g.get("BuyNum", 0))
            for s in ET.parse(os.path.join(RESOURCES, "xml", "shop", "shop.xml")).getroot().iter("ShopItem"):
                shops[int(s.get("ShopId", 0))] = [int((e.text or "0").strip() or 0) for e in s.iter("GoodsID")]
        except (OSError, ET.ParseError, ValueError) as e:
            log("shop: cannot read the shop tables (%s)", e)
        _catalogue = (limits, shops)
    return _catalogue


def shop_state(session):
    if session.player is None:
        session.player = {}
    store = session.player.setdefault("shop", {})
    store.setdefault("bought", copy.deepcopy(SAMPLE_BOUGHT))
    store.setdefault("draws", {})
    return store


def _entry(store, shop, goods):
    for entry in store["bought"]:
        if entry[0] == shop and entry[1] == goods:
            return entry
    entry = [shop, goods, 0]
    store["bought"].append(entry)
    return entry


def _rewards(entries):
    w = Writer().u16(len(entries))
    for kind, value in entries:
        w.u8(kind).u32(value)
    return w


def _item(type_id, number):
    return 6, (type_id << 16) | number


def _general(type_id, number):
    return 7, (type_id << 16) | number


@on(10701, "shop_buy_num")
def shop_buy_num(session, reader):
    bought = [tuple(b) for b in shop_state(session)["bought"]] + explore_shop.counts(session)
    w = Writer().u16(len(bought))
    for shop, goods, count in bought:
        w.u16(shop).u16(goods).u16(count)
    session.reply(10702, w)


@on(10704, "shop_buy")
def shop_buy(session, reader):
    shop, goods, count = reader.u16(), reader.u16(), reader.u8()
    explorer = explore_shop.buy(session, shop, goods, count)
    if explorer is not None:
        session.reply(10705, Writer().u8(explorer))
        return
    limits, shops = catalogue()
    store = shop_state(session)
    if goods not in shops.get(shop, []):
        session.reply(10705, Writer().u8(9))
        return
    entry = _entry(store, shop, goods)
    limit = limits.get(goods, 0)
    if limit != -1 and entry[2] >= limit:
        session.reply(10705, Writer().u8(7))
        return
    entry[2] += 1
    session.save_player()
    log("shop: goods %d of shop %d bought (%d at once), %d times", goods, shop, count, entry[2])
    session.reply(10705, Writer().u8(1))


@on(12007, "box_shop_info")
def box_shop_info(session, reader):
    w = Writer().u16(len(BOXES))
    for box_id, cost1, cost10, end, old in BOXES:
        w.u16(box_id).u32(cost1).u32(cost10).u32(end).u32(old)
    session.reply(12008, w)


@on(12015, "box_time")
def box_time(session, reader):
    draws = shop_state(session)["draws"]
    entries = [(int(box), kind, counts[kind - 1]) for box, counts in sorted(draws.items()) for kind in (1, 2)]
    w = Writer().u16(len(entries))
    for box, kind, count in entries:
        w.u16(box).u8(kind).u16(count)
    session.reply(12016, w)


def _box(box_id):
    return next((b for b in BOXES if b[0] == box_id), None)


@on(12003, "box_shop")
def box_shop(session, reader):
    kind, box_id = reader.u8(), reader.u16()
    box = _box(box_id)
    if box is None:
        session.reply(12004, Writer().u8(3))
        return
    if kind == 2:
        rewards = [_item(30001 + i % 3, 1) for i in range(10)]
    else:
        rewards = [_item(SINGLE_DRAW_ITEM, 1), _general(BOX_GENERALS[box_id], 1)]
    session.reply(12004, Writer().u8(1).raw(_rewards(rewards).bytes()).u32(CARD_SECONDS)
                  .u32(box[2] if kind == 2 else box[1]))


@on(12013, "box_bang")
def box_bang(session, reader):
    kind, box_id = reader.u8(), reader.u16()
    if _box(box_id) is None:
        session.reply(12014, Writer().u8(3))
        return
    counts = shop_state(session)["draws"].setdefault(str(box_id), [0, 0])
    counts[0 if kind == 1 else 1] += 1
    session.save_player()
    session.reply(12014, Writer().u8(1).u8(kind))
