"""The rune screen's set request and the treasure reset, over the item sample (qzdev/handlers/item.py).

16904 cs_rune_equip: u8 position, u8 rune type, u64 rune uid, u64 its position now.
    -> 16905: u8 result (1 set, 2 not a rune of the bag), on 1: u8 position, u64 the rune set,
    u64 the rune of that type it replaced at that position (0 none).
10639 cs_item_reset: u64 treasure uid.
    -> 10640: u8 result (0 reset, 3 not a ranked treasure of the bag), on 0: u64 the treasure's uid.

Rune positions start from the sample and are kept per player; a reset treasure of the player's bag
(item.py) keeps rank 0 and experience 0.
"""
import os
import xml.etree.ElementTree as ET

from . import item
from ..log import log
from ..registry import on
from ..wire import Writer


def _rune_types():
    try:
        root = ET.parse(os.path.join(item.RESOURCES, "xml", "item", "runeinfo.xml")).getroot()
    except (OSError, ET.ParseError) as e:
        log("rune: cannot read runeinfo.xml (%s)", e)
        return {}
    types = {}
    for r in root.iter("Rune"):
        types.setdefault(int(r.get("itemTypeID", 0)), int(r.get("runeType", 0)))
    return types


def state(session):
    """The player's rune positions (uid -> position), made on first use."""
    holder = session.player if session.player is not None else session.values
    if "runes" not in holder:
        holder["runes"] = {"positions": {str(r["uid"]): r["pos"] for r in item.sample()["runes"]}}
    return holder["runes"]


def _save(session):
    if session.player is not None:
        session.save_player()


@on(16904, "cs_rune_equip")
def rune_equip(session, reader):
    pos, rune_type, uid = reader.u8(), reader.u8(), reader.u64()
    reader.u64()
    bag = {i["uid"]: i for i in item.state(session)["bag"]}
    types = _rune_types()
    if uid not in bag or types.get(bag[uid]["id"]) is None or not 1 <= pos <= 9:
        session.reply(16905, Writer().u8(2))
        return
    positions = state(session)["positions"]
    down = 0
    for other, at in positions.items():
        if at == pos and int(other) != uid and int(other) in bag and types.get(bag[int(other)]["id"]) == rune_type:
            down = int(other)
    if down:
        positions[str(down)] = 0
    positions[str(uid)] = pos
    _save(session)
    session.reply(16905, Writer().u8(1).u8(pos).u64(uid).u64(down))


@on(10639, "cs_item_reset")
def item_reset(session, reader):
    uid = reader.u64()
    treasure = next((i for i in item.state(session)["bag"] if i["uid"] == uid), None)
    if treasure is None or (treasure["rank"] == 0 and treasure["exp"] == 0):
        session.reply(10640, Writer().u8(3))
        return
    treasure["rank"] = treasure["exp"] = 0
    item.save(session)
    session.reply(10640, Writer().u8(0).u64(uid))
