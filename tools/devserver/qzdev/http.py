"""The account and update servers: one HTTP server whose routes come from qzdev/handlers."""
import threading
from http.server import BaseHTTPRequestHandler, ThreadingHTTPServer
from urllib.parse import parse_qs, urlsplit

from .log import log
from .registry import HTTP_ROUTES


class Request:
    def __init__(self, server, method, path, query, headers, body):
        self.server = server      # the DevServer
        self.method = method
        self.path = path
        self.query = query        # dict of first values
        self.headers = headers
        self.body = body

    def form(self):
        parsed = parse_qs(self.body.decode("utf-8", "replace"), keep_blank_values=True)
        return {k: v[0] for k, v in parsed.items()}


def make_handler(dev):
    class Handler(BaseHTTPRequestHandler):
        protocol_version = "HTTP/1.1"

        def log_message(self, fmt, *args):
            pass

        def _handle(self, method):
            parts = urlsplit(self.path)
            query = {k: v[0] for k, v in parse_qs(parts.query, keep_blank_values=True).items()}
            length = int(self.headers.get("Content-Length") or 0)
            body = self.rfile.read(length) if length > 0 else b""
            fn = HTTP_ROUTES.get((method, parts.path))
            if fn is None:
                # Static files of the update set are served by the update module's fallback.
                fn = HTTP_ROUTES.get((method, "*"))
            if fn is None:
                status, headers, payload = 404, {}, b"not found"
                log("http %s %s: 404", method, parts.path)
            else:
                status, headers, payload = fn(Request(dev, method, parts.path, query, self.headers, body))
                log("http %s %s: %d", method, parts.path, status)
            if isinstance(payload, str):
                payload = payload.encode("utf-8")
            try:
                self.send_response(status)
                for k, v in headers.items():
                    self.send_header(k, v)
                self.send_header("Content-Length", str(len(payload)))
                self.end_headers()
                self.wfile.write(payload)
            except (BrokenPipeError, ConnectionResetError):
                log("http %s %s: the client went before the answer", method, parts.path)

        def do_GET(self):
            self._handle("GET")

        def do_POST(self):
            self._handle("POST")

    return Handler


class HttpServer:
    def __init__(self, dev, host="127.0.0.1", port=0):
        self.httpd = ThreadingHTTPServer((host, port), make_handler(dev))
        self.httpd.daemon_threads = True
        self.port = self.httpd.server_address[1]

    def serve_forever(self):
        # stop() waits for the loop's next poll: a short one ends the server (and each test) at once.
        self.httpd.serve_forever(poll_interval=0.02)

    def stop(self):
        self.httpd.shutdown()
        self.httpd.server_close()


def start_thread(fn):
    t = threading.Thread(target=fn, daemon=True)
    t.start()
    return t
