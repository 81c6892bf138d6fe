"""The resource update server: version lists and files of the update set.

GET /update/MiniVer.xml   the small list: only the set's version
GET /update/NewVer.xml    the full list: one File entry per file of the set
GET /update/<name>        a file of the set

The set is resources/update/: VERSION holds the version text, files/ the files, named relative to
it as the client writes them below its writable folder. Each entry carries Size (bytes), Version
(1) and CheckSum (lower-case MD5 hex of the content). Lists are built at each request, so edits to
the folder show at once. The scenario switch "update_version" overrides the version.
"""
import hashlib
import os
from urllib.parse import unquote
from xml.sax.saxutils import quoteattr

from ..log import log
from ..registry import route

PREFIX = "/update/"


def _set_root(request):
    return os.path.join(request.server.root, "resources", "update")


def _version(request):
    override = request.server.scenario.get("update_version")
    if override:
        return str(override)
    try:
        with open(os.path.join(_set_root(request), "VERSION"), "r", encoding="utf-8") as f:
            return f.read().strip()
    except OSError:
        return "0"


def _files(request):
    base = os.path.join(_set_root(request), "files")
    out = []
    for folder, dirs, names in os.walk(base):
        dirs.sort()
        for name in sorted(names):
            full = os.path.join(folder, name)
            with open(full, "rb") as f:
                data = f.read()
            rel = os.path.relpath(full, base).replace(os.sep, "/")
            out.append((rel, len(data), hashlib.md5(data).hexdigest()))
    return out


def _list_xml(version, files):
    lines = ['<?xml version="1.0" encoding="UTF-8"?>', "<VerList>",
             "<Signature Version=%s/>" % quoteattr(version)]
    for name, size, digest in files:
        lines.append("<File Name=%s Size=\"%d\" Version=\"1\" CheckSum=\"%s\"/>" % (quoteattr(name), size, digest))
    lines.append("</VerList>")
    return "\n".join(lines) + "\n"


def _safe(name):
    return name and not name.startswith("/") and "\\" not in name and ".." not in name.split("/")


@route("GET", "*")
def update_file(request):
    if not request.path.startswith(PREFIX):
        return 404, {}, "not found"
    name = unquote(request.path[len(PREFIX):])
    xml = {"Content-Type": "text/xml; charset=utf-8"}
    if name == "MiniVer.xml":
        return 200, xml, _list_xml(_version(request), [])
    if name == "NewVer.xml":
        return 200, xml, _list_xml(_version(request), _files(request))
    if not _safe(name):
        log("update: refused %r", name)
        return 404, {}, "not found"
    full = os.path.join(_set_root(request), "files", *name.split("/"))
    if not os.path.isfile(full):
        return 404, {}, "not found"
    with open(full, "rb") as f:
        data = f.read()
    log("update: %s (%d bytes)", name, len(data))
    return 200, {"Content-Type": "application/octet-stream"}, data
