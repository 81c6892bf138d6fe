"""The loading's item, gem and rune requests, answered from the sample of resources/ (whose
"daily" rows daily.py starts a player's daily list from).

10601 cs_item_bag: no fields.       -> 14028 pages: u8 page count, u8 page (from 1), u16 n, n bag
    records (u64 uid, u16 template id, u8 level, u8 rank, u16 number, u32 rank end time, u16 exp).
10604 cs_item_equip: no fields.     -> 10605: u16 n, n equipment records (u64 uid, u16 id, u8 level,
    u8 rank, u64 holder, u8 slot, u32 rank end time, u16 exp).
16201 cs_gemstone_info: no fields.  -> 16202: u16 n {u64 gem, u64 equipment, u8 hole}, u16 m
    {u64 equipment, u16 k, k (u8 position, u16 hole type, u64 gem, u8 0)}, u8 compose level limit.
16908 cs_rune_config: no fields.    -> 16909: u16 n (u8 rune type, u32 cap).
16901 cs_rune_stone: no fields.     -> 16902: u16 n runes in the equipment form, holder = position.
16906 cs_rune_info: no fields.      -> 16907: u16 n (u8 position, fourteen u16 bonuses, u32 attack,
    u32 HP).

Every request is answered at once, so the answers come in request order: the loading asks for the
bag before the equipment, and the bag's pieces (whose first empties the client's bag) arrive before
the worn pieces. The sample is resources/xml/item/dev_items.xml; only items whose template is in
resources/xml/item/item.xml are sent. A player's items start as a copy of the sample and change
with the screens' requests (item_bags.py); each bag request first gives back the sample's
equipment a player sold and takes an item that reached the level cap back to its sample level,
so the road can sell and level up on every run.
"""
import copy
import os
import threading
import xml.etree.ElementTree as ET

from ..log import log
from ..registry import on
from ..wire import Writer

RESOURCES = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", "..", "..", "..", "resources"))
PAGE_SIZE = 8
# The fourteen 16-bit bonuses of a rune position, in wire order.
BONUSES = ("gerCritic", "gerCriticReduce", "gerDoom", "gerMiss", "value5", "value6", "gerReel", "gerReelReduce",
           "phyDefBite", "phyDef", "magDefBite", "magDef", "value13", "value14")
_sample = None
_sample_lock = threading.Lock()


def _read(name):
    try:
        return ET.parse(os.path.join(RESOURCES, "xml", name)).getroot()
    except (OSError, ET.ParseError) as e:
        log("item: cannot read %s (%s)", name, e)
        return ET.Element("root")


def _int(e, key):
    return int(e.get(key, 0))


def sample():
    """The owned-item sample checked against the item table, read once."""
    global _sample
    with _sample_lock:
        if _sample is None:
            rows = list(_read("item/item.xml").iter("Item"))
            templates = {_int(t, "Id"): _int(t, "Type") for t in rows}
            info = {_int(t, "Id"): {"type": _int(t, "Type"), "star": _int(t, "Star"), "cost": _int(t, "Cost"),
                                    "new": _int(t, "newItemID"), "compose": _int(t, "ComposeItemID"),
                                    "need": _int(t, "ComposeNeedNum")} for t in rows}
            root = _read("item/dev_items.xml")

            def known(e):
                if _int(e, "id") in templates:
                    return True
                log("item: sample item %s has no template %s", e.get("uid"), e.get("id"))
                return False

            bag = [{"uid": _int(e, "uid"), "id": _int(e, "id"), "level": _int(e, "level"), "rank": _int(e, "rank"),
                    "number": _int(e, "number"), "exp": _int(e, "exp")} for e in root.iter("bag") if known(e)]
            worn = [{"uid": _int(e, "uid"), "id": _int(e, "id"), "level": _int(e, "level"), "rank": _int(e, "rank"),
                     "ger": _int(e, "ger"), "pos": _int(e, "pos"), "exp": _int(e, "exp")}
                    for e in root.iter("worn") if known(e)]
            holes = [{"equip": _int(h, "equip"),
                      "holes": [(_int(x, "pos"), _int(x, "type"), _int(x, "gem")) for x in h.iter("hole")]}
                     for h in root.iter("holes")]
            by_uid = {i["uid"]: i for i in bag}
            runes = []
            for r in root.iter("rune"):
                item = by_uid.get(_int(r, "uid"))
                if item is not None:
                    runes.append(dict(item, pos=_int(r, "pos"), rank=_int(r, "rank")))
            attrs = [(_int(a, "pos"), [_int(a, b) for b in BONUSES], _int(a, "atk"), _int(a, "hpmax"))
                     for a in root.iter("runeattr")]
            limits = [(_int(x, "type"), _int(x, "max")) for x in root.iter("runelimit")]
            compose = root.find("composemax")
            daily = [(_int(d, "kind"), _int(d, "value"), _int(d, "state")) for d in root.iter("daily")]
            _sample = {"bag": bag, "worn": worn, "holes": holes, "runes": runes, "attrs": attrs,
                       "limits": limits, "compose_max": _int(compose, "lv") if compose is not None else 0,
                       "daily": daily, "templates": templates, "info": info}
        return _sample


CAP_LEVEL = 99  # an item at this level goes back to its sample level at the next bag request
FIRST_NEW_UID = 300001


def state(session):
    """The player's items: bag, worn pieces and gem holes, a copy of the sample on first use."""
    if session.player is None:
        session.player = {}
    items = session.player.get("item")
    if items is None:
        s = sample()
        items = session.player["item"] = {"bag": copy.deepcopy(s["bag"]), "worn": copy.deepcopy(s["worn"]),
                                  "holes": copy.deepcopy(s["holes"]), "next_uid": FIRST_NEW_UID}
    return items


def save(session):
    if session.player is not None:
        session.save_player()


def _restock(items):
    s = sample()
    held = {i["uid"] for i in items["bag"]} | {i["uid"] for i in items["worn"]}
    for i in s["bag"]:
        if i["uid"] not in held and 1 <= s["templates"].get(i["id"], 0) <= 3:
            items["bag"].append(dict(i))
    levels = {i["uid"]: i["level"] for i in s["bag"] + s["worn"]}
    for i in items["bag"] + items["worn"]:
        if i["level"] >= CAP_LEVEL:
            i["level"] = levels.get(i["uid"], 1)


def bag_record(w, i):
    w.u64(i["uid"]).u16(i["id"]).u8(i["level"]).u8(i["rank"]).u16(i["number"]).u32(0).u16(i["exp"])


def _equipment_record(w, item, holder, slot):
    w.u64(item["uid"]).u16(item["id"]).u8(item["level"]).u8(item["rank"]).u64(holder).u8(slot).u32(0).u16(item["exp"])


@on(10601, "cs_item_bag")
def item_bag(session, reader):
    items = state(session)
    _restock(items)
    save(session)
    bag = items["bag"]
    pages = max(1, (len(bag) + PAGE_SIZE - 1) // PAGE_SIZE)
    for page in range(pages):
        part = bag[page * PAGE_SIZE:(page + 1) * PAGE_SIZE]
        w = Writer().u8(pages).u8(page + 1).u16(len(part))
        for i in part:
            bag_record(w, i)
        session.reply(14028, w)


@on(10604, "cs_item_equip")
def item_equip(session, reader):
    worn = state(session)["worn"]
    w = Writer().u16(len(worn))
    for i in worn:
        _equipment_record(w, i, i["ger"], i["pos"])
    session.reply(10605, w)


def gem_state(session):
    """16202 of the player's holes."""
    s = state(session)
    inlaid = [(gem, h["equip"], pos) for h in s["holes"] for pos, _, gem in h["holes"] if gem]
    w = Writer().u16(len(inlaid))
    for gem, equip, pos in inlaid:
        w.u64(gem).u64(equip).u8(pos)
    w.u16(len(s["holes"]))
    for h in s["holes"]:
        w.u64(h["equip"]).u16(len(h["holes"]))
        for pos, hole_type, gem in h["holes"]:
            w.u8(pos).u16(hole_type).u64(gem).u8(0)
    w.u8(sample()["compose_max"])
    session.reply(16202, w)


@on(16201, "cs_gemstone_info")
def gemstone_info(session, reader):
    gem_state(session)


@on(16908, "cs_rune_config")
def rune_config(session, reader):
    limits = sample()["limits"]
    w = Writer().u16(len(limits))
    for rune_type, cap in limits:
        w.u8(rune_type).u32(cap)
    session.reply(16909, w)


@on(16901, "cs_rune_stone")
def rune_stone(session, reader):
    runes = sample()["runes"]
    w = Writer().u16(len(runes))
    for r in runes:
        _equipment_record(w, r, r["pos"], 0)
    session.reply(16902, w)


@on(16906, "cs_rune_info")
def rune_info(session, reader):
    attrs = sample()["attrs"]
    w = Writer().u16(len(attrs))
    for pos, bonuses, atk, hp in attrs:
        w.u8(pos)
        for b in bonuses:
            w.u16(b)
        w.u32(atk).u32(hp)
    session.reply(16907, w)
