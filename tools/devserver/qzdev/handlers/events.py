"""The event data of the loading with real bodies: the auction, red packets, the king treasure
house, the firecracker, the rebate, the two rankings, prayer, seven-day consumption, dragon treasure
and the server missions; and control routes that push their updates. Integers are big-endian;
strings a u16 length and UTF-8 bytes; a reward block is five u32 amounts (coin, role experience,
general experience, gold, reputation), u16 items (u16 id, u8, u8, u16 count), u16 generals (u16,
u16, u16 type id). Times are around the moment of asking.

16701 -> 16702: u8 1 (running).
16703 -> 16704: u8 auto-bid VIP 3, u16 role level 20, auto bid u16 0, u32 0, u32 0, u16 1 item: u16 1,
         block (gold 100), u64 start (an hour ago), u64 end (in a day), u32 price 100, u8 VIP 0.
16501 -> 16502: u8 1 (open).
16517 -> 16518: u8 level 20, u8 VIP 0, u16 3 spending stages (100, 500, 1000), u16 2 recharge
         stages (60, 300), u16 10 sends, block (coin 1000).
16503 -> 16504: u32 end (in a day), u8 2, u32 0, u32 0, u16 5 sends left, u16 2 unopened, u16 0,
         u16 10, u32 60, u32 100, str name, str icon.
13004 -> 13005: u8 1 (open; the client then asks 13001, 13016, 13020).
13001 -> 13003: u8 1, u8 free explorations left (one a connection), u8 0, u16 0 boxes, u32 end (in a day), u16 16 cards, u16 price 20,
         u16 refresh 5, u32 stop (in half a day).
13016 -> 13017: u8 1, u8 0, own row (u8 0, u16 0, u32 0, str name, block), u16 1 row.
13020 -> 13021: u16 5 boxes (u8 number, u32 threshold, block).
13013 (u8 box number) -> 13014: u8 1, u16 1 opened box (u8 number, u8 0); u8 2 for a number past 5.
13006 -> 13007 (the free exploration first): u8 1, u8 box progress 1, u16 1 result; 13009 -> 13010 and 13025 -> 13026: u8 1, u8 0,
         u8 box progress 2, u16 10 (or 100) results. A result: u16 reached cards, the cards, u16
         replacements, the cards (the same card again). The n-th exploration of the
         connection reaches position 1 + (5n mod 16) (a small doubling card at 3, else coin).
13011 -> 13012: u8 1, u16 16 cards (coin, amounts 10 x position).
13018 -> 13019: u8 1, u8 rank 1, block (gold 300).
13101 -> 13102: u8 1, str name, str description, str icon, u32 start (an hour ago), u32 reward
         time (in a day), u32 close (in two days), u32 1200 set off, u8 20, u8 18, u32 0, u8 0,
         u8 0, u32 0, u16 3 tiers (0, 1000, 5000) with discounts 10, 9, 8.
13105: no answer (the page closed).
13106 (u8 kind: 1 once, 2 ten, 3 a hundred times) -> 13107: u8 1, u32 own count, u16 return gold, u8 1
         (a reward to claim), u16 n blocks of 10 coins (n 1, 10 or 100); u8 2 for another kind.
13108 -> 13109: u16 2 rank rows (u8 rank, str name, u32 number, u16 1, block).
13111 -> 13112: u8 1, u16 1, block (gold 50).
11951 -> 11952: u8 1, str name, str description, str icon, u32 start, u32 close, u16 1 item: u8 1,
         str name, u8 3, u32 start, u32 close, u32 reward time, u16 1 line (u8 2, u8 15, u32 1000);
         once claimed the item's status is 4.
11955 (u8 rebate id) -> 11956: u8 1, u16 1 reward (u32 coin 0, u32 gold 150, u32 reputation 0) for
         rebate 1 not yet claimed (kept with the player); u8 2 otherwise.
11959 -> 11960, 11964 -> 11965: u32 stop (in a day), u32 end (in two days), u16 2 rows (u64, u8
         place, str name, block).
14401 -> 14402: the prayer's times, counts and prices (shown in the code below), u16 2 tiers,
         u32 gold prayers.
14801 -> 14802: u8 0 (open), u32 day 1, u32 seconds left, u16 1 day: u32 1, u16 2 tasks, u16 1 sale.
14701 -> 14702: u8 1, u32 end, u32 3 free, u8 area 1, u8 cost type 2, u32 0, u32 cost 20, u32 100.
14707 -> 14708: u16 3 areas (u32 0, u16 1 block); then pushes 12502 (the server missions).

Control routes (every connected client):
  POST /dev/events/missions?stage=S     pushes 12502 with the power goal at stage S (0 to 7).
  POST /dev/events/treasure-stage       pushes 13024 (no fields).
  POST /dev/events/firecracker?count=N  pushes 13104 (u32 N, u8 17).
  POST /dev/events/redpacket?unopened=N pushes 16520 (u16 N).
"""
import time

from ..registry import on, route
from ..wire import Writer

ALL_ONES = 2 ** 64 - 1


def block(w, coin=0, gold=0, items=(), gers=()):
    w.u32(coin).u32(0).u32(0).u32(gold).u32(0).u16(len(items))
    for item_id, count in items:
        w.u16(item_id).u8(0).u8(0).u16(count)
    w.u16(len(gers))
    for ger in gers:
        w.u16(0).u16(0).u16(ger)
    return w


def now():
    return int(time.time())


# --- the auction
@on(16701, "auction_state")
def auction_state(session, reader):
    session.reply(16702, Writer().u8(1))


@on(16703, "auction_info")
def auction_info(session, reader):
    t = now()
    w = Writer().u8(3).u16(20).u16(0).u32(0).u32(0).u16(1).u16(1)
    block(w, gold=100)
    session.reply(16704, w.u64(t - 3600).u64(t + 86400).u32(100).u8(0))


# --- red packets
@on(16501, "redPacket_state")
def red_packet_state(session, reader):
    session.reply(16502, Writer().u8(1))


@on(16517, "redPacket_config")
def red_packet_config(session, reader):
    w = Writer().u8(20).u8(0).u16(3).u32(100).u32(500).u32(1000).u16(2).u32(60).u32(300).u16(10)
    session.reply(16518, block(w, coin=1000))


@on(16503, "redPacket_info")
def red_packet_info(session, reader):
    w = Writer().u32(now() + 86400).u8(2).u32(0).u32(0).u16(5).u16(2).u16(0).u16(10).u32(60).u32(100)
    session.reply(16504, w.string("红包").string("ico_redgift"))


# --- the king treasure house
@on(13004, "treaHouse_is_open")
def treasure_is_open(session, reader):
    session.reply(13005, Writer().u8(1))


FREE_EXPLORATIONS = 1


def _free_left(session):
    return max(0, FREE_EXPLORATIONS - session.values.get("treasure_free_used", 0))


@on(13001, "treaHouse_get_list")
def treasure_list(session, reader):
    t = now()
    w = Writer().u8(1).u8(_free_left(session)).u8(0).u16(0).u32(t + 86400).u16(16)
    for pos in range(1, 17):
        kind = 3 + pos % 5
        w.u8(pos).u8(1).u8(kind).u8(1).u32(100 * pos)
    session.reply(13003, w.u16(20).u16(5).u32(t + 43200))


@on(13016, "treaHouse_get_rankInfo")
def treasure_rank_info(session, reader):
    w = Writer().u8(1).u8(0).u8(0).u16(0).u32(0).string("")
    block(w)
    w.u16(1).u8(0).u16(1).u32(120).string("曹操")
    session.reply(13017, block(w, gold=500))


@on(13020, "treaHouse_get_baseBoxRewardInfo")
def treasure_boxes(session, reader):
    w = Writer().u16(5)
    for box in range(1, 6):
        block(w.u8(box).u32(50 * box), coin=1000 * box)
    session.reply(13021, w)


def _treasure_results(session, count):
    w = Writer().u16(count)
    for _ in range(count):
        n = session.values.get("treasure_explored", 0) + 1
        session.values["treasure_explored"] = n
        pos = 1 + (5 * n) % 16
        card = (pos, 3, 0, 0, 0) if pos == 3 else (pos, 1, 4, 1, 10 * n)
        for _list in range(2):
            w.u16(1).u8(card[0]).u8(card[1]).u8(card[2]).u8(card[3]).u32(card[4])
    return w


@on(13006, "treaHouse_explore_one")
def treasure_explore_one(session, reader):
    if _free_left(session):
        session.values["treasure_free_used"] = session.values.get("treasure_free_used", 0) + 1
    session.reply(13007, Writer().u8(1).u8(1).raw(_treasure_results(session, 1).bytes()))


@on(13009, "treaHouse_explore_ten")
def treasure_explore_ten(session, reader):
    session.reply(13010, Writer().u8(1).u8(0).u8(2).raw(_treasure_results(session, 10).bytes()))


@on(13025, "treaHouse_explore_hundred")
def treasure_explore_hundred(session, reader):
    session.reply(13026, Writer().u8(1).u8(0).u8(2).raw(_treasure_results(session, 100).bytes()))


@on(13011, "treaHouse_refresh")
def treasure_refresh(session, reader):
    w = Writer().u8(1).u16(16)
    for pos in range(1, 17):
        w.u8(pos).u8(1).u8(4).u8(1).u32(10 * pos)
    session.reply(13012, w)


@on(13018, "treaHouse_get_rank_Reward")
def treasure_rank_reward(session, reader):
    session.reply(13019, block(Writer().u8(1).u8(1), gold=300))


# --- the firecracker
@on(13101, "firecracker_open")
def firecracker_open(session, reader):
    t = now()
    w = Writer().u8(1).string("爆竹").string("燃放爆竹").string("ico_firecracker")
    w.u32(t - 3600).u32(t + 86400).u32(t + 2 * 86400).u32(1200).u8(20).u8(18).u32(0).u8(0).u8(0).u32(0)
    w.u16(3)
    for number, discount in ((0, 10), (1000, 9), (5000, 8)):
        w.u32(number).u8(discount)
    session.reply(13102, w)


@on(13105, "firecracker_close")
def firecracker_close(session, reader):
    pass


@on(13106, "firecracker_setoff")
def firecracker_setoff(session, reader):
    kind = reader.u8()
    count = {1: 1, 2: 10, 3: 100}.get(kind)
    if count is None:
        session.reply(13107, Writer().u8(2))
        return
    w = Writer().u8(1).u32(count).u16(count).u8(1).u16(count)
    for _ in range(count):
        block(w, coin=10)
    session.reply(13107, w)


@on(13108, "firecracker_rank")
def firecracker_rank(session, reader):
    w = Writer().u16(2)
    for rank, name in ((1, "刘备"), (2, "关羽")):
        block(w.u8(rank).string(name).u32(3000 - 1000 * rank).u16(1), gold=100)
    session.reply(13109, w)


@on(13111, "firecracker_get_reward")
def firecracker_get_reward(session, reader):
    session.reply(13112, block(Writer().u8(1).u16(1), gold=50))


@on(13013, "treaHouse_open_base_box")
def treasure_open_base_box(session, reader):
    box = reader.u8()
    if not 1 <= box <= 5:
        session.reply(13014, Writer().u8(2))
        return
    session.reply(13014, Writer().u8(1).u16(1).u8(box).u8(0))


# --- the rebate
@on(11951, "activity_rebate_info")
def rebate_info(session, reader):
    t = now()
    w = Writer().u8(1).string("返利").string("消费返利").string("ico_rebate").u32(t - 3600).u32(t + 86400)
    status = 4 if _rebate_claimed(session) else 3
    w.u16(1).u8(1).string("首日").u8(status).u32(t - 3600).u32(t + 86400).u32(t - 60).u16(1).u8(2).u8(15).u32(1000)
    session.reply(11952, w)


def _rebate_claimed(session):
    return bool((session.player or {}).get("rebate_claimed"))


@on(11955, "activity_rebate_get_reward")
def rebate_get_reward(session, reader):
    rebate = reader.u8()
    if rebate != 1 or _rebate_claimed(session):
        session.reply(11956, Writer().u8(2))
        return
    if session.player is None:
        session.player = {}
    session.player["rebate_claimed"] = True
    session.save_player()
    session.reply(11956, Writer().u8(1).u16(1).u32(0).u32(150).u32(0))


# --- the rankings
def _ranking(number, quantities):
    t = now()
    w = Writer().u32(t + 86400).u32(t + 2 * 86400).u16(len(quantities))
    for place, (value, name) in enumerate(quantities, 1):
        block(w.u64(value).u8(place).string(name), gold=100 * (3 - place), items=((30001, 2),))
    return w


@on(11959, "activity_levelRank_open")
def level_rank(session, reader):
    session.reply(11960, _ranking(11960, [(900000, "刘备"), (800000, "关羽")]))


@on(11964, "activity_fightpowerRank_open")
def power_rank(session, reader):
    session.reply(11965, _ranking(11965, [(120000, "张飞"), (110000, "赵云")]))


# --- prayer
@on(14401, "pray_info")
def pray_info(session, reader):
    t = now()
    w = Writer().u32(t - 3600).u32(t + 86400).u32(t + 2 * 86400).u32(12).u16(30).u16(1).u32(0).u32(12)
    w.u32(0).u16(1003).u8(0).u8(9).u16(1).u8(0).u8(0).u16(2).u32(0).u8(10).u32(50).u8(9)
    session.reply(14402, w.u32(0))


# --- seven-day consumption
@on(14801, "sevenConsume_open")
def seven_consume(session, reader):
    w = Writer().u8(0).u32(1).u32(6 * 86400).u16(1).u32(1).u16(2)
    for task_id, kind in ((1, 1), (2, 3)):
        block(w.u32(task_id).u8(kind).u32(100).u32(0).u32(0).u8(0), gold=20)
    w.u16(1).u32(7).u8(2).u32(30).u32(60)
    session.reply(14802, block(w, items=((30001, 5),)).u32(0))


# --- dragon treasure and the server missions
@on(14701, "dragontreasure_open")
def dragon_open(session, reader):
    session.reply(14702, Writer().u8(1).u32(now() + 86400).u32(3).u8(1).u8(2).u32(0).u32(20).u32(100))


def missions_body(stage=3):
    t = now()
    w = Writer().u16(2).u16(1).u64(150000).u64(100000).u64(ALL_ONES if stage >= 7 else 200000).u8(stage)
    return w.u16(2).u64(1500).u64(1000).u64(2000).u8(2).u32(t - 86400).u32(t + 86400)


@on(14707, "dragontreasure_area_rewards")
def dragon_areas(session, reader):
    w = Writer().u16(3)
    for area in range(1, 4):
        block(w.u32(0).u16(1), gold=10 * area)
    session.reply(14708, w)
    session.reply(12502, missions_body())


# --- pushes on command
def _text(status, body):
    return status, {"Content-Type": "text/plain"}, body


def _push_all(request, number, body):
    for s in list(request.server.game.sessions):
        s.push(number, body)
    return _text(200, "pushed %d" % number)


def _value(request, key, limit):
    try:
        value = int(request.query.get(key, ""))
    except ValueError:
        return None
    return value if 0 <= value <= limit else None


@route("POST", "/dev/events/missions")
def push_missions(request):
    stage = _value(request, "stage", 7)
    if stage is None:
        return _text(400, "stage (0 to 7) is a number")
    return _push_all(request, 12502, missions_body(stage))


@route("POST", "/dev/events/treasure-stage")
def push_treasure_stage(request):
    return _push_all(request, 13024, Writer())


@route("POST", "/dev/events/firecracker")
def push_firecracker(request):
    count = _value(request, "count", 2 ** 32 - 1)
    if count is None:
        return _text(400, "count (0 to 4294967295) is a number")
    return _push_all(request, 13104, Writer().u32(count).u8(17))


@route("POST", "/dev/events/redpacket")
def push_red_packet(request):
    unopened = _value(request, "unopened", 0xFFFF)
    if unopened is None:
        return _text(400, "unopened (0 to 65535) is a number")
    return _push_all(request, 16520, Writer().u16(unopened))
