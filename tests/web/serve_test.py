#!/usr/bin/env python3
"""The browser build's server (tools/web/serve.py), run for real on a free loopback port: the
isolation headers, gzip, the validators a second visit is answered 304 with, a changed file
seen at once, and https with a certificate made for the test."""
import gzip
import http.client
import os
import select
import ssl
import subprocess
import sys
import tempfile
import time
import unittest

SERVE = os.path.join(os.path.dirname(__file__), "..", "..", "tools", "web", "serve.py")
START_SECONDS = 20


class Server:
    """serve.py on port 0; the port read back from the line it prints."""

    def __init__(self, folder, *extra):
        self.process = subprocess.Popen([sys.executable, SERVE, "--port", "0", *extra, folder],
                                        stdout=subprocess.PIPE, text=True)
        ready, _, _ = select.select([self.process.stdout], [], [], START_SECONDS)
        line = self.process.stdout.readline() if ready else ""  # "serving http://127.0.0.1:PORT/ ..."
        if not line.startswith("serving "):
            self.stop()
            raise RuntimeError(f"serve.py did not start: {line!r}")
        self.port = int(line.split()[1].rstrip("/").rsplit(":", 1)[1])

    def stop(self):
        self.process.terminate()
        self.process.wait(START_SECONDS)
        self.process.stdout.close()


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
    def setUp(self):
        self.folder = tempfile.TemporaryDirectory()
        self.page = b"<!doctype html><title>t</title>" + b"x" * 4000
        self.write("index.html", self.page)
        self.write("minigames.wasm", bytes(range(256)) * 64)
        self.server = Server(self.folder.name)

    def tearDown(self):
        self.server.stop()
        self.folder.cleanup()

    def write(self, name, body):
        with open(os.path.join(self.folder.name, name), "wb") as f:
            f.write(body)

    def test_every_answer_is_isolated_and_typed(self):
        for path, kind in (("/", "text/html"), ("/minigames.wasm", "application/wasm")):
            answer, _ = ask(self.server.port, path)
            self.assertEqual(answer.status, 200)
            self.assertEqual(answer.getheader("Cross-Origin-Opener-Policy"), "same-origin")
            self.assertEqual(answer.getheader("Cross-Origin-Embedder-Policy"), "require-corp")
            self.assertEqual(answer.getheader("Content-Type"), kind)
        missing, _ = ask(self.server.port, "/nothing.js")
        self.assertEqual(missing.status, 404)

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

    def test_https_with_a_given_certificate(self):
        cert, key = (os.path.join(self.folder.name, f) for f in ("cert.pem", "key.pem"))
        subprocess.run(["openssl", "req", "-x509", "-newkey", "rsa:2048", "-nodes", "-days", "1", "-subj",
                        "/CN=127.0.0.1", "-addext", "subjectAltName=IP:127.0.0.1", "-keyout", key, "-out", cert],
                       check=True, capture_output=True)
        secure = Server(self.folder.name, "--cert", cert, "--key", key)
        try:
            answer, body = ask(secure.port, "/", context=ssl.create_default_context(cafile=cert))
            self.assertEqual((answer.status, body), (200, self.page))
            self.assertEqual(answer.getheader("Cross-Origin-Embedder-Policy"), "require-corp")
        finally:
            secure.stop()


if __name__ == "__main__":
    unittest.main()
