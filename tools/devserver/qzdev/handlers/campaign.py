"""The campaign's chapters, dungeons, fights and sweeps, answered from the sample tables of
resources/xml/chapter/ and the sample fight of resources/fights/. The progress lives in the player's
state (or the connection's, before a login), so a second run finds the stars of the first.

10201 cs_battle_progress: no fields.   -> 10202: u16 current dungeon, u16 current chapter of the
    normal, elite and hard set (a new player: each set's first dungeon and chapter), u16 n, n u16
    chapters whose every dungeon holds 3 stars.
10203 cs_battle_info: u16 chapter id.  -> 10204: u16 chapter id, u8 perfect reward taken, u16 n,
    n {u16 dungeon id, u16 fights left, u8 stars} in table order.
10206 / 10213 / 10216 (normal, elite, hard fight): u16 dungeon id. -> 10207: u8 result, u16 0; for
    result 1 the fight body, u16 1, the reward block, u8 stars, u32 bonus experience. A fight is
    refused (result 2) for a dungeon not yet reachable and 3 (energy) without fights left; the
    scenario's "fight_result" (2 to 4) answers every fight with that result. A won fight is kept
    as the client keeps it: its stars, the frontier past the dungeon (and past the chapter on its
    last dungeon), one fight less; no energy is charged.
10214 cs_battle_dungeon_raids: u16 dungeon id. -> 10215: u8 result (1, 4 not three stars, 3 no
    fights left); for 1 u8 0, u16 n fights (all fights left), n reward blocks, u32 bonus.
10208 cs_battle_perfect_reward: u16 chapter id. -> 10209: u8 result (1, 2 already taken, 3 the
    chapter is not perfect).

Reward block: u32 coins, u32 role experience, u16 0 general entries, u32 gold, u16 item count,
items {u16 type id, u8 level, u8 rank, u16 count} (the dungeon's first drop), u16 0 generals.
"""
import os
import struct
import threading
import xml.etree.ElementTree as ET

from ..log import log
from ..registry import on
from ..wire import Writer

RESOURCES = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", "..", "..", "..", "resources"))
# Chapter type of each set and its list.
SETS = [(0, "chapterlist.xml"), (12, "chapterlist2.xml"), (13, "chapterlist3.xml")]
FIGHT_REQUESTS = {10206: 0, 10213: 12, 10216: 13}
STARS = 3
_tables = None
_tables_lock = threading.Lock()


def _read(name):
    try:
        return ET.parse(os.path.join(RESOURCES, "xml", "chapter", name)).getroot()
    except (OSError, ET.ParseError) as e:
        log("campaign: cannot read %s (%s)", name, e)
        return ET.Element("root")


def _fight_body():
    """The normal body of the sample fight: fighters, actions, result and the two peri ids."""
    with open(os.path.join(RESOURCES, "fights", "normal.fight"), "rb") as f:
        data = f.read()
    pos = 2 + struct.unpack(">H", data[:2])[0] * 32
    actions = struct.unpack(">H", data[pos:pos + 2])[0]
    pos += 2
    for _ in range(actions):
        targets = struct.unpack(">H", data[pos + 2:pos + 4])[0]
        pos += 4 + targets + 1 + 8 + 1 + 1
    return data[:pos + 1 + 4 + 4]


def tables():
    """Sets (type -> chapters in order: id, dungeons in order), dungeons by id, the fight body."""
    global _tables
    with _tables_lock:
        if _tables is None:
            sets, dungeons = {}, {}
            for ctype, name in SETS:
                chapters = []
                for c in _read(name).iter("chapter"):
                    cid = int(c.get("id", 0))
                    ids = []
                    for d in _read("chapter_%d.xml" % cid).iter("Dungeon"):
                        did = int(d.get("ID", 0))
                        ids.append(did)
                        dungeons[did] = {"chapter": cid, "set": ctype, "need": int(d.get("activeneedpass", 0)),
                                         "max": int(d.get("maxtimes", 0)), "coin": int(d.get("coin", 0)),
                                         "exp": int(d.get("exprole", 0)), "drop": int(d.get("dropitem1", 0))}
                    chapters.append((cid, ids))
                sets[ctype] = chapters
            _tables = {"sets": sets, "dungeons": dungeons, "fight": _fight_body()}
        return _tables


def state(session):
    """The player's campaign: each set's frontier, stars and fights left by dungeon, rewards taken."""
    holder = session.player if session.player is not None else session.values
    if "campaign" not in holder:
        frontier = {}
        for ctype, chapters in tables()["sets"].items():
            first = chapters[0] if chapters else (0, [])
            frontier[str(ctype)] = {"dungeon": first[1][0] if first[1] else 0, "chapter": first[0]}
        holder["campaign"] = {"frontier": frontier, "dungeons": {}, "rewarded": []}
    return holder["campaign"]


def _save(session):
    if session.player is not None:
        session.save_player()


def _dungeon(st, did):
    info = tables()["dungeons"][did]
    return st["dungeons"].setdefault(str(did), {"stars": 0, "left": info["max"]})


def _chapter(ctype, cid):
    for c in tables()["sets"].get(ctype, []):
        if c[0] == cid:
            return c
    return None


def _perfect(st, chapter):
    return bool(chapter[1]) and all(_dungeon(st, d)["stars"] >= 3 for d in chapter[1])


def _reward(info):
    w = Writer().u32(info["coin"]).u32(info["exp"]).u16(0).u32(0)
    if info["drop"]:
        w.u16(1).u16(info["drop"]).u8(1).u8(0).u16(1)
    else:
        w.u16(0)
    return w.u16(0)


@on(10201, "cs_battle_progress")
def battle_progress(session, reader):
    st = state(session)
    w = Writer()
    for ctype, _ in SETS:
        f = st["frontier"][str(ctype)]
        w.u16(f["dungeon"]).u16(f["chapter"])
    nice = [c[0] for ctype, _ in SETS for c in tables()["sets"].get(ctype, []) if _perfect(st, c)]
    w.u16(len(nice))
    for cid in nice:
        w.u16(cid)
    starred = sum(1 for d in st["dungeons"].values() if d["stars"])
    normal = st["frontier"]["0"]
    log("campaign: progress normal %d/%d, %d dungeons starred", normal["dungeon"], normal["chapter"], starred)
    session.reply(10202, w)


@on(10203, "cs_battle_info")
def battle_info(session, reader):
    cid = reader.u16()
    st = state(session)
    chapter = next((c for ctype, _ in SETS for c in tables()["sets"].get(ctype, []) if c[0] == cid), None)
    ids = chapter[1] if chapter else []
    w = Writer().u16(cid).u8(1 if cid in st["rewarded"] else 0).u16(len(ids))
    for did in ids:
        d = _dungeon(st, did)
        w.u16(did).u16(d["left"]).u8(d["stars"])
    session.reply(10204, w)


def _fight(session, reader, ctype):
    did = reader.u16()
    st = state(session)
    forced = session.scenario.get("fight_result")
    info = tables()["dungeons"].get(did)
    if forced is not None:
        result = int(forced)
    elif info is None or info["set"] != ctype or info["need"] >= st["frontier"][str(ctype)]["dungeon"]:
        result = 2
    elif _dungeon(st, did)["left"] == 0:
        result = 3
    else:
        result = 1
    if result != 1:
        session.reply(10207, Writer().u8(result).u16(0))
        return
    d = _dungeon(st, did)
    d["stars"] = max(d["stars"], STARS)
    d["left"] -= 1
    frontier = st["frontier"][str(ctype)]
    if did >= frontier["dungeon"]:
        frontier["dungeon"] = did + 1
    chapter = _chapter(ctype, info["chapter"])
    if chapter and chapter[1] and chapter[1][-1] == did and chapter[0] >= frontier["chapter"]:
        frontier["chapter"] = chapter[0] + 1
    _save(session)
    log("campaign: dungeon %d won with %d stars", did, STARS)
    body = Writer().u8(1).u16(0).raw(tables()["fight"]).u16(1).raw(_reward(info).bytes()).u8(STARS).u32(0)
    session.reply(10207, body)


def _register_fight(number, ctype):
    @on(number, "cs_battle_challenge_%d" % number)
    def fight(session, reader):
        _fight(session, reader, ctype)


for _number, _ctype in FIGHT_REQUESTS.items():
    _register_fight(_number, _ctype)


@on(10214, "cs_battle_dungeon_raids")
def battle_raids(session, reader):
    did = reader.u16()
    st = state(session)
    info = tables()["dungeons"].get(did)
    if info is None or _dungeon(st, did)["stars"] < 3:
        session.reply(10215, Writer().u8(4))
        return
    d = _dungeon(st, did)
    if d["left"] == 0:
        session.reply(10215, Writer().u8(3))
        return
    count, d["left"] = d["left"], 0
    _save(session)
    w = Writer().u8(1).u8(0).u16(count)
    for _ in range(count):
        w.raw(_reward(info).bytes())
    session.reply(10215, w.u32(0))


@on(10208, "cs_battle_perfect_reward")
def perfect_reward(session, reader):
    cid = reader.u16()
    st = state(session)
    chapter = next((c for ctype, _ in SETS for c in tables()["sets"].get(ctype, []) if c[0] == cid), None)
    if cid in st["rewarded"]:
        result = 2
    elif chapter is None or not _perfect(st, chapter):
        result = 3
    else:
        result = 1
        st["rewarded"].append(cid)
        _save(session)
    session.reply(10209, Writer().u8(result))
