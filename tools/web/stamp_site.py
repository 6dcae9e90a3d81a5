#!/usr/bin/env python3
"""Writes the browser build's service worker: the template with the build's version and files.

The version is a hash of every file of the site, so any change to the program, the data, the
page or the icons makes a new service worker, which browsers install in place of the old.

    stamp_site.py <site folder> <sw.js template>
"""
import hashlib
import json
import os
import sys

WORKER = "sw.js"
PAGE = "index.html"  # kept as the folder's own address, "./"
# Asked for only when the game is installed (the launcher's icon and splash, iOS's home
# screen), never by a visit: not copied, so a first visit does not download them.
INSTALL_ONLY = {"icon-512.png", "apple-touch-icon.png"}
# The servers' brotli copies of the files (tools/web/precompress.py, written after this):
# another representation of a file, never asked for by name.
COPIES = (".br", ".br.tmp")


def main():
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    site, template = sys.argv[1:]
    files = sorted(f for f in os.listdir(site)
                   if os.path.isfile(os.path.join(site, f)) and f != WORKER and not f.endswith(COPIES))
    if PAGE not in files:
        sys.exit(f"stamp_site: {site} holds no {PAGE}")
    digest = hashlib.sha256()
    for name in files:
        digest.update(name.encode() + b"\0")
        with open(os.path.join(site, name), "rb") as f:
            digest.update(hashlib.sha256(f.read()).digest())
    kept = ["./"] + [f for f in files if f != PAGE and f not in INSTALL_ONLY]
    with open(template, encoding="utf-8") as f:
        worker = f.read().replace("@VERSION@", digest.hexdigest()[:16]).replace("@FILES@", json.dumps(kept))
    with open(os.path.join(site, WORKER), "w", encoding="utf-8") as f:
        f.write(worker)


if __name__ == "__main__":
    main()
