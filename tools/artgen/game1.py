"""Game1, dodge the stones and collect the stars: three stone shapes, the star with its
twinkle and its collect burst, the star counter and the night-sky background.

Stones and stars differ in shape first (lumpy grey rocks with frowning brows and speed
streaks vs. a gold five-pointed star with a smile), then in colour and lightness.
A stone flies along its own up axis (the scene turns it to face the centre), so its
streaks trail below it and its face looks the way it flies."""

import math
import random

from compose import blob, cheeks, counter_pill, eyes, smile, sparkle
from palette import DETAIL, GOLD, GOLD_LIGHT, GOLD_SHADE, INK, WHITE
from scenes import TALL, cloud
from shading import highlight, shaded
from svg import Defs, circle, document, ellipse, group, num, outlined, paint, path, rect, stroke
from ui import star_path

STONE_W, STONE_H = 110, 150      # the rock (about 0.8 units across) is centred; streaks below
STONE_C = (55, 70)
STONES = [  # outline radii round the centre, base, shade, speckle
    ([40, 38, 41, 39, 42, 40, 37, 41], "#A89A8E", "#7D6E66", "#8F8076"),
    ([44, 38, 44, 40, 46, 36, 43, 40], "#9BA1B3", "#6E7489", "#828899"),
    ([46, 32, 28, 34, 46, 32, 28, 34], "#C4A680", "#967858", "#AD8E69"),
]
STAR = 200
SKY = ("#27336B", "#44468F", "#7C62A8")


def facets(cx, cy, radii):
    """An angular rock: straight sides (the round outline joins soften its corners)."""
    n = len(radii)
    pts = ["%s %s" % (num(cx + r * math.cos(math.radians(-80 + 360 * i / n))),
                      num(cy + r * math.sin(math.radians(-80 + 360 * i / n)))) for i, r in enumerate(radii)]
    return path("M " + " L ".join(pts) + " Z")


def stone(index):
    radii, base, shade, speck = STONES[index]
    cx, cy = STONE_C
    defs = Defs()
    body = facets(cx, cy, radii) if index == 1 else blob(cx, cy, radii, rot=-90 + index * 20)
    dots = paint([circle(cx - 20, cy + 14, 6), circle(cx + 16, cy + 20, 4.5), circle(cx - 4, cy + 26, 3.5),
                  circle(cx + 24, cy - 4, 3)], speck)
    crack = stroke(path("M %s %s l 9 5 l -3 9 l 8 6" % (num(cx - 34), num(cy + 2))), colour=INK,
                   width=3) if index == 2 else ""
    streaks = stroke([path("M %s %s L %s %s" % (num(cx + dx), num(cy + 50), num(cx + dx), num(cy + 50 + length)))
                      for dx, length in ((-20, 14), (0, 24), (20, 14))], colour=WHITE, width=6)
    brows = stroke([path("M %s %s L %s %s" % (num(cx - 22), num(cy - 24), num(cx - 7), num(cy - 17))),
                    path("M %s %s L %s %s" % (num(cx + 22), num(cy - 24), num(cx + 7), num(cy - 17)))],
                   width=DETAIL + 1)
    frown = stroke(path("M %s %s Q %s %s %s %s" % (num(cx - 8), num(cy + 2), num(cx), num(cy - 4), num(cx + 8),
                                                   num(cy + 2))), width=DETAIL)
    return document(STONE_W, STONE_H, [
        group(streaks, opacity="0.55"),
        shaded(body, base, shade, defs, inner=dots + crack),
        highlight(cx - 20, cy - 22, 9, 5.5),
        eyes([(cx - 12, cy - 9), (cx + 12, cy - 9)], 5, 6.5),
        brows, frown,
    ], defs)


def star_body(cx, cy, r, defs, glint=False):
    shape = star_path(cx, cy, r, inner=0.52)
    face = (eyes([(cx - 13, cy - 2), (cx + 13, cy - 2)], 6, 8)
            + cheeks([(cx - 24, cy + 10), (cx + 24, cy + 10)], 7, 4.5)
            + smile(cx, cy + 10, 8, 8))
    extra = outlined(sparkle(cx + r * 0.72, cy - r * 0.62, 20), WHITE, width=3) if glint else ""
    return (shaded(shape, GOLD, GOLD_SHADE, defs) + highlight(cx - r * 0.28, cy - r * 0.3, r * 0.12, r * 0.08)
            + face + extra)


def star(glint):
    """The collectible star in a soft glow (the glow keeps it readable on the dark sky);
    the glint frame alternates with the plain one as a twinkle."""
    defs = Defs()
    c = STAR / 2
    glow = defs.radial([(0, GOLD_LIGHT, 0.75 if glint else 0.55), (0.6, GOLD_LIGHT, 0.25), (1, GOLD_LIGHT, 0)])
    return document(STAR, STAR, [paint(circle(c, c, c), glow), star_body(c, c + 6, 76, defs, glint)], defs)


def burst(frame):
    """The pick-up: a ring and small stars flying outward, four frames."""
    c = STAR / 2
    ring_r = 34 + 20 * frame
    ring = stroke(circle(c, c, ring_r), colour=GOLD_LIGHT, width=max(3, 16 - 4 * frame))
    out = [group(ring, opacity=num(1 - 0.22 * frame))]
    dist = 44 + 14 * frame
    size = 16 - 3 * frame
    for i in range(6):
        a = math.radians(-90 + 60 * i + 30 * (frame % 2))
        x, y = c + dist * math.cos(a), c + dist * math.sin(a)
        if i % 2 == 0:
            out.append(outlined(star_path(x, y, size), GOLD, width=3))
        else:
            out.append(paint(sparkle(x, y, size * 1.1), WHITE))
    if frame == 0:
        out.append(paint(circle(c, c, 26), WHITE, opacity="0.8"))
    return document(STAR, STAR, out)


def star_counter(width=300, height=130):
    """The pill behind the stars-still-to-collect label (number in white, right part)."""
    defs = Defs()
    icon = star_body(height * 0.5, height * 0.52, 54, defs)
    return document(width, height, counter_pill(width, height, icon), defs)


def background():
    """A night sky: no outlines, soft tonal shapes, the stars left to the foreground."""
    w, h = TALL
    defs = Defs()
    sky = defs.linear([(0, SKY[0]), (0.55, SKY[1]), (1, SKY[2])])
    glow = defs.radial([(0, "#B9A6FF", 0.35), (1, "#B9A6FF", 0)])
    rng = random.Random(11)
    dots = [circle(rng.uniform(0, w), rng.uniform(0, h), rng.uniform(1.5, 4)) for _ in range(120)]
    wisps = [ellipse(rng.uniform(0, w), rng.uniform(300, h - 300), rng.uniform(160, 320), rng.uniform(40, 80),
                     rot=rng.uniform(-20, 20)) for _ in range(9)]
    return document(w, h, [
        paint(rect(0, 0, w, h), sky),
        paint(ellipse(300, 900, 700, 500), glow), paint(ellipse(850, 1700, 600, 450), glow),
        paint(wisps, WHITE, opacity="0.05"),
        paint(dots, WHITE, opacity="0.35"),
        paint(circle(860, 420, 80), "#FFF1C2", opacity="0.85"),
        paint(circle(832, 400, 16) + circle(880, 448, 10) + circle(884, 392, 7), "#E9D9A6", opacity="0.85"),
        cloud(160, 1980, 2.2, "#A58CD0", "0.35"), cloud(820, 2060, 2.6, "#A58CD0", "0.3"),
        cloud(880, 260, 1.4, "#5A5AA8", "0.35"),
    ], defs)


def files():
    out = {"Game/Game1/Stone%d" % i: stone(i) for i in range(len(STONES))}
    out["Game/Game1/Star"] = star(False)
    out["Game/Game1/Star_Twinkle"] = star(True)
    for frame in range(4):
        out["Game/Game1/StarBurst%d" % frame] = burst(frame)
    out["Game/Game1/StarCounter"] = star_counter()
    out["Game/Game1/Background"] = background()
    return out
