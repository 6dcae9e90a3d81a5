#!/usr/bin/env python3
"""Writes NAME.br beside every file of the browser build's site, at brotli's best (quality 11,
a 16 MB window): the servers (tools/web/serve.py, minigames-services --static) send it to a
browser that takes brotli, a fifth fewer bytes than gzip for the game's wasm and data. Only a
file newer than its copy is compressed again; a copy whose file is gone is removed, and one no
smaller than its file (a PNG) is not kept.

    precompress.py <site folder>
"""
import concurrent.futures
import os
import subprocess
import sys

SUFFIX = ".br"
BROTLI = ["brotli", "--quality=11", "--lgwin=24", "--force", "--no-copy-stat"]  # stamped now: after its file
# Below this, a header's worth of bytes: not worth a copy.
SMALLEST = 256


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    site = sys.argv[1]
    names = set(os.listdir(site))
    for name in names:
        if name.endswith(SUFFIX) and name[: -len(SUFFIX)] not in names:
            os.remove(os.path.join(site, name))
    stale = []
    for name in sorted(names):
        path = os.path.join(site, name)
        if name.endswith(SUFFIX) or not os.path.isfile(path) or os.path.getsize(path) < SMALLEST:
            continue
        copy = path + SUFFIX
        if not os.path.exists(copy) or os.path.getmtime(copy) < os.path.getmtime(path):
            stale.append(path)
    # The big two take most of the time: one process each, beside the rest.
    with concurrent.futures.ThreadPoolExecutor(max_workers=max(2, os.cpu_count() // 4)) as pool:
        failures = [f for f in pool.map(compress, stale) if f]
    if failures:
        sys.exit("precompress: " + "; ".join(failures))


def compress(path):
    """None, or what went wrong. Written aside and renamed: a copy is whole or absent."""
    aside = path + SUFFIX + ".tmp"
    run = subprocess.run(BROTLI + ["--output=" + aside, path], capture_output=True)
    if run.returncode != 0:
        return f"brotli failed on {path}: {run.stderr.decode(errors='replace').strip()}"
    if os.path.getsize(aside) >= os.path.getsize(path):
        os.remove(aside)  # already compressed (a PNG): the servers' gzip answers it
    else:
        os.chmod(aside, 0o644)  # readable as the file is, whoever serves it
        os.replace(aside, path + SUFFIX)
    return None


if __name__ == "__main__":
    main()
