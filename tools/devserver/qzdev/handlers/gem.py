"""The gem screen's requests, over the item sample's holes (qzdev/handlers/item.py), kept per player.

16206 cs_gemstone_punch: u64 equipment, u64 wearer.  -> 16207: u16 result (0 opened, 1 refused),
    on 0 the equipment entry (u64 equipment, u16 k, k (u8 position, u16 hole type, u64 gem, u8 0)).
16208 cs_gemstone_refresh: u64 equipment, u64 wearer, u16 n, n u8 locked positions.
    -> 16209: u16 result (0 re-rolled, 1 refused), on 0 the equipment entry.
16210 cs_gemstone_down: u64 gem.                     -> 16202 push, then 16211: u64 result (0 done, 1 refused).
16214 cs_gemstone_inlaid: u64 gem, u64 equipment, u8 position.
    -> 16202 push, then 16215: u16 result (0 inlaid, 1 refused).
16212 cs_gemstone_compose: u16 n, n u64 gems.       -> 16213: u16 1 (the dev server composes nothing).
16218 cs_gemstone_compose_onekey: u16 n, n u64.     -> 16219: u8 2 (nothing composed).

The holes are the player's item state (item.py, whose 16201 reports them; item_bags.py takes every
gem out, 16216). A hole opens as the
attack hole (10001); a re-roll moves each unlocked hole to the next of the fifteen types. An
equipment's hole count is its template's "stone"; a gem fits a hole of its type (10000 + type) or
the any-gem hole.
"""
import os
import xml.etree.ElementTree as ET

from . import item
from ..log import log
from ..registry import on
from ..wire import Writer

FIRST_HOLE, ANY_HOLE = 10001, 10015


def _table(name, tag, key, value):
    try:
        root = ET.parse(os.path.join(item.RESOURCES, "xml", name)).getroot()
    except (OSError, ET.ParseError) as e:
        log("gem: cannot read %s (%s)", name, e)
        return {}
    return {int(e.get(key, 0)): int(e.get(value, 0)) for e in root.iter(tag)}


def _lists(h):
    """The entry's holes as [position, hole type, gem uid] lists (the sample's tuples made lists once)."""
    h["holes"] = [x if isinstance(x, list) else list(x) for x in h["holes"]]
    return h["holes"]


def _holes(session, equip, make=False):
    """The equipment's hole entries, or None."""
    items = item.state(session)
    for h in items["holes"]:
        if h["equip"] == equip:
            return _lists(h)
    if not make:
        return None
    items["holes"].append({"equip": equip, "holes": []})
    return items["holes"][-1]["holes"]


def _all_holes(session):
    for h in item.state(session)["holes"]:
        yield _lists(h)


def _entry(w, equip, hs):
    w.u64(equip).u16(len(hs))
    for pos, hole_type, gem in sorted(hs):
        w.u8(pos).u16(hole_type).u64(gem).u8(0)
    return w


def _equipment(session, uid):
    """The template id of an owned piece of equipment, or None."""
    items, templates = item.state(session), item.sample()["templates"]
    for i in items["bag"] + items["worn"]:
        if i["uid"] == uid and 1 <= templates.get(i["id"], 0) <= 3:
            return i["id"]
    return None


def _max_holes(template_id):
    return _table("item/item.xml", "Item", "Id", "stone").get(template_id, 0)


def _gem_type(session, uid):
    bag = {i["uid"]: i["id"] for i in item.state(session)["bag"]}
    if bag.get(uid) is None or item.sample()["templates"].get(bag[uid]) != 34:
        return None
    return _table("precious/precious.xml", "pru", "id", "type").get(bag[uid])


@on(16206, "cs_gemstone_punch")
def gemstone_punch(session, reader):
    equip = reader.u64()
    reader.u64()
    template = _equipment(session, equip)
    hs = _holes(session, equip, make=True) if template else None
    if hs is None or len(hs) >= min(5, _max_holes(template)):
        session.reply(16207, Writer().u16(1))
        return
    hs.append([len(hs) + 1, FIRST_HOLE, 0])
    item.save(session)
    session.reply(16207, _entry(Writer().u16(0), equip, hs))


@on(16208, "cs_gemstone_refresh")
def gemstone_refresh(session, reader):
    equip = reader.u64()
    reader.u64()
    locked = {reader.u8() for _ in range(reader.u16())}
    hs = _holes(session, equip)
    if not hs:
        session.reply(16209, Writer().u16(1))
        return
    for h in hs:
        if h[0] not in locked and not h[2]:
            h[1] = FIRST_HOLE + (h[1] - FIRST_HOLE + 1) % (ANY_HOLE - FIRST_HOLE + 1)
    item.save(session)
    session.reply(16209, _entry(Writer().u16(0), equip, hs))


def _holder_of(session, gem):
    for hs in _all_holes(session):
        for h in hs:
            if h[2] == gem:
                return h
    return None


@on(16210, "cs_gemstone_down")
def gemstone_down(session, reader):
    hole = _holder_of(session, reader.u64())
    if hole is None:
        session.reply(16211, Writer().u64(1))
        return
    hole[2] = 0
    item.save(session)
    item.gem_state(session)
    session.reply(16211, Writer().u64(0))


@on(16214, "cs_gemstone_inlaid")
def gemstone_inlaid(session, reader):
    gem, equip, pos = reader.u64(), reader.u64(), reader.u8()
    hole = next((h for h in _holes(session, equip) or [] if h[0] == pos), None)
    gem_type = _gem_type(session, gem)
    if hole is None or hole[2] or gem_type is None or _holder_of(session, gem) is not None or \
            hole[1] not in (ANY_HOLE, 10000 + gem_type):
        session.reply(16215, Writer().u16(1))
        return
    hole[2] = gem
    item.save(session)
    item.gem_state(session)
    session.reply(16215, Writer().u16(0))


@on(16212, "cs_gemstone_compose")
def gemstone_compose(session, reader):
    session.reply(16213, Writer().u16(1))


@on(16218, "cs_gemstone_compose_onekey")
def gemstone_compose_onekey(session, reader):
    session.reply(16219, Writer().u8(2))
