"""Player state per account, one JSON file each under the data folder, written atomically and read
strictly.

A file that does not parse as one JSON object is never taken for a new account nor overwritten: it
is logged with its path and moved aside ("NAME.json.damaged", then ".damaged.2" ...), and loading
that key raises Damaged from then on (across restarts too, by the moved-aside copy), so its account
refuses to log in. A write that fails is logged with its path and raises StoreError; nothing is half
written, since every file is written to a fresh temp file in the same folder, flushed and renamed.
Temp files a crashed writer left ("NAME.json.tmp...") are logged and ignored.
"""
import errno
import fcntl
import json
import os
import re
import tempfile
import threading

from .log import log

DAMAGED = ".damaged"


class StoreError(Exception):
    """A file of the data folder that cannot be written (or read); the message names its path."""


class Damaged(StoreError):
    """The key's file did not parse; it has been moved aside and its account is refused."""


def _reject_constant(name):
    raise ValueError("%s is not JSON" % name)


def parse_strict(text):
    """One JSON object, nothing else (no NaN, no trailing data); ValueError otherwise."""
    value = json.loads(text, parse_constant=_reject_constant)
    if not isinstance(value, dict):
        raise ValueError("not a JSON object")
    return value


class Store:
    def __init__(self, folder):
        self.folder = folder
        os.makedirs(folder, exist_ok=True)
        self.lock = threading.Lock()
        for name in sorted(os.listdir(folder)):
            if ".json.tmp" in name:
                log("store: ignoring %s, the temp file of a write that did not finish",
                    os.path.join(folder, name))

    def _path(self, key):
        # Account names come from clients: keep only a safe file name.
        safe = re.sub(r"[^A-Za-z0-9_.-]", "_", str(key))[:100] or "_"
        return os.path.join(self.folder, "%s.json" % safe)

    def _moved_aside(self, path):
        base = os.path.basename(path) + DAMAGED
        return sorted(os.path.join(self.folder, n) for n in os.listdir(self.folder)
                      if n == base or n.startswith(base + "."))

    def load(self, key, default=None):
        """The key's state; {} (or default) when it has none. Raises Damaged when its file does
        not parse (now or before)."""
        path = self._path(key)
        with self.lock:
            try:
                with open(path, "rb") as f:
                    data = f.read()
            except FileNotFoundError:
                aside = self._moved_aside(path)
                if aside:
                    raise Damaged("%s was damaged and moved aside to %s" % (path, aside[-1]))
                return {} if default is None else default
            except OSError as e:
                log("store: CANNOT READ %s: %s", path, e.strerror or e)
                raise StoreError("cannot read %s: %s" % (path, e.strerror or e))
            try:
                return parse_strict(data.decode("utf-8"))
            except (UnicodeDecodeError, ValueError) as e:
                raise Damaged(self._set_aside(path, e))

    def _set_aside(self, path, why):
        target = path + DAMAGED
        n = 1
        while os.path.exists(target):
            n += 1
            target = "%s%s.%d" % (path, DAMAGED, n)
        try:
            os.rename(path, target)
            where = "moved aside to %s" % target
        except OSError as e:
            where = "left in place (cannot move it aside: %s)" % (e.strerror or e)
        log("store: DAMAGED FILE %s (%s): %s; its account is refused until it is mended", path, why, where)
        return "%s does not parse (%s); %s" % (path, why, where)

    def damaged(self, key):
        """Whether the key's file was found damaged (and moved aside)."""
        path = self._path(key)
        with self.lock:
            return not os.path.exists(path) and bool(self._moved_aside(path))

    def save(self, key, value, mend=False):
        """Writes the key's state whole; raises StoreError (logged with the path) when it cannot,
        or when the key's file was damaged and is not to be mended (state rebuilt from elsewhere,
        as the id counter): the damaged copy itself is never overwritten."""
        path = self._path(key)
        text = json.dumps(value, ensure_ascii=False, indent=1, sort_keys=True)
        with self.lock:
            if not mend and not os.path.exists(path) and self._moved_aside(path):
                log("store: not writing %s: its damaged copy is still to be mended", path)
                raise Damaged("%s was damaged; not overwritten" % path)
            write_atomically(path, text)

    def names(self):
        """The file names of the stored keys (".json" files, damaged copies not included)."""
        with self.lock:
            return [n for n in os.listdir(self.folder) if n.endswith(".json")]

    def load_path(self, name):
        """The state in one file of the folder by its name; Damaged (moved aside) when it does
        not parse, None when it has gone."""
        path = os.path.join(self.folder, name)
        with self.lock:
            try:
                with open(path, "rb") as f:
                    data = f.read()
            except OSError:
                return None
            try:
                return parse_strict(data.decode("utf-8"))
            except (UnicodeDecodeError, ValueError) as e:
                raise Damaged(self._set_aside(path, e))


def write_atomically(path, text):
    """A fresh temp file beside the target, flushed to disk, then renamed over it: the target is
    always a whole earlier or later version. StoreError (logged with the path) when it fails."""
    folder = os.path.dirname(path) or "."
    tmp = None
    try:
        fd, tmp = tempfile.mkstemp(prefix=os.path.basename(path) + ".tmp", dir=folder)
        with os.fdopen(fd, "w", encoding="utf-8") as f:
            f.write(text)
            f.flush()
            os.fsync(f.fileno())
        os.replace(tmp, path)
        tmp = None
    except OSError as e:
        log("store: CANNOT WRITE %s: %s", path, e.strerror or e)
        raise StoreError("cannot write %s: %s" % (path, e.strerror or e))
    finally:
        if tmp is not None:
            try:
                os.unlink(tmp)
            except OSError:
                pass


class FolderLock:
    """Holds the data folder for one dev server: a second one on the same folder is refused."""

    def __init__(self, folder):
        os.makedirs(folder, exist_ok=True)
        self.folder = os.path.abspath(folder)
        self.fd = os.open(self.folder, os.O_RDONLY)
        try:
            fcntl.flock(self.fd, fcntl.LOCK_EX | fcntl.LOCK_NB)
        except OSError as e:
            os.close(self.fd)
            self.fd = None
            if e.errno in (errno.EWOULDBLOCK, errno.EAGAIN, errno.EACCES):
                raise StoreError("the data folder %s is in use by another dev server" % self.folder)
            raise

    def release(self):
        if self.fd is not None:
            os.close(self.fd)
            self.fd = None
