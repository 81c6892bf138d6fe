"""The adventure map's explorer shops: the general shop (shop id 6, explorer entry 6666), the
mysterious shop (2, 2222), the item shop (8, 8888) and the encounter shop (3, 3333) of the sample
adventure list. Each sells goods of resources/xml/shop/goods.xml from its pool (POOLS): a list is
the pool turned by the shop's refresh count, its first LIST_LENGTH goods. The turn, the close
time, the refreshes left and the bought counts live in the player's state. Refresh tokens and gold
are the client's to check here; none are taken.

A shop list: u16 shop id, u32 close time, u16 n, n u16 sell ids (goods ids).

10710 the shops' lists: no fields.   -> 10711: u16 n, n shop lists (a list past its close time
                                        turns first and closes OPEN_SECONDS later).
10720 u16 shop id (refresh).         -> 10721: u8 1, u16 1, the turned list, u8 refreshes left;
                                        u8 4 when none are left; u8 2 for a shop not kept here.
(10701's counts and 10704's buying of these shops are shop.py's, through counts() and buy().)

POST /dev/explore/shop/new?shop=N     pushes 10713 (the shop's list, as a new shop).
POST /dev/explore/shop/refresh?shop=N turns the shop's list and pushes it as 10730 (the server's
                                      timed refresh).
"""
import time

from ..log import log
from ..registry import on, route
from ..wire import Writer
from . import shop as common_shop
from .guild import _number, _sessions, _text

POOLS = {6: [20, 21, 22], 2: [23, 24, 25], 8: [26, 27, 28], 3: [29, 30, 31]}
LIST_LENGTH = 2
OPEN_SECONDS = 3600
REFRESHES = 10


def state(session):
    """{"turn": {shop: n}, "close": {shop: t}, "left": refreshes, "bought": [[shop, goods, n]]};
    shop ids as strings (the player is saved as JSON)."""
    if session.player is None:
        session.player = {}
    st = session.player.setdefault("explore_shop", {})
    st.setdefault("turn", {})
    st.setdefault("close", {})
    st.setdefault("left", REFRESHES)
    st.setdefault("bought", [])
    return st


def _save(session):
    session.save_player()


def listed(st, shop):
    """The goods the shop lists now."""
    pool = POOLS[shop]
    turn = st["turn"].get(str(shop), 0) % len(pool)
    return (pool[turn:] + pool[:turn])[:LIST_LENGTH]


def _turn(st, shop, now):
    """A new list: the pool turned once more, closing OPEN_SECONDS later, nothing bought."""
    st["turn"][str(shop)] = st["turn"].get(str(shop), 0) + 1
    st["close"][str(shop)] = now + OPEN_SECONDS
    st["bought"] = [b for b in st["bought"] if b[0] != shop]


def _list(w, st, shop):
    goods = listed(st, shop)
    w.u16(shop).u32(st["close"][str(shop)]).u16(len(goods))
    for g in goods:
        w.u16(g)
    return w


def _current(session, shop):
    """The shop's state with a list that has not closed."""
    st = state(session)
    now = int(time.time())
    close = st["close"].get(str(shop))
    if close is None:
        st["close"][str(shop)] = now + OPEN_SECONDS
    elif close <= now:
        _turn(st, shop, now)
    return st


def counts(session):
    """(shop, goods, bought) of every goods the explorer shops list, for 10702."""
    out = []
    for shop in POOLS:
        st = _current(session, shop)
        for g in listed(st, shop):
            entry = next((b for b in st["bought"] if b[0] == shop and b[1] == g), None)
            out.append((shop, g, entry[2] if entry else 0))
    return out


def buy(session, shop, goods, count):
    """10704 for an explorer shop: 1 bought (the count goes up by count), 7 the goods' limit
    reached, 9 a goods the shop does not list now; None for a shop not kept here."""
    if shop not in POOLS:
        return None
    st = _current(session, shop)
    if goods not in listed(st, shop):
        return 9
    entry = next((b for b in st["bought"] if b[0] == shop and b[1] == goods), None)
    if entry is None:
        entry = [shop, goods, 0]
        st["bought"].append(entry)
    limit = common_shop.catalogue()[0].get(goods, 0)
    if limit != -1 and entry[2] + count > limit:
        return 7
    entry[2] += count
    _save(session)
    log("explore shop: goods %d of shop %d bought, %d times", goods, shop, entry[2])
    return 1


@on(10710, "cs_shop_encounter")
def shop_encounter(session, reader):
    w = Writer().u16(len(POOLS))
    for shop in POOLS:
        _list(w, _current(session, shop), shop)
    _save(session)
    session.reply(10711, w)


@on(10720, "cs_shop_refresh")
def shop_refresh(session, reader):
    shop = reader.u16()
    if shop not in POOLS:
        session.reply(10721, Writer().u8(2))
        return
    st = _current(session, shop)
    if st["left"] < 1:
        session.reply(10721, Writer().u8(4))
        return
    st["left"] -= 1
    _turn(st, shop, int(time.time()))
    _save(session)
    log("explore shop: shop %d refreshed, %d left", shop, st["left"])
    session.reply(10721, _list(Writer().u8(1).u16(1), st, shop).u8(st["left"]))


def _push(request, number, turn):
    shop = _number(request.query, "shop", 0xFFFF)
    if shop not in POOLS:
        return _text(400, "shop is one of %s" % sorted(POOLS))
    pushed = 0
    for s in _sessions(request):
        st = _current(s, shop)
        if turn:
            _turn(st, shop, int(time.time()))
        s.save_player()
        s.push(number, _list(Writer(), st, shop))
        pushed += 1
    return _text(200, "%d pushed to %d connection(s)" % (number, pushed))


@route("POST", "/dev/explore/shop/new")
def push_new(request):
    return _push(request, 10713, False)


@route("POST", "/dev/explore/shop/refresh")
def push_refresh(request):
    return _push(request, 10730, True)
