"""Player state per account, one JSON file each under the data folder, written atomically."""
import json
import os
import re
import threading


class Store:
    def __init__(self, folder):
        self.folder = folder
        os.makedirs(folder, exist_ok=True)
        self.lock = threading.Lock()

    def _path(self, key):
        # Account names come from clients: keep only a safe file name.
        safe = re.sub(r"[^A-Za-z0-9_.-]", "_", str(key))[:100] or "_"
        return os.path.join(self.folder, "%s.json" % safe)

    def load(self, key, default=None):
        with self.lock:
            try:
                with open(self._path(key), "r", encoding="utf-8") as f:
                    return json.load(f)
            except (OSError, ValueError):
                return {} if default is None else default

    def save(self, key, value):
        path = self._path(key)
        tmp = "%s.tmp%d" % (path, os.getpid())
        with self.lock:
            with open(tmp, "w", encoding="utf-8") as f:
                json.dump(value, f, ensure_ascii=False, indent=1, sort_keys=True)
                f.flush()
                os.fsync(f.fileno())
            os.replace(tmp, path)
