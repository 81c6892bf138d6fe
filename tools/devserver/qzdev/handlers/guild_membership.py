"""The guild's membership requests: founding, applying and its approval, members and offices,
energy gifts, the notice, search and the cross-server guild ranking, on the store of guild.py.

13207 request: str name, u8 kind.       -> 13208: u8 0, the own-guild block, u32 protection time
                                           (0); the player owns a new level-1 guild of one member
                                           and the role's clan becomes its id (10102 carries it).
                                           u8 5 when already in a guild.
13209 request: u32 guild id.            -> 13210: u8 0, u8 0, u32 0, u32 guild id (the guild is
                                           marked applied); POST /dev/guild/approve then pushes
                                           13214 (u8 0, u8 0, the own-guild block) and joins it.
13211 request: u32 guild id.            -> 13212: u8 0, u8 0, u32 guild id.
13213 request: u32 role id.             -> 13214: u8 0, u8 0, own-guild block (the applicant joins).
13215 request: u32 role id (0: all).    -> 13216: u8 0, u8 0 (the requests are dropped).
13219 request: u32 role id.             -> 13220: u8 0, u8 0, own-guild block without that member.
13221 request: no fields.               -> 13222: u32 silver price, u32 gold price.
13223 request: no fields.               -> 13224: u8 0, u8 0, own-guild block; the player is out.
13225 request: str notice.              -> 13226: u8 0, u8 0, str notice.
13239 request: str name.                -> 13240: u8 1, u16 n, n guild summaries whose name holds
                                           the text (u8 2 for none).
13241 request: u32 role id, u16 office. -> 13242: u8 1 (the office is stored, 1 hands over).
13244 request: u32 role id.             -> 13245: u8 1 (the id joins the sent list), 2 when sent.
13246 request: str name.                -> 13247: u8 1 (the giver leaves the list), 2 when none.
13264 request: no fields.               -> 13265: u8 2.
13525 request: no fields.               -> 13526: u16 n rankers (u32 id, u16 server, u16 level,
                                           u32 rank, str name, str leader, u64 power, u32 score).
"""
import time

from ..log import log
from ..registry import on, route
from ..wire import Writer
from .guild import _sessions, _text, guild_state, listed_guilds, own_guild_block, player_member, summary_block
from .role import role_state

SILVER_PRICE = 5000
GOLD_PRICE = 200
FOUNDED_ID = 401
RANKERS = [(302, 1, 3, 1, "虎牢", "吕布", 400000, 3000), (303, 2, 2, 2, "江东", "孙权", 250000, 2000)]


def _result(session, number, *values):
    w = Writer()
    for v in values:
        w.u8(v)
    session.reply(number, w)


def _own(session, number, store, head=(0, 0)):
    w = Writer()
    for v in head:
        w.u8(v)
    session.reply(number, own_guild_block(w, store))


def _join(session, store, guild, office, others=()):
    """The player belongs to the guild from now on, with that wire office, among others."""
    me = player_member(session)
    me["office"] = office
    store["guild"] = guild
    store["members"] = [me] + list(others)
    store["joined"] = True
    role_state(session)["clan"] = guild["id"]
    session.save_player()


@on(13207, "family_create")
def family_create(session, reader):
    name = reader.string()
    reader.u8()
    store = guild_state(session)
    if store["joined"]:
        _result(session, 13208, 5)
        return
    role = role_state(session)
    guild = {"id": FOUNDED_ID, "name": name, "level": 1, "creator_id": role["uid"], "creator": role["name"],
             "owner_id": role["uid"], "owner": role["name"], "contribution": 0, "notice": "", "rank": 3,
             "created": int(time.time()), "war_score": 0, "world_rank": 0, "wallet": 0}
    store["founded"] = {"id": FOUNDED_ID, "name": name, "owner": role["name"], "members": 1, "level": 1, "rank": 3,
                        "notice": "", "owner_id": role["uid"], "world_rank": 0, "power": 1000}
    _join(session, store, guild, 1)
    log("guild: %s founded", name)
    w = own_guild_block(Writer().u8(0), store)
    session.reply(13208, w.u32(0))


@on(13209, "family_request_join")
def family_request_join(session, reader):
    guild_id = reader.u32()
    store = guild_state(session)
    store["applied"] = guild_id
    session.save_player()
    session.reply(13210, Writer().u8(0).u8(0).u32(0).u32(guild_id))


@route("POST", "/dev/guild/approve")
def approve(request):
    for s in _sessions(request):
        store = guild_state(s)
        target = next((g for g in store["others"] if g["id"] == store.get("applied")), None)
        if not target or store["joined"]:
            continue
        guild = {"id": target["id"], "name": target["name"], "level": target["level"], "creator_id": target["owner_id"],
                 "creator": target["owner"], "owner_id": target["owner_id"], "owner": target["owner"],
                 "contribution": 0, "notice": target["notice"], "rank": target["rank"], "created": 1700000000,
                 "war_score": 0, "world_rank": target["world_rank"], "wallet": 0}
        owner = {"id": target["owner_id"], "name": target["owner"], "contribution": 0, "title": 0, "sex": 1,
                 "online": 0, "level": 50, "power": target["power"], "office": 1, "joined": 1700000000, "weekly": 0}
        _join(s, store, guild, 0, [owner])
        _own(s, 13214, store)
    return _text(200, "pushed 13214")


@on(13211, "family_cancel_join")
def family_cancel_join(session, reader):
    guild_id = reader.u32()
    guild_state(session).pop("applied", None)
    session.save_player()
    session.reply(13212, Writer().u8(0).u8(0).u32(guild_id))


@on(13213, "family_agree_join")
def family_agree_join(session, reader):
    role_id = reader.u32()
    store = guild_state(session)
    request = next((r for r in store["requests"] if r[0] == role_id), None)
    if request is None:
        _result(session, 13214, 3, 0)
        return
    store["requests"].remove(request)
    store["members"].append({"id": request[0], "name": request[1], "contribution": 0, "title": 0, "sex": 1,
                             "online": 1, "level": request[2], "power": request[3], "office": 0,
                             "joined": int(time.time()), "weekly": 0})
    session.save_player()
    _own(session, 13214, store)


@on(13215, "family_refuse_join")
def family_refuse_join(session, reader):
    role_id = reader.u32()
    store = guild_state(session)
    store["requests"] = [r for r in store["requests"] if role_id not in (0, r[0])]
    session.save_player()
    _result(session, 13216, 0, 0)


@on(13219, "family_kick")
def family_kick(session, reader):
    role_id = reader.u32()
    store = guild_state(session)
    store["members"] = [m for m in store["members"] if m["id"] != role_id]
    session.save_player()
    _own(session, 13220, store)


@on(13221, "family_create_consume")
def family_create_consume(session, reader):
    session.reply(13222, Writer().u32(SILVER_PRICE).u32(GOLD_PRICE))


@on(13223, "family_leave")
def family_leave(session, reader):
    store = guild_state(session)
    me = role_state(session)["uid"]
    store["members"] = [m for m in store["members"] if m["id"] != me]
    store["joined"] = False
    store.pop("founded", None)
    role_state(session)["clan"] = 0
    session.save_player()
    w = Writer().u8(0).u8(0)
    session.reply(13224, own_guild_block(w, store))


@on(13225, "family_change_notice")
def family_change_notice(session, reader):
    notice = reader.string()
    store = guild_state(session)
    store["guild"]["notice"] = notice
    session.save_player()
    session.reply(13226, Writer().u8(0).u8(0).string(notice))


@on(13239, "family_search_by_family_name")
def family_search(session, reader):
    text = reader.string()
    found = [g for g in listed_guilds(guild_state(session)) if text and text in g["name"]]
    if not found:
        _result(session, 13240, 2)
        return
    w = Writer().u8(1).u16(len(found))
    for g in found:
        summary_block(w, g)
    session.reply(13240, w)


@on(13241, "family_change_member_power")
def family_change_member_power(session, reader):
    role_id = reader.u32()
    office = reader.u16()
    store = guild_state(session)
    for m in store["members"]:
        if m["id"] == role_id:
            m["office"] = office
    session.save_player()
    _result(session, 13242, 1)


@on(13244, "family_send_role_energy")
def family_send_role_energy(session, reader):
    role_id = reader.u32()
    store = guild_state(session)
    if role_id in store["sent_energy"]:
        _result(session, 13245, 2)
        return
    store["sent_energy"].append(role_id)
    session.save_player()
    _result(session, 13245, 1)


@on(13246, "family_get_role_energy")
def family_get_role_energy(session, reader):
    name = reader.string()
    store = guild_state(session)
    if name not in store["givers"]:
        _result(session, 13247, 2)
        return
    store["givers"].remove(name)
    session.save_player()
    _result(session, 13247, 1)


@on(13264, "family_owner_impeach")
def family_owner_impeach(session, reader):
    _result(session, 13265, 2)


@on(13525, "familyfight_rankerlist")
def familyfight_rankerlist(session, reader):
    w = Writer().u16(len(RANKERS))
    for guild_id, server, level, rank, name, leader, power, score in RANKERS:
        w.u32(guild_id).u16(server).u16(level).u32(rank).string(name).string(leader).u64(power).u32(score)
    session.reply(13526, w)
