"""Game11, jump up the platforms with the power bar: the floating grass platform the
character hops between, the power bar in its three widths of marked zone (the zone is
drawn from the same numbers the game tests a tap against), the needle that sweeps it, and
the sky the platforms float in.

The zone is told apart from the rest of the bar by more than its green: it is lighter,
striped, and framed by two white edge posts, so it reads in grey too."""

import random

from compose import blob, sparkle
from palette import BUTTONS, GOLD, GRASS, GRASS_SHADE, INK, OUTLINE, TROUGH, WHITE
from scenes import TALL, cloud, hills
from shading import highlight, shaded
from svg import Defs, document, group, num, outlined, paint, path, rect, stroke

PLATFORM_W, PLATFORM_H = 220, 110
PLATFORM_TOP = 10          # the walking line: the grass's top edge (canvas y)
SOIL, SOIL_SHADE = "#C98A4B", "#9E6536"

# The power bar: bar units BAR_MIN .. BAR_MAX run from TRACK_X0 to TRACK_X1 of the canvas.
BAR_W, BAR_H = 920, 150
TRACK_X0, TRACK_X1 = 40, 880
TRACK_Y, TRACK_H = 37, 76
BAR_MIN, BAR_MAX = 0.0, 10.0
ZONES = [(3.1, 6.9), (3.75, 6.25), (4.4, 5.6)]   # long_bar0, long_bar1, long_bar2
ZONE, ZONE_SHADE, ZONE_LIGHT = "#7BE36F", BUTTONS["Green"][1], "#C9F7BE"
OUTSIDE = "#E2587A"        # the miss part of the bar, a muted red under the dark rim
NEEDLE_W, NEEDLE_H = 64, 200


def bar_x(value):
    return TRACK_X0 + (TRACK_X1 - TRACK_X0) * (value - BAR_MIN) / (BAR_MAX - BAR_MIN)


def platform():
    """A floating island: a grass slab on a clod of earth that tapers to a rounded tip. The
    grass's top edge (PLATFORM_TOP) is where the character's soles rest."""
    defs = Defs()
    w = PLATFORM_W
    clod = path("M 20 30 L 200 30 C 204 58 176 70 160 84 C 146 96 128 104 110 104 C 92 104 76 98 62 86 "
                "C 44 72 16 60 20 30 Z")
    soil = shaded(clod, SOIL, SOIL_SHADE, defs, inner=paint(
        [rect(60, 70, 14, 10, 5), rect(130, 80, 18, 10, 5), rect(98, 94, 10, 8, 4)], SOIL_SHADE))
    grass = shaded(rect(OUTLINE, PLATFORM_TOP, w - 2 * OUTLINE, 34, 16), GRASS, GRASS_SHADE, defs)
    tufts = paint([path("M %s 44 q 6 12 12 0 q 6 12 12 0 Z" % num(x)) for x in (24, 92, 160)], GRASS)
    return document(PLATFORM_W, PLATFORM_H, [
        soil, grass, tufts,
        highlight(46, PLATFORM_TOP + 10, 18, 6, rot=-8, dot=False),
    ], defs)


def zone_band(lo, hi, defs):
    """The marked zone from bar value lo to hi: light green with white stripes (drawn inside
    the track), and two white edge posts standing a little proud of it at its exact ends."""
    x0, x1 = bar_x(lo), bar_x(hi)
    band = rect(x0, TRACK_Y, x1 - x0, TRACK_H)
    clip = defs.clip(band)
    stripes = [path("M %s %s l 26 0 l -40 %s l -26 0 Z" % (num(x), num(TRACK_Y), num(TRACK_H)))
               for x in range(int(x0) - 40, int(x1) + 60, 44)]
    posts = [rect(x - 5, TRACK_Y - 14, 10, TRACK_H + 28, 5) for x in (x0, x1)]
    fill = [paint(band, ZONE),
            group(paint(stripes, ZONE_LIGHT, opacity="0.7")
                  + paint(rect(x0, TRACK_Y + TRACK_H - 14, x1 - x0, 14), ZONE_SHADE, opacity="0.6"), clip_path=clip)]
    return fill, outlined(posts, WHITE, width=4)


def bar(zone):
    """The power bar: a dark rim round a red track with the marked zone in its middle."""
    defs = Defs()
    lo, hi = zone
    track = rect(TRACK_X0, TRACK_Y, TRACK_X1 - TRACK_X0, TRACK_H, 12)
    inner = defs.clip(track)
    zone_fill, zone_posts = zone_band(lo, hi, defs)
    return document(BAR_W, BAR_H, [
        outlined(rect(OUTLINE + 8, 18, BAR_W - 2 * OUTLINE - 16, BAR_H - 36, 38), TROUGH),
        group([paint(track, OUTSIDE),
               paint(rect(TRACK_X0, TRACK_Y, TRACK_X1 - TRACK_X0, 12), WHITE, opacity="0.25")]
              + zone_fill, clip_path=inner),
        zone_posts,
        stroke(track, colour=INK, width=4),
        paint(rect(60, 24, BAR_W - 120, 6, 3), WHITE, opacity="0.3"),
    ], defs)


def needle():
    """The sweeping marker: a white post with a gold arrowhead at each end, centred on the
    bar position."""
    cx = NEEDLE_W / 2
    heads = [path("M %s 6 L %s 6 L %s 42 Z" % (num(cx - 26), num(cx + 26), num(cx))),
             path("M %s %s L %s %s L %s %s Z" % (num(cx - 26), num(NEEDLE_H - 6), num(cx + 26), num(NEEDLE_H - 6),
                                                num(cx), num(NEEDLE_H - 42)))]
    return document(NEEDLE_W, NEEDLE_H, [
        outlined(rect(cx - 8, 30, 16, NEEDLE_H - 60, 8), WHITE),
        outlined(heads, GOLD),
    ])


def background():
    """A high summer sky: far floating islands and clouds above, rolling hills at the bottom
    where the climb starts. No ink, so the outlined platforms stand out."""
    w, h = TALL
    defs = Defs()
    sky = defs.linear([(0, "#5EB8F2"), (0.55, "#A9DEFF"), (1, "#E4F6FF")])
    rng = random.Random(11)
    clouds = [cloud(rng.uniform(80, w - 80), y, rng.uniform(0.8, 1.3), opacity="0.85")
              for y in range(160, 1600, 290)]
    far_islands = [paint(blob(x, y, [70, 46, 30, 26, 30, 46, 70, 34, 30, 34]), "#8FC9E8", opacity="0.7")
                   for x, y in ((180, 520), (900, 980), (260, 1380))]
    return document(w, h, [
        paint(rect(0, 0, w, h), sky),
        paint([sparkle(x, y, 10) for x, y in ((140, 300), (960, 620), (600, 180), (420, 860))], WHITE,
              opacity="0.6"),
    ] + far_islands + clouds + [
        hills(1880, "#B5E3A2", 3, 150),
        hills(2020, "#8FD47C", 4, 90),
        paint(rect(0, 2140, w, h - 2140), GRASS),
        paint([path("M %s 2200 q 8 -22 16 0" % num(x)) for x in range(40, w, 120)], GRASS_SHADE),
    ], defs)


def files():
    out = {"Game/Game11/Game11/long_bar%d" % k: bar(zone) for k, zone in enumerate(ZONES)}
    out["Game/Game11/Platform"] = platform()
    out["Game/Game11/Needle"] = needle()
    out["Game/Game11/Background"] = background()
    return out
