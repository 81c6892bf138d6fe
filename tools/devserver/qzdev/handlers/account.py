"""The account server and the update-check server: the ten HTTP requests of the login road.

Paths below /account/ (the client's account-server base address) and /check/ (its update-check
base address). Replies are JSON objects; every value arrives percent-encoded in the query, or in
the form body for create/.

GET  server_list?srctype&version                         {"result":0, "server_list", "login_history":"",
                                                          "login_ticket":""} (no account yet)
GET  guest?macaddr&devid&version                         {"result":1, "account", "password"}
GET  baseinfo/?account&loginkey&curtime[&version]         {"result":0, "accid", "valid_time", "login_ticket",
                                                          "login_history", "server_list"}; 1 bad key, 3 unknown
GET  loginmi?uid&sessionid&devid&version                 as baseinfo/ for the platform user uid
GET  select?accid&serverID                               "ok" (not read by the client); remembered per account:
                                                          the next logins' "login_history" names the servers
                                                          chosen, the last played first
POST create/ account&password&phoneNum&devid             {"result":0}; 1 the name is taken
GET  bind?account&loginkey&curtime&newaccount&newpassword&phoneNum&devid
                                                         {"result":0}; 1 bad key, 2 the name is taken
GET  change_password/?account&loginkey&newpassword&curtime
                                                         {"result":3}; 1 bad key
GET  /check/update_info?name&projectID                   {"type", "version", "url"}

Login key = md5(account + secret + curtime + login-key salt); the secret is the password digest
md5(password + password salt) for named accounts (the server keeps only that digest) and the
handed-out password itself for guests. The salts are the scenario's "password_salt" and
"login_key_salt", else the defaults below, which the desktop runner uses too.

The list names the dev server's own game server. Scenario switches: "update_type" (the update
kind, default "0"), "client_version", "update_url"; "server_status" (default 2).

Account records live under DATA/accounts (qzdev/store.py). A record that does not parse is moved
aside and its account refused ({"result": 9, "reason": ...}, which the client shows as a failed
operation), never taken for a new account; looking a record up and creating it happen under one
lock, so one platform user or one name gets one id and one record whatever arrives at once; a record or counter that cannot be written refuses
what needed it the same way. Account ids are never handed out twice: the next is above every id
found on disk (records, damaged copies, players' files), whatever the counter "_next_id" says.
"""
import hashlib
import itertools
import json
import os
import re
import secrets
import threading

from ..log import log
from ..registry import route
from ..store import Damaged, Store, StoreError

DEFAULT_PASSWORD_SALT = "qzdev-pwsalt-15"   # 15 characters
DEFAULT_LOGIN_KEY_SALT = "qzdev-lksalt"     # 12 characters
REFUSED = 9               # the client shows any result it does not know as a failed operation
FIRST_ID = 1000
SERVER_ID = 1
SERVER_NAME = "Dev"
VALID_SECONDS = 86400

_lock = threading.RLock()
_tickets = {}            # account id -> the ticket the game server expects at 10001
_guest_numbers = itertools.count(1)


def md5(text):
    return hashlib.md5(text.encode("utf-8")).hexdigest()


def salts(scenario):
    return (str(scenario.get("password_salt", DEFAULT_PASSWORD_SALT)),
            str(scenario.get("login_key_salt", DEFAULT_LOGIN_KEY_SALT)))


def hand_out_ticket(account_id):
    """A new login ticket for the account, the one its next 10001 must carry."""
    ticket = secrets.token_hex(8)
    with _lock:
        _tickets[int(account_id)] = ticket
    return ticket


def ticket_valid(account_id, ticket):
    with _lock:
        return bool(ticket) and _tickets.get(int(account_id)) == ticket


def _accounts(request):
    server = request.server
    store = getattr(server, "account_store", None)
    if store is None:
        with _lock:
            store = getattr(server, "account_store", None)
            if store is None:
                store = Store(os.path.join(server.store.folder, "accounts"))
                server.account_store = store
    return store


def _key(name):
    # Store keys are file names: a digest keeps different names apart.
    return md5("account:" + name)


def _load(request, name):
    """The account's record, {} when there is none; raises Damaged when it does not parse."""
    return _accounts(request).load(_key(name)) if name else {}


def _save(request, name, record):
    _accounts(request).save(_key(name), record)


_ACCID = re.compile(rb'"accid"\s*:\s*(\d+)')
_PLAYER = re.compile(r"^acc(\d+)\.json")


def _highest_id_on_disk(request):
    """The highest account id any file of the data folder names: account records and their
    damaged copies (read as bytes, so a cut record still gives its id) and the players' files."""
    highest = 0
    folder = _accounts(request).folder
    for name in os.listdir(folder):
        try:
            with open(os.path.join(folder, name), "rb") as f:
                for m in _ACCID.finditer(f.read()):
                    highest = max(highest, int(m.group(1)))
        except OSError:
            pass
    for name in os.listdir(request.server.store.folder):
        m = _PLAYER.match(name)
        if m:
            highest = max(highest, int(m.group(1)))
    return highest


def _next_id(request):
    """A new account id, kept in the counter before it is handed out; StoreError when the counter
    cannot be written."""
    store = _accounts(request)
    with _lock:
        try:
            counter = store.load("_next_id", {"next": FIRST_ID})
            value = int(counter.get("next", FIRST_ID))
        except (Damaged, TypeError, ValueError) as e:
            log("account: the id counter is damaged (%s): the next id comes from the ids on disk", e)
            value = FIRST_ID
        highest = _highest_id_on_disk(request)
        if value <= highest:
            log("account: the id counter says %d but id %d is on disk: the next id is %d", value, highest,
                highest + 1)
            value = highest + 1
        store.save("_next_id", {"next": value + 1}, mend=True)
    return value


def _refused(why):
    log("account: refused: %s", why)
    return _json({"result": REFUSED, "reason": str(why)})


def _json(obj):
    return 200, {"Content-Type": "application/json"}, json.dumps(obj, ensure_ascii=False)


def _server_list(request):
    status = int(request.server.scenario.get("server_status", 2))
    return "%d,%s,%d,127.0.0.1,%d" % (status, SERVER_NAME, SERVER_ID, request.server.game.port)


HISTORY_LENGTH = 10


def _history_key(accid):
    return "history_%d" % int(accid)


def _history(request, accid):
    """The servers the account chose, the last played first (a damaged record: none)."""
    try:
        servers = _accounts(request).load(_history_key(accid)).get("servers", [])
    except StoreError:
        return []
    return [int(x) for x in servers if isinstance(x, int)]


def _login_reply(request, name, record):
    ticket = hand_out_ticket(record["accid"])
    history = ",".join(str(x) for x in _history(request, record["accid"]))
    return _json({"result": 0, "accid": int(record["accid"]), "valid_time": str(VALID_SECONDS),
                  "login_ticket": ticket, "login_history": history, "server_list": _server_list(request)})


def _key_matches(request, name, record, loginkey, curtime):
    _, lk_salt = salts(request.server.scenario)
    secret = record.get("guest_password") if record.get("guest") else record.get("digest")
    return bool(secret) and md5(name + secret + curtime + lk_salt) == loginkey


@route("GET", "/account/server_list")
def server_list(request):
    return _json({"result": 0, "server_list": _server_list(request), "login_history": "", "login_ticket": ""})


@route("GET", "/account/guest")
def guest(request):
    name = "guest%d%s" % (next(_guest_numbers), secrets.token_hex(3))
    password = secrets.token_hex(8)
    try:
        _save(request, name, {"accid": _next_id(request), "guest": True, "guest_password": password,
                              "devid": request.query.get("devid", "")})
    except StoreError as e:
        return _refused(e)
    log("account: guest %s registered", name)
    return _json({"result": 1, "account": name, "password": password})


@route("GET", "/account/baseinfo/")
def baseinfo(request):
    q = request.query
    name = q.get("account", "")
    try:
        record = _load(request, name)
    except StoreError as e:
        return _refused(e)
    if not record:
        return _json({"result": 3})
    if not _key_matches(request, name, record, q.get("loginkey", ""), q.get("curtime", "")):
        log("account: %s: login key refused", name)
        return _json({"result": 1})
    return _login_reply(request, name, record)


@route("GET", "/account/loginmi")
def loginmi(request):
    uid = request.query.get("uid", "")
    if not uid or not request.query.get("sessionid"):
        return _json({"result": 1})
    name = "platform:" + uid
    try:
        # One lock around the look-up and the creation: logins of one user that arrive at once
        # (a second press while the first login runs) find the one record the first made.
        with _lock:
            record = _load(request, name)
            if not record:
                record = {"accid": _next_id(request), "platform": True}
                _save(request, name, record)
    except StoreError as e:
        return _refused(e)
    return _login_reply(request, name, record)


@route("GET", "/account/select")
def select(request):
    accid, server = request.query.get("accid", ""), request.query.get("serverID", "")
    if not accid.isdigit() or not server.isdigit():
        log("account: a server choice without an account or a server (%r, %r)", accid, server)
        return 200, {"Content-Type": "text/plain"}, "ok"
    with _lock:
        played = [x for x in _history(request, accid) if x != int(server)]
        try:
            _accounts(request).save(_history_key(accid), {"servers": ([int(server)] + played)[:HISTORY_LENGTH]})
        except StoreError:
            pass   # logged; the choice is not remembered
    log("account: %s chose server %s", accid, server)
    return 200, {"Content-Type": "text/plain"}, "ok"


@route("POST", "/account/create/")
def create(request):
    form = request.form()
    name, digest = form.get("account", ""), form.get("password", "")
    try:
        with _lock:   # a name is taken once, whatever arrives at once
            if not name or not digest or _load(request, name):
                return _json({"result": 1})
            _save(request, name, {"accid": _next_id(request), "digest": digest, "phone": form.get("phoneNum", "")})
    except StoreError as e:
        return _refused(e)
    log("account: %s created", name)
    return _json({"result": 0})


@route("GET", "/account/bind")
def bind(request):
    q = request.query
    name, new_name = q.get("account", ""), q.get("newaccount", "")
    try:
        with _lock:
            record = _load(request, name)
            if not record or not _key_matches(request, name, record, q.get("loginkey", ""), q.get("curtime", "")):
                return _json({"result": 1})
            if not new_name or not q.get("newpassword") or _load(request, new_name):
                return _json({"result": 2})
            _save(request, new_name, {"accid": record["accid"], "digest": q["newpassword"],
                                      "phone": q.get("phoneNum", "")})
            _save(request, name, {})
    except StoreError as e:
        return _refused(e)
    log("account: guest %s bound as %s", name, new_name)
    return _json({"result": 0})


@route("GET", "/account/change_password/")
def change_password(request):
    q = request.query
    name = q.get("account", "")
    try:
        record = _load(request, name)
        if not record or record.get("guest") or not q.get("newpassword") or \
                not _key_matches(request, name, record, q.get("loginkey", ""), q.get("curtime", "")):
            return _json({"result": 1})
        record["digest"] = q["newpassword"]
        _save(request, name, record)
    except StoreError as e:
        return _refused(e)
    return _json({"result": 3})


@route("GET", "/check/update_info")
def update_info(request):
    s = request.server.scenario
    return _json({"type": str(s.get("update_type", "0")), "version": str(s.get("client_version", "0")),
                  "url": str(s.get("update_url", ""))})

