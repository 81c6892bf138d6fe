"""The terrace: one state per peri of resources/xml/treeace/peri.xml (level, battle state), the
favour plays and energy, kept in the player's state (or the connection's, before a login). The
first peri starts unlocked at level 1; the client checks the costs, the server takes none.

16001 info: no fields.         -> 16002: u8 0, u32 plays, u16 n, n states (u32 id, u32 level,
                                  u32 skill id, u32 battle state).
16004 unlock: u32 peri id.     -> 16005: u32 result (0; 1 already unlocked, 2 unknown peri); for 0
                                  u16 1 and the peri's state.
16006 level up: u32 peri id.   -> 16007: u32 result (0; 1 locked, 2 unknown, 4 at the cap); for 0
                                  u16 1 and the state.
16008 favour: u32 peri id.     -> 16009: u32 result (0; 1 locked, 2 unknown, 4 no plays left); for
                                  0 u32 plays, u32 energy, u16 1 and a reward block (u32 coins,
                                  role exp, general exp, gold, reputation; u16 items {u16 id, u8, u8,
                                  u16 number}; u16 generals {u16, u16, u16 id}).
16010 battle: u32 peri id.     -> 16011: u32 result (0; 1 locked, 2 unknown, 4 already in battle);
                                  for 0 u16 n the peris leaving battle, u16 1 the one entering.
"""
import os
import xml.etree.ElementTree as ET

from ..log import log
from ..registry import on
from ..wire import Writer
from . import campaign

PLAYS = 3
FAVOUR_ENERGY = 5
FAVOUR_COINS = 200
_table = None


def peri_table():
    """[(peri id, cap level)] in table order."""
    global _table
    if _table is None:
        try:
            root = ET.parse(os.path.join(campaign.RESOURCES, "xml", "treeace", "peri.xml")).getroot()
            _table = [(int(p.get("periid", 0)), max([int(c.get("lv", 0)) for c in p.iter("cost")] or [0]))
                      for p in root.iter("peri")]
        except (OSError, ET.ParseError) as e:
            log("terrace: cannot read peri.xml (%s)", e)
            _table = []
    return _table


def _holder(session):
    return session.player if session.player is not None else session.values


def state(session):
    def fresh():
        peris = {str(pid): {"lv": 1 if i == 0 else 0, "battle": 0} for i, (pid, _) in enumerate(peri_table())}
        return {"plays": PLAYS, "energy": 0, "peris": peris}
    return _holder(session).setdefault("terrace", fresh())


def _save(session):
    if session.player is not None:
        session.save_player()


def _state_row(w, pid, peri):
    return w.u32(pid).u32(peri["lv"]).u32(0).u32(peri["battle"])


def _peri(session, reader):
    pid = reader.u32()
    return pid, state(session)["peris"].get(str(pid))


@on(16001, "cs_terrace_info")
def terrace_info(session, reader):
    st = state(session)
    w = Writer().u8(0).u32(st["plays"]).u16(len(st["peris"]))
    for pid, _ in peri_table():
        _state_row(w, pid, st["peris"][str(pid)])
    session.reply(16002, w)


@on(16004, "cs_terrace_unlock")
def terrace_unlock(session, reader):
    pid, peri = _peri(session, reader)
    if peri is None or peri["lv"] > 0:
        session.reply(16005, Writer().u32(2 if peri is None else 1))
        return
    peri["lv"] = 1
    _save(session)
    session.reply(16005, _state_row(Writer().u32(0).u16(1), pid, peri))


@on(16006, "cs_terrace_uplevel")
def terrace_uplevel(session, reader):
    pid, peri = _peri(session, reader)
    cap = dict(peri_table()).get(pid, 0)
    result = 2 if peri is None else 1 if peri["lv"] == 0 else 4 if peri["lv"] >= cap else 0
    if result:
        session.reply(16007, Writer().u32(result))
        return
    peri["lv"] += 1
    _save(session)
    log("terrace: peri %d to level %d", pid, peri["lv"])
    session.reply(16007, _state_row(Writer().u32(0).u16(1), pid, peri))


@on(16008, "cs_terrace_favor")
def terrace_favor(session, reader):
    pid, peri = _peri(session, reader)
    st = state(session)
    result = 2 if peri is None else 1 if peri["lv"] == 0 else 4 if st["plays"] == 0 else 0
    if result:
        session.reply(16009, Writer().u32(result))
        return
    st["plays"] -= 1
    st["energy"] += FAVOUR_ENERGY
    _save(session)
    block = Writer().u32(FAVOUR_COINS).u32(0).u32(0).u32(0).u32(0).u16(0).u16(0)
    session.reply(16009, Writer().u32(0).u32(st["plays"]).u32(st["energy"]).u16(1).raw(block.bytes()))


@on(16010, "cs_terrace_played")
def terrace_played(session, reader):
    pid, peri = _peri(session, reader)
    result = 2 if peri is None else 1 if peri["lv"] == 0 else 4 if peri["battle"] else 0
    if result:
        session.reply(16011, Writer().u32(result))
        return
    leaving = [(int(k), p) for k, p in state(session)["peris"].items() if p["battle"]]
    w = Writer().u32(0).u16(len(leaving))
    for other, p in leaving:
        p["battle"] = 0
        _state_row(w, other, p)
    peri["battle"] = 1
    _save(session)
    session.reply(16011, _state_row(w.u16(1), pid, peri))
