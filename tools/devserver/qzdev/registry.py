"""Handler tables: game messages by number, HTTP routes by method and path.

Feature modules in qzdev/handlers/ add their entries with the decorators below, one module per area,
so areas grow without touching each other.
"""

GAME_HANDLERS = {}   # message number -> (name, function(session, reader))
FALLBACK_HANDLERS = {}  # the same, used only for numbers no module handles with @on
HTTP_ROUTES = {}     # (method, path) -> function(request) -> (status, headers, body)
CONNECT_HOOKS = []   # functions(session) run when a client connects


def on(number, name=None):
    def wrap(fn):
        if number in GAME_HANDLERS:
            raise RuntimeError("message %d handled twice" % number)
        GAME_HANDLERS[number] = (name or fn.__name__, fn)
        return fn
    return wrap


def fallback(number, name=None):
    """A handler that answers a number until an area module handles it with @on (then it is unused)."""
    def wrap(fn):
        if number in FALLBACK_HANDLERS:
            raise RuntimeError("fallback %d twice" % number)
        FALLBACK_HANDLERS[number] = (name or fn.__name__, fn)
        return fn
    return wrap


def handler_of(number):
    """The (name, function) that answers a number: an area module's, else a fallback, else None."""
    return GAME_HANDLERS.get(number) or FALLBACK_HANDLERS.get(number)


def route(method, path):
    def wrap(fn):
        key = (method.upper(), path)
        if key in HTTP_ROUTES:
            raise RuntimeError("route %s %s twice" % key)
        HTTP_ROUTES[key] = fn
        return fn
    return wrap


def on_connect(fn):
    CONNECT_HOOKS.append(fn)
    return fn
