"""The game server's side of the login: the version check and the account login.

12301 request: str client version.
      -> 12302: u8 result (1 accepted, 2 refused: scenario "version_refused"), then four times a
         str (a label) and a u16: the check multiplier, increment, modulus and start value.
10001 request: u32 account id, u32 valid time, str account name, str login ticket, str MAC
      address, u16 server id.
      -> 10002: u16 result (1 accepted; 3 the ticket is not the one the account server handed
         out), then u8 has-role, u8 has-first-general, u8 code flag (0).
The scenario switch "account" picks the player: "role" (default: a role with its first general,
straight to loading) or "new" (no role yet, the story first).
"""
from ..log import log
from ..registry import on
from ..wire import Writer
from . import account

SEEDS = (("a", 3), ("b", 7), ("m", 1000), ("x", 11))


@on(12301, "version")
def version(session, reader):
    client = reader.string()
    refused = bool(session.scenario.get("version_refused"))
    log("version check from client %s: %s", client, "refused" if refused else "accepted")
    w = Writer().u8(2 if refused else 1)
    for label, value in SEEDS:
        w.string(label).u16(value)
    session.reply(12302, w)


@on(10001, "account_login")
def account_login(session, reader):
    account_id = reader.u32()
    reader.u32()
    name = reader.string()
    ticket = reader.string()
    reader.string()
    server_id = reader.u16()
    if not account.ticket_valid(account_id, ticket):
        log("account login %d: unknown ticket", account_id)
        session.reply(10002, Writer().u16(3))
        return
    session.account = "acc%d" % account_id
    session.player = session.server.store.load(session.account)
    new = session.scenario.get("account", "role") == "new"
    log("account login %d (%d-character name) on server %d: %s", account_id, len(name), server_id,
        "new account" if new else "with a role")
    session.reply(10002, Writer().u16(1).u8(0 if new else 1).u8(0 if new else 1).u8(0))
