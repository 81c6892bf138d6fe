"""The offline reward and the buy-back list of missed activities, answered from the buy-back
table of resources/xml/explore.xml. Every entry of the table can be bought back once for
PRICE gold (bonus gold first); what the player bought lives in the player's state.

A buy-back entry: u16 inquire id, u16 n rewards {u8 type (1 coins, 3 reputation, 4 role
experience, 7 a general, else an item), u16 value id, u32 amount}, u16 status (1 bought),
u16 gold price.

15501 the buy-back information: no fields.  -> 15502: u16 n, n entries.
15505 u16 inquire id (buy back).             -> 15506: u16 the id bought, 0 when it is unknown,
                                                already bought or the gold is short.
15507 the offline reward: no fields.         -> 15508: u32 seconds away, u16 n {u8 type, u16 value
                                                id, u32 amount} (OFFLINE).
"""
import os
import threading
import xml.etree.ElementTree as ET

from ..log import log
from ..registry import on
from ..wire import Writer
from .role import role_state

RESOURCES = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", "..", "..", "..", "resources"))
PRICE = 20
REWARDS = ((1, 0, 5000), (5, 30001, 2))
OFFLINE_SECONDS = 7200
OFFLINE = ((4, 0, 300), (1, 0, 2000), (5, 30001, 1))
_ids = None
_ids_lock = threading.Lock()


def inquiries():
    """The inquire ids of the table, in order (an entry without an id left out)."""
    global _ids
    with _ids_lock:
        if _ids is None:
            try:
                root = ET.parse(os.path.join(RESOURCES, "xml", "explore.xml")).getroot()
            except (OSError, ET.ParseError) as e:
                log("buy-back: cannot read the table (%s)", e)
                root = ET.Element("root")
            found = []
            for row in root.iter("inquire"):
                text = (row.findtext("inquireid") or "").strip()
                if text.isdigit():
                    found.append(int(text))
            _ids = found
        return _ids


def state(session):
    """The inquire ids the player bought back (the role made first, so the holder stays one)."""
    role_state(session)
    holder = session.player if session.player is not None else session.values
    return holder.setdefault("buyback", {"bought": []})


@on(15501, "cs_offlineRwd_buybackinfo")
def buyback_info(session, reader):
    bought = state(session)["bought"]
    ids = inquiries()
    w = Writer().u16(len(ids))
    for iid in ids:
        w.u16(iid).u16(len(REWARDS))
        for kind, value, amount in REWARDS:
            w.u8(kind).u16(value).u32(amount)
        w.u16(1 if iid in bought else 0).u16(PRICE)
    session.reply(15502, w)


@on(15505, "cs_offlineRwd_buyback")
def buy_back(session, reader):
    iid = reader.u16()
    st = state(session)
    role = role_state(session)
    result = 0
    if iid in inquiries() and iid not in st["bought"] and role["gold"] + role["gold_bonus"] >= PRICE:
        from_bonus = min(role["gold_bonus"], PRICE)
        role["gold_bonus"] -= from_bonus
        role["gold"] -= PRICE - from_bonus
        st["bought"].append(iid)
        if session.player is not None:
            session.save_player()
        result = iid
        log("buy-back: %d bought for %d gold", iid, PRICE)
    session.reply(15506, Writer().u16(result))


@on(15507, "cs_offlineRwd_offlineRwd")
def offline_reward(session, reader):
    w = Writer().u32(OFFLINE_SECONDS).u16(len(OFFLINE))
    for kind, value, amount in OFFLINE:
        w.u8(kind).u16(value).u32(amount)
    session.reply(15508, w)
