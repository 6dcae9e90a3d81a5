#!/usr/bin/env python3
"""Serves the browser build's folder, on 127.0.0.1 unless told another address.

The game runs threads, which need SharedArrayBuffer, which browsers give only to a
cross-origin isolated page on a secure origin: every answer carries COOP and COEP, and
--cert/--key serve https (a phone on the same network reaches the game only so). Files are
answered in brotli where the build left a copy (NAME.br, made after NAME) and the browser takes
it, else gzipped when the browser takes that, compressed once per file version and kept in
memory; the folder's files are compressed before the first answer, so the first visit does
not wait for it. Every answer, compressed or not, carries a validator (ETag, Last-Modified)
and is asked to be revalidated (Cache-Control: no-cache): a second visit gets 304s, a few
hundred bytes each, and a new build is picked up at once. docs/web.md lists the headers.
"""
import argparse
import email.utils
import functools
import gzip
import hashlib
import http.server
import os
import ssl
import sys

ISOLATION = {
    "Cross-Origin-Opener-Policy": "same-origin",
    "Cross-Origin-Embedder-Policy": "require-corp",
    "Cross-Origin-Resource-Policy": "same-origin",
}
TYPES = {
    ".wasm": "application/wasm",
    ".js": "text/javascript",
    ".data": "application/octet-stream",
    ".webmanifest": "application/manifest+json",
}
GZIP_LEVEL = 6
BROTLI = ".br"  # the build's copy of a file at brotli's best (scripts/web)


def stamp(path):
    """A file's modification time and size, None when there is none."""
    try:
        info = os.stat(path)
    except OSError:
        return None
    return (info.st_mtime_ns, info.st_size)


class Version:
    """A file as last read: its validators, its gzipped bytes and its brotli copy's."""

    def __init__(self, path, file_stamp, brotli_stamp):
        with open(path, "rb") as f:
            body = f.read()
        self.stamp, self.brotli_stamp = file_stamp, brotli_stamp
        self.mtime = file_stamp[0] / 1e9
        tag = hashlib.sha256(body).hexdigest()[:20]
        self.etags = {None: f'"{tag}"', "gzip": f'"{tag}-gzip"', "br": f'"{tag}-br"'}  # one per representation
        self.last_modified = email.utils.formatdate(int(self.mtime), usegmt=True)
        self.bodies = {None: body, "gzip": gzip.compress(body, GZIP_LEVEL)}
        if brotli_stamp:
            with open(path + BROTLI, "rb") as f:
                self.bodies["br"] = f.read()


_versions = {}  # real path -> Version


def version_of(path):
    path = os.path.realpath(path)
    file_stamp = stamp(path)
    brotli_stamp = stamp(path + BROTLI)
    if brotli_stamp and brotli_stamp[0] < file_stamp[0]:
        brotli_stamp = None  # made from an older version of the file
    known = _versions.get(path)
    if known is None or (known.stamp, known.brotli_stamp) != (file_stamp, brotli_stamp):
        known = _versions[path] = Version(path, file_stamp, brotli_stamp)
    return known


def accepts(header, coding):
    """True when an Accept-Encoding header takes the coding by name, a q of 0 refusing it."""
    for item in header.split(","):
        name, _, parameter = item.partition(";")
        if name.strip() == coding:
            parameter = parameter.strip()
            try:
                return not parameter.startswith("q=") or float(parameter[2:]) > 0
            except ValueError:
                return True
    return False


def fresh(headers, etag, mtime):
    """True when the browser's copy is the current one (RFC 9110: If-None-Match wins)."""
    match = headers.get("If-None-Match")
    if match is not None:
        return match.strip() == "*" or etag in (t.strip().removeprefix("W/") for t in match.split(","))
    since = headers.get("If-Modified-Since")
    if since is None:
        return False
    try:
        return int(mtime) <= email.utils.parsedate_to_datetime(since).timestamp()
    except (TypeError, ValueError):
        return False


class Handler(http.server.SimpleHTTPRequestHandler):
    extensions_map = {**http.server.SimpleHTTPRequestHandler.extensions_map, **TYPES}

    def end_headers(self):
        for name, value in ISOLATION.items():
            self.send_header(name, value)
        self.send_header("Cache-Control", "no-cache")
        self.send_header("Vary", "Accept-Encoding")
        super().end_headers()

    def do_GET(self):
        self.answer(with_body=True)

    def do_HEAD(self):
        self.answer(with_body=False)

    def answer(self, with_body):
        path = self.translate_path(self.path)
        if os.path.isdir(path):
            path = os.path.join(path, "index.html")
        if not os.path.isfile(path):
            return super().do_GET() if with_body else super().do_HEAD()  # its redirects and 404s
        version = version_of(path)
        taken = self.headers.get("Accept-Encoding", "")
        coding = next((c for c in ("br", "gzip") if c in version.bodies and accepts(taken, c)), None)
        etag = version.etags[coding]
        if fresh(self.headers, etag, version.mtime):
            self.send_response(304)
            self.send_validators(version, etag)
            self.end_headers()
            return
        body = version.bodies[coding]
        self.send_response(200)
        self.send_header("Content-Type", self.guess_type(path))
        if coding:
            self.send_header("Content-Encoding", coding)
        self.send_header("Content-Length", str(len(body)))
        self.send_validators(version, etag)
        self.end_headers()
        if with_body:
            self.wfile.write(body)

    def send_validators(self, version, etag):
        self.send_header("ETag", etag)
        self.send_header("Last-Modified", version.last_modified)

    def log_message(self, fmt, *args):
        if os.environ.get("WEB_SERVE_LOG"):
            super().log_message(fmt, *args)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--port", type=int, default=8080, help="0: any free port (the line printed says which)")
    parser.add_argument("--host", default="127.0.0.1", help="the address to listen on (0.0.0.0: every one)")
    parser.add_argument("--cert", help="serve https with this certificate (PEM)")
    parser.add_argument("--key", help="the certificate's private key (PEM)")
    parser.add_argument("folder")
    args = parser.parse_args()
    if not os.path.isfile(os.path.join(args.folder, "index.html")):
        sys.exit(f"serve: {args.folder} holds no index.html: build it first (scripts/web --build)")
    if bool(args.cert) != bool(args.key):
        sys.exit("serve: --cert and --key go together")
    for name in os.listdir(args.folder):
        if os.path.isfile(os.path.join(args.folder, name)) and not name.endswith(BROTLI):
            version_of(os.path.join(args.folder, name))
    handler = functools.partial(Handler, directory=args.folder)
    server = http.server.ThreadingHTTPServer((args.host, args.port), handler)
    scheme = "http"
    if args.cert:
        context = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
        try:
            context.load_cert_chain(args.cert, args.key)
        except (OSError, ssl.SSLError) as e:
            sys.exit(f"serve: cannot use the certificate {args.cert}: {e}")
        # The handshake waits for the first read, in the connection's own thread: a client that
        # never completes one holds only that thread.
        server.socket = context.wrap_socket(server.socket, server_side=True, do_handshake_on_connect=False)
        scheme = "https"
    print(f"serving {scheme}://{args.host}:{server.server_port}/  (Ctrl-C stops)", flush=True)
    try:
        server.serve_forever()
    except KeyboardInterrupt:
        pass


if __name__ == "__main__":
    main()
