"""One log for the dev server: lines on stdout, flushed, prefixed "devserver:"."""
import sys
import threading

_lock = threading.Lock()
quiet = False


def log(fmt, *args):
    if quiet:
        return
    line = fmt % args if args else fmt
    with _lock:
        sys.stdout.write("devserver: %s\n" % line)
        sys.stdout.flush()
