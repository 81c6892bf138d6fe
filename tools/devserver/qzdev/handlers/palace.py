"""The palace treasure (module 203): difficulty 1 to 10, six generals at full HP, ten chapters of
five dungeons each (a won fight clears the next one; the fifth clears the chapter, pushes 20310
and 20316 after the tenth), three win boxes, proficiencies bought with points. The state lives in
the player's state (or the connection's, before a login).

General: u64 uid, u16 type, u8 level, u16 rank, u64 HP, u8 position, u64 max HP.
20301 -> 20302 u8 1, u8 entered, u16 current, u16 1, u16 10, u16 6 generals.
20304 u16 chapter -> 20305 u8 1, u16 chapter, u16 cleared dungeon id, u8 3, u16 buff id, u8 0.
20306 u16 level -> 20307 u8 1 u16 level (u8 2 outside 1 to 10, u8 3 when already entered).
20308 u16 chapter u16 dungeon -> 20309 u8 1, u8 cleared chapters, u8 10, u16 1 fight record.
20311 -> 20312 u8 1, u16 level, u8 box states, u32 points.  20313 u8 box -> 20314 u8 1, u32 points,
    u16 1 reward block (u8 2 when the box is not ready).
20317 -> 20318 u8 1, u32 points, u16 n (u32 id, u16 level): proficiencies 1 to 7 (level 0 until
    bought) and any other bought.  20319 u32 id -> 20320 u8 1, u32 id, u16 level, u32 points (u8 2
    when the points are short).
20324 -> 20325 u8 1, u16 n (u16 chapter, u8 1) for every cleared chapter.
POST /dev/palace/clear clears every chapter of every client's attempt, readies the boxes not yet
claimed and pushes 20310 (the last chapter, none left) and 20316 u8 1.
"""
from . import arena
from ..registry import on, route
from ..wire import Writer

TYPES = (1001, 1002, 1003, 1004, 1005, 1006)
HP = 2000
COST = 20
BOX_CHAPTERS = (3, 6, 10)
TALENTS = range(1, 8)  # the proficiencies of the shipped table, owned from level 0


def state(session):
    holder = arena._holder(session)
    if "palace" not in holder:
        holder["palace"] = {"entered": 0, "level": 10, "cleared": {}, "boxes": [1, 1, 1], "points": 100,
                            "skills": {}}
    return holder["palace"]


def _save(session):
    if session.player is not None:
        session.save_player()


def _gers(w):
    w.u16(len(TYPES))
    for i, t in enumerate(TYPES):
        w.u64(7000 + i).u16(t).u8(20).u16(1).u64(HP).u8(i + 1).u64(HP)
    return w


def _chapters_done(st):
    return sorted(int(c) for c, d in st["cleared"].items() if d % 100 >= 5)


@on(20301, "cs_palace_treasure_baseInfo")
def base_info(session, reader):
    st = state(session)
    session.reply(20302, _gers(Writer().u8(1).u8(st["entered"]).u16(st["level"]).u16(1).u16(10)))


@on(20306, "cs_hgbz_choose_level")
def choose_level(session, reader):
    st = state(session)
    level = reader.u16()
    if not 1 <= level <= 10:
        session.reply(20307, Writer().u8(2))
        return
    if st["entered"]:
        session.reply(20307, Writer().u8(3))
        return
    st.update(entered=1, level=level, cleared={})
    _save(session)
    session.reply(20307, Writer().u8(1).u16(level))


@on(20304, "cs_hgbz_chapter_info")
def chapter_info(session, reader):
    st = state(session)
    chapter = reader.u16()
    done = st["cleared"].get(str(chapter), chapter * 100)
    session.reply(20305, Writer().u8(1).u16(chapter).u16(done).u8(3).u16(chapter).u8(0))


@on(20308, "cs_hgbz_battle")
def battle(session, reader):
    st = state(session)
    chapter, dungeon = reader.u16(), reader.u16()
    if not st["entered"]:
        session.reply(20309, Writer().u8(3).u8(0).u8(10))
        return
    done = st["cleared"].get(str(chapter), chapter * 100)
    if dungeon == done + 1:
        st["cleared"][str(chapter)] = dungeon
    _save(session)
    cleared = _chapters_done(st)
    session.reply(20309, Writer().u8(1).u8(len(cleared)).u8(10).u16(1).raw(arena.fight_body(session)))
    if dungeon % 100 == 5 and dungeon == done + 1:
        for k, need in enumerate(BOX_CHAPTERS):
            if len(cleared) >= need and st["boxes"][k] == 1:
                st["boxes"][k] = 2
        session.push(20310, Writer().u16(chapter).u8(10 - len(cleared)))
        if len(cleared) >= 10:
            session.push(20316, Writer().u8(1))


@on(20324, "cs_hgbz_chapter_challenge_info")
def challenge_info(session, reader):
    cleared = _chapters_done(state(session))
    w = Writer().u8(1).u16(len(cleared))
    for c in cleared:
        w.u16(c).u8(1)
    session.reply(20325, w)


@on(20311, "cs_hgbz_win_reward_info")
def win_reward_info(session, reader):
    st = state(session)
    w = Writer().u8(1).u16(st["level"])
    for b in st["boxes"]:
        w.u8(b)
    session.reply(20312, w.u32(st["points"]))


@on(20313, "cs_hgbz_win_reward")
def win_reward(session, reader):
    st = state(session)
    box = reader.u8()
    if not 1 <= box <= 3 or st["boxes"][box - 1] != 2:
        session.reply(20314, Writer().u8(2))
        return
    st["boxes"][box - 1] = 3
    st["points"] += 10
    _save(session)
    w = Writer().u8(1).u32(st["points"]).u16(1)
    w.u32(1000 * box).u32(0).u32(0).u32(0).u32(0).u16(1).u16(1001).u8(0).u8(0).u16(box).u16(0)
    session.reply(20314, w)


@on(20317, "cs_hgbz_proficient_info")
def proficient_info(session, reader):
    st = state(session)
    ids = sorted(set(TALENTS) | {int(sid) for sid in st["skills"]})
    w = Writer().u8(1).u32(st["points"]).u16(len(ids))
    for sid in ids:
        w.u32(sid).u16(st["skills"].get(str(sid), 0))
    session.reply(20318, w)


@on(20319, "cs_hgbz_reinforce")
def reinforce(session, reader):
    st = state(session)
    sid = reader.u32()
    if st["points"] < COST:
        session.reply(20320, Writer().u8(2))
        return
    st["points"] -= COST
    level = st["skills"].get(str(sid), 0) + 1
    st["skills"][str(sid)] = level
    _save(session)
    session.reply(20320, Writer().u8(1).u32(sid).u16(level).u32(st["points"]))


@route("POST", "/dev/palace/clear")
def clear_all(request):
    """Clears the attempt of every client at once, with the pushes the last fight would bring."""
    sessions = list(request.server.game.sessions)
    for s in sessions:
        st = state(s)
        for chapter in range(1, 11):
            st["cleared"][str(chapter)] = chapter * 100 + 5
        st["boxes"] = [2 if b == 1 else b for b in st["boxes"]]
        _save(s)
        s.push(20310, Writer().u16(10).u8(0))
        s.push(20316, Writer().u8(1))
    return 200, {"Content-Type": "text/plain"}, "cleared for %d clients" % len(sessions)
