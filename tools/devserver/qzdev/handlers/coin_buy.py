"""Coin bought with gold, as the coin-exchange page of the all-events hub asks.

10105 request: u8 kind (5 one purchase, 7 ten purchases).
                            -> 10106: u8 1, u8 kind, u16 0, u16 purchases made today; u8 0, u8 kind
                               for any other kind or when the day's ten purchases are made.
"""
from ..registry import on
from ..wire import Writer
from .role import role_state

DAILY_LIMIT = 10


@on(10105, "role_buy_energy")
def role_buy_energy(session, reader):
    kind = reader.u8()
    role = role_state(session)
    made = role.get("coin_buy", 0)
    count = 1 if kind == 5 else min(10, DAILY_LIMIT - made) if kind == 7 else 0
    if count <= 0 or made >= DAILY_LIMIT:
        session.reply(10106, Writer().u8(0).u8(kind))
        return
    role["coin_buy"] = made + count
    role["coin"] = role.get("coin", 0) + 10000 * count
    if session.player is not None:
        session.save_player()
    session.reply(10106, Writer().u8(1).u8(kind).u16(0).u16(role["coin_buy"]))
