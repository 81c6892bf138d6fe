"""What the hub's prayer and ranking pages send beyond the loading's requests (events.py answers
those). The prayer keeps its prayers in the player's state; each prayer gives gold.

14403 one prayer (also a free one): no fields.  -> 14404: u8 1, u16 1 reward value (u8 2 gold,
                                                   u32 50).
14405 ten prayers: no fields.                   -> 14406: u8 1, u8 0, u16 10 values (u8 2, u32 50).
14407 the board: no fields.                     -> 14408: u16 n, n x (u8 place, u32 score, str name).
14411 the rank rewards: no fields.              -> 14412: u16 n, n x (u8 0, u32 rank, u32 mark,
                                                   str name, reward block).
14413 the rank reward: no fields.               -> 14414: u8 1, u16 1, block (gold 100); u8 4 once
                                                   taken.
14806 u32 day number, u32 sale id.             -> 14807: u8 result (0 bought; 1 for another sale
                                                   than day 1's sale 7, 2 when the gold is short),
                                                   u32 day number, u32 sale id; the price in gold
                                                   goes, pushed as 10111.
14808 u32 day number, u32 task id.             -> 14809: u8 1 (the tasks of events.py are not
                                                   done), u32 day number, u32 task id.
11962 / 11967 the level / power ranking again.  -> 11963 / 11968: u16 2 rows (u64, u8 place, str
                                                   name, block).
"""
from ..log import log
from ..registry import on
from ..wire import Writer
from .events import block
from .role import role_state

PRAYER_GOLD = 50
BOARD = (("刘备", 300), ("关羽", 200))


def prayer(session):
    role_state(session)
    return session.player.setdefault("prayer", {"prayed": 0, "claimed": False})


def _pray(session, times):
    st = prayer(session)
    st["prayed"] += times
    session.save_player()
    log("prayer: %d prayed, %d in all", times, st["prayed"])


@on(14403, "pray_one")
def pray_one(session, reader):
    _pray(session, 1)
    session.reply(14404, Writer().u8(1).u16(1).u8(2).u32(PRAYER_GOLD))


@on(14405, "pray_ten")
def pray_ten(session, reader):
    _pray(session, 10)
    w = Writer().u8(1).u8(0).u16(10)
    for _ in range(10):
        w.u8(2).u32(PRAYER_GOLD)
    session.reply(14406, w)


@on(14407, "pray_show_rank")
def pray_show_rank(session, reader):
    w = Writer().u16(len(BOARD))
    for place, (name, score) in enumerate(BOARD, 1):
        w.u8(place).u32(score).string(name)
    session.reply(14408, w)


@on(14411, "pray_rank_list")
def pray_rank_list(session, reader):
    w = Writer().u16(len(BOARD))
    for place, (name, score) in enumerate(BOARD, 1):
        block(w.u8(0).u32(place).u32(score).string(name), gold=100 * (3 - place))
    session.reply(14412, w)


@on(14413, "pray_get_reward")
def pray_get_reward(session, reader):
    st = prayer(session)
    if st["claimed"]:
        session.reply(14414, Writer().u8(4))
        return
    st["claimed"] = True
    session.save_player()
    session.reply(14414, block(Writer().u8(1).u16(1), gold=100))


SEVEN_SALE = (1, 7, 30)  # day number, sale id, price in gold (events.py's 14802)


@on(14806, "sevenConsume_buy")
def seven_consume_buy(session, reader):
    day, sale = reader.u32(), reader.u32()
    role = role_state(session)
    if (day, sale) != SEVEN_SALE[:2]:
        result = 1
    elif role["gold"] < SEVEN_SALE[2]:
        result = 2
    else:
        result = 0
        role["gold"] -= SEVEN_SALE[2]
        session.save_player()
        session.push(10111, Writer().u32(role["gold"]))
    session.reply(14807, Writer().u8(result).u32(day).u32(sale))


@on(14808, "sevenConsume_reward")
def seven_consume_reward(session, reader):
    day, task = reader.u32(), reader.u32()
    session.reply(14809, Writer().u8(1).u32(day).u32(task))


def _rows(quantities):
    w = Writer().u16(len(quantities))
    for place, (value, name) in enumerate(quantities, 1):
        block(w.u64(value).u8(place).string(name), gold=100 * (3 - place), items=((30001, 2),))
    return w


@on(11962, "activity_levelRank_refresh")
def level_rank_refresh(session, reader):
    session.reply(11963, _rows([(900000, "刘备"), (800000, "关羽")]))


@on(11967, "activity_fightpowerRank_refresh")
def power_rank_refresh(session, reader):
    session.reply(11968, _rows([(120000, "张飞"), (110000, "赵云")]))
