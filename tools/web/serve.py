#!/usr/bin/env python3
"""Serves the browser build's folder on 127.0.0.1 only.

The game runs threads, which need SharedArrayBuffer, which browsers give only to a
cross-origin isolated page: every answer carries COOP and COEP. Files are answered gzipped
when the browser takes it, compressed once per file version and kept in memory; the folder's
files are compressed before the first answer, so the first visit does not wait for it.
"""
import argparse
import functools
import gzip
import http.server
import os
import sys

ISOLATION = {
    "Cross-Origin-Opener-Policy": "same-origin",
    "Cross-Origin-Embedder-Policy": "require-corp",
    "Cross-Origin-Resource-Policy": "same-origin",
}
TYPES = {".wasm": "application/wasm", ".js": "text/javascript", ".data": "application/octet-stream"}
_compressed = {}  # path -> (mtime, gzipped bytes)


def gzipped(path):
    path = os.path.realpath(path)
    mtime = os.path.getmtime(path)
    cached = _compressed.get(path)
    if cached is None or cached[0] != mtime:
        with open(path, "rb") as f:
            cached = (mtime, gzip.compress(f.read(), 6))
        _compressed[path] = cached
    return cached[1]


class Handler(http.server.SimpleHTTPRequestHandler):
    extensions_map = {**http.server.SimpleHTTPRequestHandler.extensions_map, **TYPES}

    def end_headers(self):
        for name, value in ISOLATION.items():
            self.send_header(name, value)
        self.send_header("Cache-Control", "no-cache")
        super().end_headers()

    def do_GET(self):
        path = self.translate_path(self.path)
        if os.path.isfile(path) and "gzip" in self.headers.get("Accept-Encoding", ""):
            return self.send_gzipped(path)
        return super().do_GET()

    def send_gzipped(self, path):
        body = gzipped(path)
        self.send_response(200)
        self.send_header("Content-Type", self.guess_type(path))
        self.send_header("Content-Encoding", "gzip")
        self.send_header("Content-Length", str(len(body)))
        self.end_headers()
        self.wfile.write(body)

    def log_message(self, fmt, *args):
        if os.environ.get("WEB_SERVE_LOG"):
            super().log_message(fmt, *args)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--port", type=int, default=8080)
    parser.add_argument("folder")
    args = parser.parse_args()
    if not os.path.isfile(os.path.join(args.folder, "index.html")):
        sys.exit(f"serve: {args.folder} holds no index.html: build it first (scripts/web --build)")
    for name in os.listdir(args.folder):
        if os.path.isfile(os.path.join(args.folder, name)):
            gzipped(os.path.join(args.folder, name))
    handler = functools.partial(Handler, directory=args.folder)
    server = http.server.ThreadingHTTPServer(("127.0.0.1", args.port), handler)
    print(f"serving http://127.0.0.1:{server.server_port}/  (Ctrl-C stops)", flush=True)
    try:
        server.serve_forever()
    except KeyboardInterrupt:
        pass


if __name__ == "__main__":
    main()
