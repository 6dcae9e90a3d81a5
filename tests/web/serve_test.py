#!/usr/bin/env python3
"""The browser build's servers, run for real on a free loopback port: tools/web/serve.py and,
when $MINIGAMES_SERVICES names it, the services server serving the site beside its API
(--static). The same table for both: the isolation headers, the types, gzip, the build's
brotli copies, the validators a second visit is answered 304 with, a changed file seen at once,
and https with a certificate made for the test."""
import gzip
import http.client
import os
import re
import select
import ssl
import subprocess
import sys
import tempfile
import time
import unittest

SERVE = os.path.join(os.path.dirname(__file__), "..", "..", "tools", "web", "serve.py")
START_SECONDS = 20


SERVICES = os.environ.get("MINIGAMES_SERVICES")


class Server:
    """serve.py, or the services server, on port 0; the port read back from the line it
    prints, its output kept in a file (the services server logs every request)."""

    def __init__(self, folder, *extra, services=False):
        self.data = tempfile.TemporaryDirectory()
        if services:
            command = [SERVICES, "--db", f"sqlite:{os.path.join(self.data.name, 's.db')}",
                       "--listen", "127.0.0.1:0", "--static", folder, *extra]
        else:
            command = [sys.executable, "-u", SERVE, "--port", "0", *extra, folder]
        self.output = open(os.path.join(self.data.name, "output"), "w+")
        self.process = subprocess.Popen(command, stdout=self.output, stderr=subprocess.STDOUT)
        deadline = time.monotonic() + START_SECONDS
        port = None
        while port is None and time.monotonic() < deadline and self.process.poll() is None:
            time.sleep(0.05)
            self.output.seek(0)
            port = re.search(r"127\.0\.0\.1:(\d+)", self.output.read())
        if port is None:
            self.stop()
            raise RuntimeError(f"the server did not start: {command}")
        self.port = int(port.group(1))

    def stop(self):
        self.process.terminate()
        self.process.wait(START_SECONDS)
        self.output.close()
        self.data.cleanup()


def ask(port, path, headers=None, context=None):
    if context is None:
        connection = http.client.HTTPConnection("127.0.0.1", port, timeout=START_SECONDS)
    else:
        connection = http.client.HTTPSConnection("127.0.0.1", port, timeout=START_SECONDS, context=context)
    connection.request("GET", path, headers=headers or {})
    answer = connection.getresponse()
    body = answer.read()
    connection.close()
    return answer, body


class ServeTest(unittest.TestCase):
    SERVICES = False  # serve.py

    def setUp(self):
        self.folder = tempfile.TemporaryDirectory()
        self.page = b"<!doctype html><title>t</title>" + b"x" * 4000
        self.write("index.html", self.page)
        self.write("minigames.wasm", bytes(range(256)) * 64)
        self.write("sw.js", b"self.addEventListener('fetch', () => {});")
        self.write("manifest.webmanifest", b"{}")
        self.server = Server(self.folder.name, services=self.SERVICES)

    def tearDown(self):
        self.server.stop()
        self.folder.cleanup()

    def write(self, name, body):
        with open(os.path.join(self.folder.name, name), "wb") as f:
            f.write(body)

    def test_every_answer_is_isolated_and_typed(self):
        for path, kind in (("/", "text/html"), ("/minigames.wasm", "application/wasm"), ("/sw.js", "text/javascript"),
                           ("/manifest.webmanifest", "application/manifest+json")):
            answer, _ = ask(self.server.port, path)
            self.assertEqual(answer.status, 200)
            self.assertEqual(answer.getheader("Cross-Origin-Opener-Policy"), "same-origin")
            self.assertEqual(answer.getheader("Cross-Origin-Embedder-Policy"), "require-corp")
            self.assertEqual(answer.getheader("Content-Type").split(";")[0], kind)
        missing, _ = ask(self.server.port, "/nothing.js")
        self.assertEqual(missing.status, 404)
        self.assertEqual(missing.getheader("Cross-Origin-Embedder-Policy"), "require-corp")

    def test_second_visit_is_answered_not_modified(self):
        for encoding in ("gzip", "identity"):
            with self.subTest(encoding=encoding):
                first, body = ask(self.server.port, "/", {"Accept-Encoding": encoding})
                self.assertEqual(gzip.decompress(body) if encoding == "gzip" else body, self.page)
                self.assertEqual(first.getheader("Content-Encoding"), "gzip" if encoding == "gzip" else None)
                etag, modified = first.getheader("ETag"), first.getheader("Last-Modified")
                self.assertTrue(etag and modified)
                for validator in ({"If-None-Match": etag}, {"If-Modified-Since": modified}):
                    again, rest = ask(self.server.port, "/", {"Accept-Encoding": encoding, **validator})
                    self.assertEqual((again.status, rest), (304, b""))
                    self.assertEqual(again.getheader("ETag"), etag)
        plain, _ = ask(self.server.port, "/", {"Accept-Encoding": "identity"})
        packed, _ = ask(self.server.port, "/", {"Accept-Encoding": "gzip"})
        self.assertNotEqual(plain.getheader("ETag"), packed.getheader("ETag"), "two representations, two tags")
        other, _ = ask(self.server.port, "/", {"Accept-Encoding": "gzip", "If-None-Match": plain.getheader("ETag")})
        self.assertEqual(other.status, 200)

    def test_a_new_build_is_sent_at_once(self):
        first, _ = ask(self.server.port, "/", {"Accept-Encoding": "gzip"})
        newer = b"<!doctype html><title>new</title>"
        self.write("index.html", newer)
        later = time.time() + 5  # a new modification time even on a coarse clock
        os.utime(os.path.join(self.folder.name, "index.html"), (later, later))
        answer, body = ask(self.server.port, "/", {"Accept-Encoding": "gzip", "If-None-Match": first.getheader("ETag")})
        self.assertEqual((answer.status, gzip.decompress(body)), (200, newer))
        self.assertNotEqual(answer.getheader("ETag"), first.getheader("ETag"))

    def test_the_builds_brotli_copy_where_the_browser_takes_it(self):
        copy = b"the build's brotli copy"  # sent as it is: the servers never compress it themselves
        self.write("index.html.br", copy)
        cases = (  # Accept-Encoding, the coding answered
            ("gzip, deflate, br, zstd", "br"),
            ("br;q=0.5", "br"),
            ("gzip, br;q=0", "gzip"),
            ("gzip", "gzip"),
            ("identity", None),
        )
        for taken, coding in cases:
            with self.subTest(taken=taken):
                answer, body = ask(self.server.port, "/", {"Accept-Encoding": taken})
                self.assertEqual(answer.getheader("Content-Encoding"), coding)
                if coding == "br":
                    self.assertEqual(body, copy)
                    self.assertTrue(answer.getheader("ETag").endswith('-br"'))
                    again, rest = ask(self.server.port, "/", {"Accept-Encoding": taken,
                                                              "If-None-Match": answer.getheader("ETag")})
                    self.assertEqual((again.status, rest), (304, b""))
        # A copy older than its file was made from another version: not sent.
        earlier = os.path.getmtime(os.path.join(self.folder.name, "index.html")) - 60
        os.utime(os.path.join(self.folder.name, "index.html.br"), (earlier, earlier))
        answer, body = ask(self.server.port, "/", {"Accept-Encoding": "br, gzip"})
        self.assertEqual((answer.getheader("Content-Encoding"), gzip.decompress(body)), ("gzip", self.page))

    def test_https_with_a_given_certificate(self):
        cert, key = (os.path.join(self.folder.name, f) for f in ("cert.pem", "key.pem"))
        subprocess.run(["openssl", "req", "-x509", "-newkey", "rsa:2048", "-nodes", "-days", "1", "-subj",
                        "/CN=127.0.0.1", "-addext", "subjectAltName=IP:127.0.0.1", "-keyout", key, "-out", cert],
                       check=True, capture_output=True)
        secure = Server(self.folder.name, "--cert", cert, "--key", key, services=self.SERVICES)
        try:
            answer, body = ask(secure.port, "/", context=ssl.create_default_context(cafile=cert))
            self.assertEqual((answer.status, body), (200, self.page))
            self.assertEqual(answer.getheader("Cross-Origin-Embedder-Policy"), "require-corp")
        finally:
            secure.stop()


@unittest.skipUnless(SERVICES, "$MINIGAMES_SERVICES names no services server")
class ServicesServeTest(ServeTest):
    """The services server must serve the site as serve.py does."""
    SERVICES = True


if __name__ == "__main__":
    unittest.main()
