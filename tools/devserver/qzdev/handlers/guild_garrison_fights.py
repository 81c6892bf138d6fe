"""The garrison's members, boss, chapter, robbing and replays (state in guild_garrison.py's
"garrison" store). Station 2 is the player's (type 2, which robs type 3: stations 1 and 3); the boss is
boss 1 of general 1001; the chapter is chapter 1 with dungeons 101 to 106 (the last one to fight). Fights are the sample
normal fight (won).

16112 request: no fields. -> 16113: u32 0, str guild, u32 resources, u16 1 member (u32 uid, str
                             name, u64 power, u32 title, u32 extra, u8 male, u32 got, u32 left),
                             then the player's u32 got, made, defences, successful defences.
16115 request: u32 head.  -> 16116: u32 0, u32 head (the own station's picture from then on).
16117 request: u32 dungeon -> 16118: u32 0, the chapter list (the dungeon passed), u16 0, the
                             fight, u16 1 reward block (u32 coin, u32 exp, u16 0, u32 gold, u16 0);
                             u32 1 for another dungeon than the current one.
16119 request: no fields. -> 16120: u32 0, u32 attacks left, u16 1 boss (u32 id, u32 general, u32
                             extra, u32 end, u64 max hp, u64 hp), u32 attack limit 2.
16121 request: no fields. -> 16122: u32 0, u16 0, the fight (hp down 10000, one attack fewer);
                             u32 1 without attacks or hit points.
16123 request: u32 rank.   -> 16124: u32 0, u16 0, the fight, u16 0 reward blocks, u32 robbed
                             100, u32 0, u32 0, str "吕布", str the station's guild; u32 1 without
                             attacks or for the own rank.
16125 request: no fields. -> 16126: u32 0, u16 1 reward block (coins 1000); u32 1 when taken.
16127 request: no fields. -> 16128: u32 0, u16 1 chapter (u32 1, u32 current, u16 6 (u16 id, u8
                             passed), u32 0, u8 taken, u8 0).
16129 request: u64 id.     -> 16130: u8 1, the fight.
16132 request: u32 boss.   -> 16133: u16 2 rows (u32 uid, str name, u8 is-plus, u64 damage, u8
                             attack times), the player's with the damage done.

Control route (every connected client):
  POST /dev/garrison/boss?alive=A&hp=H   pushes 16131 (u32 1, u8 alive, u64 hit points) and
                                         applies it.
"""
import time

from ..registry import on, route
from ..wire import Writer
from .campaign import _fight_body
from .guild import _number, _sessions, _text
from .guild_garrison import garrison
from .role import role_state

BOSS_ID = 1
BOSS_GENERAL = 1001
BOSS_ATTACKS = 2
BOSS_HIT = 10000
CHAPTER_ID = 1
DUNGEONS = [101, 102, 103, 104, 105, 106]
ROBBED = 100
OWN_RANK = 2
ROBBABLE = {1: "虎牢", 3: "江东"}


def _chapter_list(g):
    c = g["chapter"]
    current = next((d for d, passed in zip(DUNGEONS, c["passed"]) if not passed), 0)
    w = Writer().u16(1).u32(CHAPTER_ID).u32(current).u16(len(DUNGEONS))
    for d, passed in zip(DUNGEONS, c["passed"]):
        w.u16(d).u8(passed)
    return w.u32(0).u8(c["taken"]).u8(0), current


def _reward_block(coin, exp=0, gold=0):
    return Writer().u16(1).u32(coin).u32(exp).u16(0).u32(gold).u16(0)


@on(16112, "familyGarrison_member")
def familyGarrison_member(session, reader):
    store, g = garrison(session)
    role = role_state(session)
    m = g["member"]
    w = Writer().u32(0).string(store["guild"]["name"]).u32(g["resources"][OWN_RANK - 1]).u16(1)
    w.u32(role["uid"]).string(role["name"]).u64(12000).u32(0).u32(0).u8(1).u32(m["got"]).u32(m["left"])
    w.u32(m["got"]).u32(m["made"]).u32(0).u32(0)
    session.reply(16113, w)


@on(16115, "familyGarrison_change_head")
def familyGarrison_change_head(session, reader):
    head = reader.u32()
    _, g = garrison(session)
    g["head"] = head
    session.save_player()
    session.reply(16116, Writer().u32(0).u32(head))


@on(16127, "familyGarrison_chapter_info")
def familyGarrison_chapter_info(session, reader):
    _, g = garrison(session)
    chapters, _ = _chapter_list(g)
    session.reply(16128, Writer().u32(0).raw(chapters.bytes()))


@on(16117, "familyGarrison_atk_chapter")
def familyGarrison_atk_chapter(session, reader):
    dungeon = reader.u32()
    _, g = garrison(session)
    _, current = _chapter_list(g)
    if dungeon != current or current == 0:
        session.reply(16118, Writer().u32(1))
        return
    g["chapter"]["passed"][DUNGEONS.index(dungeon)] = 1
    session.save_player()
    chapters, _ = _chapter_list(g)
    w = Writer().u32(0).raw(chapters.bytes()).u16(0).raw(_fight_body()).raw(_reward_block(500, 50).bytes())
    session.reply(16118, w)


@on(16125, "familyGarrison_chapter_reward")
def familyGarrison_chapter_reward(session, reader):
    _, g = garrison(session)
    if g["chapter"]["taken"]:
        session.reply(16126, Writer().u32(1))
        return
    g["chapter"]["taken"] = 1
    session.save_player()
    session.reply(16126, Writer().u32(0).raw(_reward_block(1000).bytes()))


def _boss_info(g):
    b = g["boss"]
    w = Writer().u32(0).u32(b["left"]).u16(1)
    w.u32(BOSS_ID).u32(BOSS_GENERAL).u32(0).u32(int(time.time()) + 3600).u64(b["max"]).u64(b["hp"])
    return w.u32(BOSS_ATTACKS)


@on(16119, "familyGarrison_boss_info")
def familyGarrison_boss_info(session, reader):
    _, g = garrison(session)
    session.reply(16120, _boss_info(g))


@on(16121, "familyGarrison_atk_boss")
def familyGarrison_atk_boss(session, reader):
    _, g = garrison(session)
    b = g["boss"]
    if b["left"] == 0 or b["hp"] == 0:
        session.reply(16122, Writer().u32(1))
        return
    hit = min(BOSS_HIT, b["hp"])
    b["hp"] -= hit
    b["damage"] += hit
    b["left"] -= 1
    session.save_player()
    session.reply(16122, Writer().u32(0).u16(0).raw(_fight_body()))


@on(16132, "familyGarrison_bosRecount")
def familyGarrison_bosRecount(session, reader):
    reader.u32()
    _, g = garrison(session)
    role = role_state(session)
    b = g["boss"]
    w = Writer().u16(2)
    w.u32(role["uid"]).string(role["name"]).u8(1).u64(b["damage"]).u8(BOSS_ATTACKS - b["left"])
    w.u32(40001).string("关羽").u8(1).u64(5000).u8(1)
    session.reply(16133, w)


@on(16123, "familyGarrison_rob")
def familyGarrison_rob(session, reader):
    rank = reader.u32()
    _, g = garrison(session)
    m = g["member"]
    if m["left"] == 0 or rank not in ROBBABLE:
        session.reply(16124, Writer().u32(1))
        return
    m["left"] -= 1
    m["made"] += 1
    m["got"] += ROBBED
    res = g["resources"]
    res[rank - 1] = max(0, res[rank - 1] - ROBBED)
    res[OWN_RANK - 1] += ROBBED
    session.save_player()
    w = Writer().u32(0).u16(0).raw(_fight_body()).u16(0).u32(ROBBED).u32(0).u32(0)
    w.string("吕布").string(ROBBABLE[rank])
    session.reply(16124, w)


@on(16129, "familyGarrison_get_replay")
def familyGarrison_get_replay(session, reader):
    reader.u64()
    session.reply(16130, Writer().u8(1).raw(_fight_body()))


@route("POST", "/dev/garrison/boss")
def boss_update(request):
    alive, hp = _number(request.query, "alive", 255, 1), _number(request.query, "hp", 2 ** 64 - 1, 40000)
    if alive is None or hp is None:
        return _text(400, "alive (u8) and hp (u64) are numbers")
    for s in _sessions(request):
        _, g = garrison(s)
        g["boss"]["hp"] = hp if alive else 0
        s.save_player()
        s.push(16131, Writer().u32(BOSS_ID).u8(alive).u64(g["boss"]["hp"]))
    return _text(200, "pushed 16131")
