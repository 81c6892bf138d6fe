"""One log for the dev server: lines prefixed "devserver:", flushed, on stdout or in a file."""
import sys
import threading

_lock = threading.Lock()
quiet = False
_out = None   # a file opened by to_file(), else stdout


def to_file(path):
    """From now on the lines go to PATH (appended), not to stdout."""
    global _out
    _out = open(path, "a", encoding="utf-8")


def log(fmt, *args):
    if quiet:
        return
    line = fmt % args if args else fmt
    with _lock:
        out = _out or sys.stdout
        out.write("devserver: %s\n" % line)
        out.flush()
