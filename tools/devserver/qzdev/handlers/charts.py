"""The ranking charts: three charts (101 role level, 102 fight power, 103 campaign), each with a
few ranked rows, the player's rank, one goal task and three reward tiers; the event ends two days
after the player first asks. The level task is reached, so it can be claimed once.

A task block: u32 id, u8 type, u32 day, u32 goal, u32 ext, u32 done, u8 state (1 claimed), then a
reward block (u32 coin, role exp, general exp, gold, reputation, u16 0 items, u16 0 generals).

15110 the open state: no fields.           -> 15111: u8 1 (open).
15102 u32 chart type.                      -> 15103: u32 type, u8 status 1 (2 for an unknown type,
                                              with no rows), u16 n {u32 uid, string name, u8 male,
                                              u32 value, u32 rank, u8 title}, u16 3 task blocks
                                              (in slot order: campaign, power, level), u32 own
                                              rank, u32 end time.
15105 u32 task id (claim).                 -> 15106: u32 0, u32 result (0 claimed, 1 unknown, not
                                              reached or claimed before), u16 n task blocks (the
                                              claimed task, now state 1).
15107 u32 chart type.                      -> 15108: u32 type, u16 3 {u32 first rank, u32 last
                                              rank, reward block}.
"""
import time

from ..log import log
from ..registry import on
from ..wire import Writer
from .role import role_state

# The client keeps task block i in slot i: campaign, fight power, role level.
SLOT_ORDER = (103, 102, 101)
ROWS = ((20001, "张飞", 1, 3), (20002, "貂蝉", 0, 5), (20003, "赵云", 1, 2))
# chart -> (task id, task type, goal, ext, done, the value of the first row)
TASKS = {101: (1, 1, 30, 0, 30, 60), 102: (2, 2, 50000, 0, 1200, 90000), 103: (3, 3, 1, 1010, 0, 1030)}
TIERS = ((1, 1, 5000), (2, 3, 3000), (4, 10, 1000))
TASK_COIN = 2000
OWN_RANK = 1001
DAYS = 2


def state(session):
    role_state(session)
    holder = session.player if session.player is not None else session.values
    st = holder.setdefault("charts", {"claimed": [], "end": 0})
    if not st["end"]:
        st["end"] = int(time.time()) + DAYS * 86400
    return st


def reward(w, coin):
    w.u32(coin).u32(0).u32(0).u32(0).u32(0).u16(0).u16(0)


def task_block(w, chart, claimed):
    tid, kind, goal, ext, done, _ = TASKS[chart]
    w.u32(tid).u8(kind).u32(1).u32(goal).u32(ext).u32(done).u8(1 if tid in claimed else 0)
    reward(w, TASK_COIN)


@on(15110, "cs_ranking_open")
def ranking_open(session, reader):
    session.reply(15111, Writer().u8(1))


@on(15102, "cs_ranking_info")
def ranking_info(session, reader):
    chart = reader.u32()
    st = state(session)
    w = Writer().u32(chart)
    if chart not in TASKS:
        session.reply(15103, w.u8(2).u16(0).u16(0).u32(0).u32(st["end"]))
        return
    top = TASKS[chart][5]
    w.u8(1).u16(len(ROWS))
    for rank, (uid, name, male, title) in enumerate(ROWS, 1):
        w.u32(uid).string(name).u8(male).u32(top - rank).u32(rank).u8(title)
    w.u16(len(SLOT_ORDER))
    for slot_chart in SLOT_ORDER:
        task_block(w, slot_chart, st["claimed"])
    session.reply(15103, w.u32(OWN_RANK).u32(st["end"]))


@on(15105, "cs_ranking_reward")
def ranking_reward(session, reader):
    tid = reader.u32()
    st = state(session)
    chart = next((c for c, t in TASKS.items() if t[0] == tid), None)
    w = Writer().u32(0)
    if chart is None or tid in st["claimed"] or TASKS[chart][4] < TASKS[chart][2]:
        session.reply(15106, w.u32(1).u16(0))
        return
    st["claimed"].append(tid)
    role = role_state(session)
    role["coin"] += TASK_COIN
    if session.player is not None:
        session.save_player()
    log("charts: task %d claimed", tid)
    w.u32(0).u16(1)
    task_block(w, chart, st["claimed"])
    session.reply(15106, w)


@on(15107, "cs_ranking_reward_config")
def ranking_reward_config(session, reader):
    chart = reader.u32()
    w = Writer().u32(chart).u16(len(TIERS))
    for first, last, coin in TIERS:
        w.u32(first).u32(last)
        reward(w, coin)
    session.reply(15108, w)
