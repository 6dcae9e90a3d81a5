#!/usr/bin/env python3
"""Draws the home-screen icons of the browser build from the game's own art.

One of the game's characters on the menu's sky, as PNG files at the sizes phones ask for,
their colours reduced to a palette when pngquant is there (as the art of the browser build:
every byte is downloaded once, and the icons are a few flat colours).
The character keeps inside the middle 80 % of the square, the part a round or squircle mask
("maskable") always shows, so one picture serves every launcher.

    make_icons.py <character svg> <output folder>
"""
import os
import re
import shutil
import subprocess
import sys

# The menu background's sky (art/UI/Main/Background.svg), top to bottom.
SKY_TOP, SKY_BOTTOM = "#7FD0FF", "#D7F3FF"
# Android's launcher and install prompt ask for 192 and 512; iOS takes a 180 touch icon.
SIZES = {"icon-192.png": 192, "icon-512.png": 512, "apple-touch-icon.png": 180}
VIEW = 100  # the icon's own units
SAFE_SHARE = 0.8  # of the side, always visible under a launcher's mask
CHARACTER_SHARE = 0.7  # of the side, inside the safe part
QUANTIZE = ["--quality=65-95", "--skip-if-larger", "--force"]  # as tools/bake_svg.cmake reduces the art


def icon_svg(character):
    """The icon as one SVG: the sky, and the character's SVG nested in the middle."""
    inner = re.sub(r"<\?xml[^>]*\?>", "", character).strip()
    size = VIEW * CHARACTER_SHARE
    offset = (VIEW - size) / 2
    root = re.match(r"<svg\b[^>]*>", inner).group(0)
    placed = re.sub(r'\s(width|height)="[^"]*"', "", root).replace(
        "<svg", f'<svg x="{offset}" y="{offset}" width="{size}" height="{size}"', 1)
    inner = placed + inner[len(root):]
    return (
        f'<svg xmlns="http://www.w3.org/2000/svg" width="{VIEW}" height="{VIEW}" viewBox="0 0 {VIEW} {VIEW}">'
        f'<defs><linearGradient id="sky" x1="0" y1="0" x2="0" y2="1">'
        f'<stop offset="0" stop-color="{SKY_TOP}"/><stop offset="1" stop-color="{SKY_BOTTOM}"/></linearGradient></defs>'
        f'<rect width="{VIEW}" height="{VIEW}" fill="url(#sky)"/>{inner}</svg>'
    )


def main():
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    character, folder = sys.argv[1:]
    assert CHARACTER_SHARE <= SAFE_SHARE
    os.makedirs(folder, exist_ok=True)
    with open(character, encoding="utf-8") as f:
        svg = icon_svg(f.read())
    pngquant = shutil.which("pngquant")
    for name, size in SIZES.items():
        path = os.path.join(folder, name)
        subprocess.run(["rsvg-convert", "-w", str(size), "-h", str(size), "-o", path], input=svg.encode(), check=True)
        if pngquant:
            # 98 and 99 are its answers for a picture it leaves as drawn (too few colours kept).
            done = subprocess.run([pngquant, *QUANTIZE, "--output", path, path])
            if done.returncode not in (0, 98, 99):
                sys.exit(f"make_icons: pngquant failed on {name}")


if __name__ == "__main__":
    main()
