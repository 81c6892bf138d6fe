"""The game server's side of the login: the version check and the account login.

12301 request: str client version.
      -> 12302: u8 result (1 accepted, 2 refused: scenario "version_refused"), then four times a
         str (a label) and a u16: the check multiplier, increment, modulus and start value.
10001 request: u32 account id, u32 valid time, str account name, str login ticket, str MAC
      address, u16 server id.
      -> 10002: u16 result (1 accepted; 3 the ticket is not the one the account server handed
         out), then u8 has-role, u8 has-first-general, u8 code flag (0).
         6 the player's kept state is damaged or cannot be written: logged with its path, and
         the account stays out rather than starting over as a new one.
Whether the account has a role and its first general is the player's kept state (a new account
has neither: the story first, then role creation); the scenario switch "account" overrides it:
"role" (both, straight to loading) or "new" (neither).

The seeds make the client's check values go through a negative a*x+b (read as a signed 32-bit
number) at the first request already, and often after, so the road checks that step too.
"""
from ..log import log
from ..registry import on
from ..store import StoreError
from ..wire import Writer
from . import account, loading

SEEDS = (("a", 48271), ("b", 11), ("m", 65521), ("x", 65000))
LOGIN_REFUSED = 6


@on(12301, "version")
def version(session, reader):
    client = reader.string()
    refused = bool(session.scenario.get("version_refused"))
    log("version check from client %s: %s", client, "refused" if refused else "accepted")
    w = Writer().u8(2 if refused else 1)
    for label, value in SEEDS:
        w.string(label).u16(value)
    seeds = dict(SEEDS)
    session.checks.seed(seeds["x"], seeds["a"], seeds["b"], seeds["m"])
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
    key = "acc%d" % account_id
    try:
        player = session.server.store.load(key)
        session.server.store.save(key, player)   # a login whose state cannot be kept is refused
    except StoreError as e:
        log("account login %d refused: %s", account_id, e)
        session.reply(10002, Writer().u16(LOGIN_REFUSED))
        return
    session.account = key
    session.player = player
    forced = session.scenario.get("account")
    if forced in ("role", "new"):
        has_role = has_general = 1 if forced == "role" else 0
    else:
        state = loading.login_state(session)
        has_role, has_general = state["has_role"], state["has_first_general"]
    log("account login %d (%d-character name) on server %d: %s", account_id, len(name), server_id,
        "with a role" if has_role else "new account")
    session.reply(10002, Writer().u16(1).u8(has_role).u8(has_general).u8(0))
