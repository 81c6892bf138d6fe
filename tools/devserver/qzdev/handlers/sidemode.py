"""Divining (block 139xx) and the horse run (block 171xx), kept in the player's state (or the
connection's, before a login).

13901 info: u8 mode.          -> 13902: u8 1, u8 limit 5, u8 used, u8 state (1 while a result
                                 waits), u8 alter limit 3, u8 alters used, u32 alter cost 20,
                                 u32 waiting star souls, u32 total, u8 seen (1 after mode 2),
                                 u32 automatic cost 100.
13903 start: none.            -> 13904: u8 1, u32 star souls (10 + 5 x used); u8 2 when all used
                                 or a result waits.
13905 alter: none.            -> 13906: u8 1 (souls + 10) or 2 (unchanged) by turns, u32 souls,
                                 u32 rate 150 / 80; u8 3 without a waiting result or alters left.
13907 collect: none.          -> 13908: u8 1, u32 total; u8 2 without a waiting result.
13909 raids: none.            -> 13910: u8 1, u32 souls collected for every divination left (10
                                 each); u8 0 when none is left.
17101 info: none.             -> 17102: u8 plays left (3 a day), u16 best score.
17103 run: none.              -> 17104: u8 1 and one play taken; u8 2 without plays.
17105 draw: u16 score, u8 boxes, u8 plays left. -> 17106: u8 1, u16 score, u16 n, n reward
                                 views (coins 10 per distance unit / 10, one item 20001 per box);
                                 u8 2 without a run started. The score is trusted no further than
                                 the full course (1000) and the run's own time: it is cut to
                                 what the seconds since the run could reach (200 per 10 s stage).
"""
import time

from ..log import log
from ..registry import on
from ..wire import Writer

AUGUR_LIMIT = 5
ALTER_LIMIT = 3
ALTER_COST = 20
AUTO_COST = 100
PLAYS = 3
COURSE = 1000
UNITS_PER_SECOND = 20
BOX_ITEM = 20001


def _holder(session):
    return session.player if session.player is not None else session.values


def _save(session):
    if session.player is not None:
        session.save_player()


def augur(session):
    return _holder(session).setdefault("augur", {"used": 0, "state": 0, "alters": 0, "souls": 0, "total": 0,
                                                  "seen": 0, "turn": 0})


def horse(session):
    return _holder(session).setdefault("horse", {"left": PLAYS, "best": 0, "started": None})


def _info(st):
    return (Writer().u8(1).u8(AUGUR_LIMIT).u8(st["used"]).u8(st["state"]).u8(ALTER_LIMIT).u8(st["alters"])
            .u32(ALTER_COST).u32(st["souls"]).u32(st["total"]).u8(st["seen"]).u32(AUTO_COST))


@on(13901, "cs_augur_info")
def augur_info(session, reader):
    st = augur(session)
    if reader.u8() == 2:
        st["seen"] = 1
        _save(session)
    session.reply(13902, _info(st))


@on(13903, "cs_augur_start")
def augur_start(session, reader):
    st = augur(session)
    if st["used"] >= AUGUR_LIMIT or st["state"]:
        session.reply(13904, Writer().u8(2))
        return
    st.update({"used": st["used"] + 1, "state": 1, "alters": 0, "souls": 10 + 5 * st["used"]})
    _save(session)
    session.reply(13904, Writer().u8(1).u32(st["souls"]))


@on(13905, "cs_augur_alter")
def augur_alter(session, reader):
    st = augur(session)
    if not st["state"] or st["alters"] >= ALTER_LIMIT:
        session.reply(13906, Writer().u8(3))
        return
    st["alters"] += 1
    st["turn"] ^= 1
    won = st["turn"] == 1
    if won:
        st["souls"] += 10
    _save(session)
    session.reply(13906, Writer().u8(1 if won else 2).u32(st["souls"]).u32(150 if won else 80))


@on(13907, "cs_augur_collect")
def augur_collect(session, reader):
    st = augur(session)
    if not st["state"]:
        session.reply(13908, Writer().u8(2))
        return
    st.update({"total": st["total"] + st["souls"], "souls": 0, "state": 0, "alters": 0})
    _save(session)
    session.reply(13908, Writer().u8(1).u32(st["total"]))


@on(13909, "cs_augur_raids")
def augur_raids(session, reader):
    st = augur(session)
    left = AUGUR_LIMIT - st["used"]
    if left <= 0:
        session.reply(13910, Writer().u8(0))
        return
    souls = 10 * left + (st["souls"] if st["state"] else 0)
    st.update({"used": AUGUR_LIMIT, "total": st["total"] + souls, "souls": 0, "state": 0, "alters": 0})
    _save(session)
    log("divining: raids collected %d", souls)
    session.reply(13910, Writer().u8(1).u32(souls))


@on(17101, "cs_killGer_info")
def killger_info(session, reader):
    st = horse(session)
    session.reply(17102, Writer().u8(st["left"]).u16(st["best"]))


@on(17103, "cs_killGer_run")
def killger_run(session, reader):
    st = horse(session)
    if st["left"] <= 0:
        session.reply(17104, Writer().u8(2))
        return
    st["left"] -= 1
    st["started"] = time.monotonic()
    _save(session)
    session.reply(17104, Writer().u8(1))


@on(17105, "cs_killGer_draw")
def killger_draw(session, reader):
    score, boxes, _left = reader.u16(), reader.u8(), reader.u8()
    st = horse(session)
    if st["started"] is None:
        session.reply(17106, Writer().u8(2))
        return
    reachable = int((time.monotonic() - st["started"]) * UNITS_PER_SECOND) + 1
    score = max(0, min(score, COURSE, reachable))
    boxes = min(boxes, 10)
    st["started"] = None
    st["best"] = max(st["best"], score)
    _save(session)
    log("horse run: score %d, boxes %d", score, boxes)
    views = [(1, score)] + ([(6, (BOX_ITEM << 16) | boxes)] if boxes else [])
    w = Writer().u8(1).u16(score).u16(len(views))
    for kind, value in views:
        w.u8(kind).u32(value)
    session.reply(17106, w)
