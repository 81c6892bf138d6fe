"""Mail and fight reports: a mail box per player (a welcome notice, a reward mail, a personal mail)
and two report tabs (an arena report that can be fought back, a robbery report), kept in the
player's state, with the replay of a report from the line-up.

11401 cs_mail_info: u8 tab, u64 newest id held.  -> 11402: u8 1, u8 tab, u8 clear 1, the tab's mail
    list, u16 5, five u8 unread counts (a mail counts unread until the tab is fetched).
    Mail list: u16 n, n {u64 id, u8 type, u32 role id, string name, string content, u32 time,
    u16 template id, u16 0 parameters, u16 reward flag; non-zero: u16 n {u16 item id, u32 number},
    u16 n {u16 general id, u32 number}}.
11430 cs_mail_more: u8 tab, u64 oldest id.  -> 11431: u8 1, u8 tab, the mails older than the id,
    u16 5 and the counts.
11406 cs_mail_draw_reward: u64 id.  -> 11407: u8 1 (the mail goes), 2 for a mail without reward.
11408 cs_mail_delete: u64 id, u8 tab.  -> 11409: u8 1, or 0 for an id not held.
11440 cs_mail_agree_friend: u64 id.  -> 11441: u8 1 (the mail goes).
11442 cs_mail_delete_all: u8 batch type, u16 n, n u64 ids.  -> 11443: u8 1, u8 batch type.
11410 cs_mail_new: u32 role id, string name, string content.  -> 11411: u8 1, 2 for an empty name.
11420 cs_mail_unread_num: no fields.  -> 11421: u16 5, five u8 counts.
11501 cs_hist_get_list: u8 tab, u64 newest id.  -> 11502: u8 tab, u8 1, the report list, u16 unread.
    Report list: u16 n, n {u64 id, u8 flags, string name, u32 role id, u32 time, u16 value}.
11510 cs_hist_more: u64 oldest id, u8 tab.  -> 11511: u8 tab, the reports older, u16 unread.
11520 cs_hist_replay: u64 id, u8 tab.  -> 11521: u8 1, u16 1, a fight record; 0 for an id not held.

POST /dev/mail/report?tab=4|5 adds a report to every player online and pushes 11531 (u8 tab, u16
unread).
"""
import time

from . import arena
from ..log import log
from ..registry import on, route
from ..wire import Writer

TABS = (1, 2, 3, 4, 5)


def _holder(session):
    return session.player if session.player is not None else session.values


def state(session):
    holder = _holder(session)
    if "mail" not in holder:
        now = int(time.time())
        holder["mail"] = {
            "next": 100,
            "unread": {"1": 2, "2": 1, "3": 0, "4": 1, "5": 1},
            "tabs": {
                "1": [{"id": 2, "type": 2, "role": 0, "name": "", "content": "", "time": now - 7200, "template": 1,
                       "items": [[30001, 2]], "generals": []},
                      {"id": 1, "type": 1, "role": 0, "name": "", "content": "", "time": now - 90000, "template": 1,
                       "items": [], "generals": []}],
                "2": [{"id": 3, "type": 5, "role": 500003, "name": "张飞", "content": "来战！", "time": now - 600,
                       "template": 0, "items": [], "generals": []}],
                "3": [],
                "4": [{"id": 11, "flags": 0xD0, "name": "吕布", "role": 500001, "time": now - 3600, "value": 12}],
                "5": [{"id": 12, "flags": 0x20, "name": "关羽", "role": 500002, "time": now - 1800, "value": 30001}],
            },
        }
    return holder["mail"]


def _save(session):
    if session.player is not None:
        session.save_player()


def _counts(w, st):
    w.u16(5)
    for tab in TABS[:5]:
        w.u8(min(255, st["unread"][str(tab)]))
    return w


def _mails(w, mails):
    w.u16(len(mails))
    for m in mails:
        w.u64(m["id"]).u8(m["type"]).u32(m["role"]).string(m["name"]).string(m["content"]).u32(m["time"])
        w.u16(m["template"]).u16(0)
        if m["items"] or m["generals"]:
            w.u16(1).u16(len(m["items"]))
            for i, n in m["items"]:
                w.u16(i).u32(n)
            w.u16(len(m["generals"]))
            for g, n in m["generals"]:
                w.u16(g).u32(n)
        else:
            w.u16(0)
    return w


def _reports(w, reports):
    w.u16(len(reports))
    for r in reports:
        w.u64(r["id"]).u8(r["flags"]).string(r["name"]).u32(r["role"]).u32(r["time"]).u16(r["value"])
    return w


def _drop(st, mail_id):
    for tab in st["tabs"].values():
        tab[:] = [m for m in tab if m["id"] != mail_id]


def _find(st, mail_id):
    for tab, mails in st["tabs"].items():
        for m in mails:
            if m["id"] == mail_id:
                return tab, m
    return None, None


@on(11401, "cs_mail_info")
def mail_info(session, reader):
    tab = reader.u8()
    reader.u64()
    st = state(session)
    if tab not in (1, 2, 3):
        session.reply(11402, Writer().u8(0))
        return
    st["unread"][str(tab)] = 0
    _save(session)
    w = Writer().u8(1).u8(tab).u8(1)
    _mails(w, st["tabs"][str(tab)])
    session.reply(11402, _counts(w, st))


@on(11430, "cs_mail_more")
def mail_more(session, reader):
    tab = reader.u8()
    oldest = reader.u64()
    st = state(session)
    if tab not in (1, 2, 3):
        session.reply(11431, Writer().u8(0))
        return
    w = Writer().u8(1).u8(tab)
    _mails(w, [m for m in st["tabs"][str(tab)] if m["id"] < oldest])
    session.reply(11431, _counts(w, st))


@on(11406, "cs_mail_draw_reward")
def mail_draw_reward(session, reader):
    mail_id = reader.u64()
    st = state(session)
    _, m = _find(st, mail_id)
    if not m or m.get("type") != 2:
        session.reply(11407, Writer().u8(2))
        return
    _drop(st, mail_id)
    _save(session)
    log("mail: drew the reward of mail %d", mail_id)
    session.reply(11407, Writer().u8(1))


@on(11408, "cs_mail_delete")
def mail_delete(session, reader):
    mail_id = reader.u64()
    reader.u8()
    st = state(session)
    tab, _ = _find(st, mail_id)
    _drop(st, mail_id)
    _save(session)
    session.reply(11409, Writer().u8(1 if tab else 0))


@on(11440, "cs_mail_agree_friend")
def mail_agree_friend(session, reader):
    mail_id = reader.u64()
    st = state(session)
    _drop(st, mail_id)
    _save(session)
    session.reply(11441, Writer().u8(1))


@on(11442, "cs_mail_delete_all")
def mail_delete_all(session, reader):
    batch = reader.u8()
    st = state(session)
    for _ in range(reader.u16()):
        _drop(st, reader.u64())
    _save(session)
    session.reply(11443, Writer().u8(1).u8(batch))


@on(11410, "cs_mail_new")
def mail_new(session, reader):
    reader.u32()
    name = reader.string()
    content = reader.string()
    log("mail: a mail of %d bytes to %s", len(content.encode("utf-8")), name)
    session.reply(11411, Writer().u8(1 if name else 2))


@on(11420, "cs_mail_unread_num")
def mail_unread_num(session, reader):
    session.reply(11421, _counts(Writer(), state(session)))


@on(11501, "cs_hist_get_list")
def hist_get_list(session, reader):
    tab = reader.u8()
    reader.u64()
    st = state(session)
    if tab not in (4, 5):
        session.reply(11502, Writer().u8(tab).u8(0).u16(0).u16(0))
        return
    st["unread"][str(tab)] = 0
    _save(session)
    w = Writer().u8(tab).u8(1)
    _reports(w, st["tabs"][str(tab)])
    session.reply(11502, w.u16(0))


@on(11510, "cs_hist_more")
def hist_more(session, reader):
    oldest = reader.u64()
    tab = reader.u8()
    st = state(session)
    older = [r for r in st["tabs"].get(str(tab), []) if r["id"] < oldest] if tab in (4, 5) else []
    w = Writer().u8(tab)
    _reports(w, older)
    session.reply(11511, w.u16(st["unread"].get(str(tab), 0)))


@on(11520, "cs_hist_replay")
def hist_replay(session, reader):
    report_id = reader.u64()
    tab = reader.u8()
    _, r = _find(state(session), report_id)
    if not r or tab not in (4, 5):
        session.reply(11521, Writer().u8(0))
        return
    log("mail: replay of report %d", report_id)
    session.reply(11521, Writer().u8(1).u16(1).raw(arena.fight_body(session, won=bool(r["flags"] & 0x80))))


def _text(status, body):
    return status, {"Content-Type": "text/plain"}, body


@route("POST", "/dev/mail/report")
def add_report(request):
    tab = request.query.get("tab", "4")
    if tab not in ("4", "5"):
        return _text(400, "tab is 4 or 5")
    for s in list(request.server.game.sessions):
        st = state(s)
        report_id = st["next"]
        st["next"] += 1
        st["tabs"][tab].insert(0, {"id": report_id, "flags": 0x90 if tab == "4" else 0x20, "name": "马超",
                                    "role": 500004, "time": int(time.time()), "value": 5 if tab == "4" else 30001})
        st["unread"][tab] += 1
        _save(s)
        s.push(11531, Writer().u8(int(tab)).u16(st["unread"][tab]))
    return _text(200, "pushed 11531")
