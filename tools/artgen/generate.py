"""Writes the game's SVG art into assets/art/. The art is described here as code so the
characters and the UI kit stay on model and in one palette; the SVG files it writes are
the sources the build bakes. Run from anywhere:  python3 tools/artgen/generate.py"""

import os
import sys

import characters
import game0
import game1
import game2
import game3
import game4
import game4_extra
import game5
import game6
import game6_extra
import game7
import game8
import game9
import game10
import game11
import game12
import game13
import game14
import feel
import icons
import scenes
import store
import ui

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "assets", "art"))
MODULES = [characters, ui, icons, scenes, game0, game1, game2, game3, game4, game5, game6, game7, game8, game10, game11, game12, game13, store, game4_extra, game6_extra, game9, game14, feel]


def main():
    written = 0
    for module in MODULES:
        for resource, svg in module.files().items():
            target = os.path.join(ROOT, resource + ".svg")
            os.makedirs(os.path.dirname(target), exist_ok=True)
            with open(target, "w", encoding="utf-8") as f:
                f.write(svg)
            written += 1
    print("artgen: wrote %d SVG files under %s" % (written, ROOT))
    return 0


if __name__ == "__main__":
    sys.exit(main())
