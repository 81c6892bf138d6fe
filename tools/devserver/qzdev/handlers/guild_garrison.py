"""The guild garrison and force practice, as far as the hub's road reaches them: the garrison's
battle stage with three stations (the player's guild second), its members, resource records,
replays, bosses and chapters, and force practice with its log. The state lives in the player's
guild store (guild.py) under "garrison".

16103 request: no fields. -> 16104: u32 0, u32 stage 2, u16 3 stations (u32 rank, u32 guild id,
                             str guild, u32 head id, u32 resources, u32 level, str leader, u32
                             members, u32 extra, u8 type), u32 stage end (an hour from now).
16108 request: u8 kind.   -> 16109: u8 kind, u16 1 replay of the own guild's attack.
16110 request: no fields. -> 16111: u16 2 resource records.
The members, bosses, chapter, robbing and replays are in guild_garrison_fights.py.
13268 request: no fields. -> 13269: u8 0, the force record (level, force, practices left, costs),
                             u16 n log lines (str, u32).
13270 request: no fields. -> 13271: u8 0, u32 force (+100, up to the level's maximum), u32
                             practices left, u16 0 pairs, u16 1 reward block (coins and gold); 2
                             without practices left.
13272 request: no fields. -> 13273: u8 0, u32 level + 1 (force back to 0); 2 below the maximum.
"""
import time

from ..registry import on
from ..wire import Writer
from .guild import guild_state
from .role import role_state

MAX_FORCE = 1000  # a level's "attackmax" in the sample practice table is level x 1000


def garrison(session):
    store = guild_state(session)
    g = store.setdefault("garrison", {})
    g.setdefault("force", {"level": 1, "force": 0, "left": 5})
    g.setdefault("log", [])
    g.setdefault("head", 1)
    g.setdefault("resources", [900, 600, 300])
    g.setdefault("member", {"left": 1, "made": 0, "got": 0})
    g.setdefault("boss", {"hp": 50000, "max": 100000, "left": 2, "damage": 0})
    g.setdefault("chapter", {"passed": [1, 1, 1, 1, 1, 0], "taken": 0})
    return store, g


def own_guild_id(store):
    return store["guild"]["id"]


@on(16103, "familygarrison_info")
def familygarrison_info(session, reader):
    store, g = garrison(session)
    own = own_guild_id(store)
    res = g["resources"]
    w = Writer().u32(0).u32(2).u16(3)
    for rank, gid, name, head, kind in ((1, own + 1, "虎牢", 1, 3), (2, own, store["guild"]["name"], g["head"], 2),
                                        (3, own + 2, "江东", 1, 3)):
        w.u32(rank).u32(gid).string(name).u32(head).u32(res[rank - 1]).u32(3).string("首领").u32(10).u32(0).u8(kind)
    w.u32(int(time.time()) + 3600)
    session.reply(16104, w)


@on(16108, "familyGarrison_replay")
def familyGarrison_replay(session, reader):
    kind = reader.u8()
    store, _ = garrison(session)
    own = own_guild_id(store)
    role = role_state(session)
    w = Writer().u8(kind).u16(1)
    w.u32(0).u32(0).string(role["name"]).string("吕布").string(store["guild"]["name"]).string("虎牢")
    w.u32(own).u32(own + 1).u64(7001).u32(0).u8(1)
    session.reply(16109, w)


@on(16110, "familyGarrison_trophy_list")
def familyGarrison_trophy_list(session, reader):
    store, _ = garrison(session)
    w = Writer().u16(2)
    for kind, amount in ((0, 120), (1, 80)):
        w.u32(1).string(store["guild"]["name"]).string("刘备").u32(2).string("虎牢").string("吕布")
        w.u32(amount).u32(0).u8(kind).u32(0)
    session.reply(16111, w)


def force_info(session):
    _, g = garrison(session)
    f = g["force"]
    w = Writer().u8(0).u32(f["level"]).u32(f["force"]).u32(f["left"]).u32(2).u32(1).u32(f["level"] * 100000)
    w.u32(f["level"] * 100).u16(0).u16(0).u16(3).u16(len(g["log"]))
    for name, value in g["log"]:
        w.string(name).u32(value)
    return w


@on(13268, "family_force_info")
def family_force_info(session, reader):
    session.reply(13269, force_info(session))


@on(13270, "family_force_add")
def family_force_add(session, reader):
    _, g = garrison(session)
    f = g["force"]
    if f["left"] == 0:
        session.reply(13271, Writer().u8(2))
        return
    f["force"] = min(f["force"] + 100, f["level"] * MAX_FORCE)
    f["left"] -= 1
    g["log"] = ([(role_state(session)["name"], 100)] + g["log"])[:10]
    session.save_player()
    w = Writer().u8(0).u32(f["force"]).u32(f["left"]).u16(0).u16(1)
    w.u32(500).u32(0).u32(0).u32(5).u32(0).u16(0).u16(0)  # coins and gold
    session.reply(13271, w)


@on(13272, "family_force_uple")
def family_force_uple(session, reader):
    _, g = garrison(session)
    f = g["force"]
    if f["force"] < f["level"] * MAX_FORCE:
        session.reply(13273, Writer().u8(2))
        return
    f["level"] += 1
    f["force"] = 0
    session.save_player()
    session.reply(13273, Writer().u8(0).u32(f["level"]))
