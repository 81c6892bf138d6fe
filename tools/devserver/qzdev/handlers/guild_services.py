"""The guild's services: science upgrades, the guild shop, applying for and giving out storage
entries, and building ships. The state lives in the player's guild store (guild.py): the
sciences, the wallet, the shop's offer, the storage and the ships; the guild shop's bought counts
are the common shop's (shop.py, shop 9001).

14204 request: u16 science id. -> 14205: u8 1, u16 id, u16 new level (the wallet pays the next
                                  level's "consume" of xml/coalition_ology.xml); 2 at the top
                                  level, 3 when the wallet is short, 4 for an unknown science.
10706 request: no fields.      -> 10707: u16 0, u32 next refresh, u16 n, n u16 goods ids.
10708 request: u16 goods id, u32 count. -> 10709: u8 1 (bought, counted under shop 9001), 3 for
                                  goods not on offer.
10714 request: no fields.      -> 10715: u8 1, u32 next refresh, u16 n goods ids, u8 refreshes.
13259 request: u64 uid.        -> 13260: u8 1 and the push 13263 (uid, 3, u16 1, the player's id);
                                  2 for an unknown entry, 3 when already applied.
13261 request: u64 uid, u32 role id. -> 13262: u8 1 and the push 13263 (uid, 2: the entry left);
                                  2 for an unknown entry, 3 for a role that did not apply.
16404 request: u16 ship id.    -> 16405: u8 1, u16 n ship blocks (the ship's progress + 10) and the
                                  push 16409 with the build log; 2 for a ship that is not open.

Control routes (every connected client):
  POST /dev/guild/shiplog?name=N&ship=S        pushes 16409: u16 n log lines (str, u16 ship, u16).
  POST /dev/guild/features/reset               the war, the bosses, the sciences, the shop, the
                                               storage (one entry nobody applied for) and the ships
                                               back to the sample's, the wallet to 50000 and the
                                               role's gold to 1000 (pushed as 10111), so a kept
                                               player plays the features again.
"""
import copy
import os
import time
import xml.etree.ElementTree as ET

from ..log import log
from ..registry import on, route
from ..wire import Writer
from .guild import SAMPLE, _number, _sessions, _text, guild_state
from .role import role_state
from .shop import GUILD_SHOP, SAMPLE_BOUGHT, shop_state

RESOURCES = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", "..", "..", "..", "resources"))
OFFER = [101, 102, 103, 104, 105, 106]


def _science_costs():
    """{(science id, level): cost} of the science table."""
    costs = {}
    try:
        root = ET.parse(os.path.join(RESOURCES, "xml", "coalition_ology.xml")).getroot()
    except (OSError, ET.ParseError) as e:
        log("guild: cannot read the science table (%s)", e)
        return costs
    for science in root.iter("ologyID"):
        for level in science.iter("coalition"):
            costs[(int(science.get("id", 0)), int(level.get("pos", 0)))] = int(level.get("consume", 0))
    return costs


@on(14204, "familytek_uplevel")
def familytek_uplevel(session, reader):
    tek_id = reader.u16()
    store = guild_state(session)
    entry = next((s for s in store["sciences"] if s[0] == tek_id), None)
    if entry is None:
        session.reply(14205, Writer().u8(4))
        return
    cost = _science_costs().get((tek_id, entry[1] + 1))
    if cost is None:
        session.reply(14205, Writer().u8(2))
        return
    if store["guild"]["wallet"] < cost:
        session.reply(14205, Writer().u8(3))
        return
    store["guild"]["wallet"] -= cost
    entry[1] += 1
    session.save_player()
    session.reply(14205, Writer().u8(1).u16(tek_id).u16(entry[1]))


def _shop(store):
    shop = store.setdefault("shop", {})
    shop.setdefault("offer", list(OFFER))
    shop.setdefault("refreshes", 0)
    shop.setdefault("next", int(time.time()) + 3600)
    return shop


def _offer(w, shop):
    w.u32(shop["next"]).u16(len(shop["offer"]))
    for g in shop["offer"]:
        w.u16(g)
    return w


@on(10706, "shop_family_info")
def shop_family_info(session, reader):
    session.reply(10707, _offer(Writer().u16(0), _shop(guild_state(session))))


@on(10708, "shop_family_buy")
def shop_family_buy(session, reader):
    goods = reader.u16()
    count = reader.u32()
    store = guild_state(session)
    if goods not in _shop(store)["offer"]:
        session.reply(10709, Writer().u8(3))
        return
    bought = shop_state(session)["bought"]
    entry = next((b for b in bought if b[0] == GUILD_SHOP and b[1] == goods), None)
    if entry is None:
        bought.append([GUILD_SHOP, goods, count])
    else:
        entry[2] += count
    session.save_player()
    session.reply(10709, Writer().u8(1))


@on(10714, "shop_family_refresh")
def shop_family_refresh(session, reader):
    store = guild_state(session)
    shop = _shop(store)
    shop["offer"] = shop["offer"][1:] + shop["offer"][:1]
    shop["refreshes"] += 1
    shop["next"] = int(time.time()) + 3600
    counts = shop_state(session)
    counts["bought"] = [b for b in counts["bought"] if b[0] != GUILD_SHOP]
    session.save_player()
    session.reply(10715, _offer(Writer().u8(1), shop).u8(shop["refreshes"] & 0xFF))


def _entry(store, uid):
    return next((e for e in store["storage"]["entries"] if e[0] == uid), None)


@on(13259, "family_storage_req")
def family_storage_req(session, reader):
    uid = reader.u64()
    store = guild_state(session)
    entry = _entry(store, uid)
    me = role_state(session)["uid"]
    if entry is None:
        session.reply(13260, Writer().u8(2))
        return
    if me in entry[4]:
        session.reply(13260, Writer().u8(3))
        return
    entry[4].append(me)
    session.save_player()
    session.reply(13260, Writer().u8(1))
    session.push(13263, Writer().u64(uid).u8(3).u16(1).u32(me))


@on(13261, "family_storage_assign")
def family_storage_assign(session, reader):
    uid = reader.u64()
    role_id = reader.u32()
    store = guild_state(session)
    entry = _entry(store, uid)
    if entry is None:
        session.reply(13262, Writer().u8(2))
        return
    if role_id not in entry[4]:
        session.reply(13262, Writer().u8(3))
        return
    store["storage"]["entries"].remove(entry)
    session.save_player()
    log("guild: storage %d given to %d", uid, role_id)
    session.reply(13262, Writer().u8(1))
    session.push(13263, Writer().u64(uid).u8(2))


def _ship_log(store):
    w = Writer().u16(len(store["ship_log"]))
    for name, ship_id, progress in store["ship_log"]:
        w.string(name).u16(ship_id).u16(progress)
    return w


@on(16404, "familyShip_upLevel")
def family_ship_up_level(session, reader):
    ship_id = reader.u16()
    store = guild_state(session)
    ship = next((s for s in store["ships"] if s[0] == ship_id), None)
    if ship is None or not ship[5]:
        session.reply(16405, Writer().u8(2))
        return
    ship[1] += 10
    store["ship_log"].insert(0, [role_state(session)["name"], ship_id, ship[1]])
    del store["ship_log"][20:]
    session.save_player()
    w = Writer().u8(1).u16(len(store["ships"]))
    for sid, progress, speed, hp, atk, locked, gold, unlock, bonus in store["ships"]:
        w.u16(sid).u16(progress).u8(speed).u16(hp).u16(atk).u8(locked).u16(gold).u16(unlock).u16(bonus)
    session.reply(16405, w)
    session.push(16409, _ship_log(store))


@route("POST", "/dev/guild/shiplog")
def push_ship_log(request):
    q = request.query
    ship = _number(q, "ship", 0xFFFF, 1)
    name = q.get("name", "关羽")
    if ship is None or len(name.encode("utf-8")) > 0xFFFF:
        return _text(400, "ship is a u16")
    for s in _sessions(request):
        store = guild_state(s)
        store["ship_log"].insert(0, [name, ship, 0])
        s.save_player()
        s.push(16409, _ship_log(store))
    return _text(200, "pushed 16409")


@route("POST", "/dev/guild/features/reset")
def reset_features(request):
    for s in _sessions(request):
        store = guild_state(s)
        for key in ("war", "bosses", "boss_damage", "shop", "garrison"):
            store.pop(key, None)
        for key in ("sciences", "ships", "ship_log"):
            store[key] = copy.deepcopy(SAMPLE[key])
        counts = shop_state(s)
        counts["bought"] = [b for b in counts["bought"] if b[0] != GUILD_SHOP]
        counts["bought"][:0] = [b for b in copy.deepcopy(SAMPLE_BOUGHT) if b[0] == GUILD_SHOP]
        store["storage"] = {"level": 1, "max": 20, "entries": [[900001, 30002, 1, 1, []]]}
        store["guild"]["wallet"] = 50000
        role_state(s)["gold"] = 1000
        s.save_player()
        s.push(10111, Writer().u32(1000))
    return _text(200, "guild features reset")
