"""Game4, shake down the grapes: the pergola that holds the vine (the support), the vine
stem with its leaves and the points the bunches hang from, two grape bunches, a single
grape and the vineyard background."""

import math
import random

from compose import blob
from palette import INK, LEAF, LEAF_SHADE, OUTLINE, WHITE
from scenes import TALL, hills
from shading import highlight, shaded
from svg import Defs, circle, document, ellipse, group, num, outlined, paint, path, rect, stroke, transform

GRAPE, GRAPE_SHADE = "#9466E0", "#6C43B8"
WOOD, WOOD_SHADE, WOOD_LIGHT = "#C98A4B", "#A86A38", "#E0A566"
VINE, VINE_SHADE = "#8A5A35", "#6B4226"
BUNCH_W, BUNCH_H = 200, 260
STEM_W, STEM_H = 1000, 300
HANG_X = [140, 380, 620, 860]     # where the bunches hang from the stem (canvas x)
HANG_Y = 236                      # the vine's low points (canvas y)
SUPPORT_W, SUPPORT_H = 1160, 1300
BEAM_Y = 70                       # top of the pergola's beam (canvas y)


def grape(cx, cy, r, defs):
    return shaded(circle(cx, cy, r), GRAPE, GRAPE_SHADE, defs, light_offset=(-r * 0.2, -r * 0.28)) + highlight(
        cx - r * 0.38, cy - r * 0.38, r * 0.26, r * 0.16, dot=False)


ROWS = {  # bunch shapes: grapes per row, from the top
    0: [4, 5, 4, 3, 2, 1],
    1: [5, 4, 4, 3, 2],
}


def bunch(kind):
    """A bunch hanging from its stalk; the stalk's top is the top centre of the sprite."""
    defs = Defs()
    r = 19
    cx = BUNCH_W / 2
    out = [stroke(path("M %s 0 Q %s 24 %s 44" % (num(cx), num(cx + 10), num(cx))), colour=INK, width=10 + 2 * OUTLINE),
           stroke(path("M %s 0 Q %s 24 %s 44" % (num(cx), num(cx + 10), num(cx))), colour=VINE, width=10)]
    leaf_shape = vine_leaf(cx + 34, 32, 34, -20)
    y = 58
    for row, count in enumerate(ROWS[kind]):
        for i in range(count):
            x = cx + (i - (count - 1) / 2) * (r * 1.75)
            out.append(grape(x, y + (3 if i % 2 else 0), r, defs))
        y += r * 1.55
    out.append(outlined(leaf_shape, LEAF))
    out.append(stroke(path("M %s 32 L %s 16" % (num(cx + 34), num(cx + 52))), colour=LEAF_SHADE, width=3))
    return document(BUNCH_W, BUNCH_H, out, defs)


def single_grape(size=60):
    defs = Defs()
    c = size / 2
    return document(size, size, [
        stroke(path("M %s 14 L %s 7" % (num(c), num(c + 6))), colour=INK, width=10),
        stroke(path("M %s 14 L %s 7" % (num(c), num(c + 6))), colour=VINE, width=4),
        grape(c, c + 4, 18, defs),
    ], defs)


def vine_leaf(cx, cy, r, rot):
    """A five-lobed grape leaf."""
    radii = [r, r * 0.62, r * 0.95, r * 0.6, r * 0.8, r * 0.55, r * 0.8, r * 0.6, r * 0.95, r * 0.62]
    return blob(cx, cy, radii, rot=rot - 90)


def stem():
    """The vine under the beam: it sags between the ties, and each sag's low point (HANG_X,
    HANG_Y) is where a bunch's stalk meets it."""
    defs = Defs()
    ties = [20, 260, 500, 740, 980]
    d = "M %s 40" % num(ties[0])
    for a, low, b in zip(ties, HANG_X, ties[1:]):
        d += " Q %s %s %s 40" % (num(low), num(2 * HANG_Y - 40), num(b))
    vine = path(d)
    tendrils = [path("M %s 120 q 18 10 10 28 q -8 12 -18 2 q -6 -10 6 -12" % num(x)) for x in (200, 560, 920)]
    leaves = []
    rng = random.Random(4)
    for x in ties:
        for dx, dy, size, rot in ((-34, 40, 34, -30), (30, 44, 30, 35)):
            if 0 < x + dx < STEM_W:       # the end ties get their inner leaf only
                leaves.append((x + dx, 40 + dy, size * rng.uniform(0.9, 1.1), rot))
    for a, low, b in zip(ties, HANG_X, ties[1:]):
        for t, rot in ((0.3, -60), (0.72, 50)):
            x = (1 - t) ** 2 * a + 2 * t * (1 - t) * low + t * t * b
            y = (1 - t) ** 2 * 40 + 2 * t * (1 - t) * (2 * HANG_Y - 40) + t * t * 40
            leaves.append((x, y - 12, 24 * rng.uniform(0.9, 1.1), rot))
    leaf_shapes = [vine_leaf(x, y, s, rot) for x, y, s, rot in leaves]
    veins = stroke([path("M %s %s L %s %s" % (num(x), num(y), num(x + s * 0.6 * math.sin(math.radians(rot))),
                                               num(y - s * 0.6 * math.cos(math.radians(rot)))))
                    for x, y, s, rot in leaves], colour=LEAF_SHADE, width=3)
    return document(STEM_W, STEM_H, [
        stroke(tendrils, colour=LEAF_SHADE, width=4),
        stroke(vine, colour=INK, width=18 + 2 * OUTLINE), stroke(vine, colour=VINE, width=18),
        stroke(vine, colour=VINE_SHADE, width=5),
        paint([rect(x - 16, 30, 32, 22, 6) for x in ties], INK),
        paint([rect(x - 12, 34, 24, 14, 4) for x in ties], "#E8D3A8"),
        outlined(leaf_shapes, LEAF), veins,
    ], defs)


def plank(x, y, w, h, defs):
    grain = stroke([path("M %s %s L %s %s" % (num(x + 14), num(y + h * f), num(x + w - 14), num(y + h * f)))
                    for f in (0.35, 0.7)] if w > h else
                   [path("M %s %s L %s %s" % (num(x + w * f), num(y + 14), num(x + w * f), num(y + h - 14)))
                    for f in (0.35, 0.7)], colour=WOOD_SHADE, width=4)
    return shaded(rect(x, y, w, h, 12), WOOD, WOOD_SHADE, defs, inner=grain)


def support():
    """The pergola: two posts and a beam with rafter ends. The vine stem hangs under the
    beam; the posts stand on the grass at the bottom of the canvas."""
    defs = Defs()
    w, h = SUPPORT_W, SUPPORT_H
    posts = [plank(80, BEAM_Y + 40, 70, h - BEAM_Y - 40 - OUTLINE, defs),
             plank(w - 150, BEAM_Y + 40, 70, h - BEAM_Y - 40 - OUTLINE, defs)]
    rafters = [plank(x - 22, BEAM_Y - 50, 44, 60, defs) for x in range(120, w - 60, 230)]
    return document(w, h, rafters + posts + [
        plank(OUTLINE, BEAM_Y, w - 2 * OUTLINE, 64, defs),
        paint(rect(30, BEAM_Y + 8, w - 60, 10, 5), WHITE, opacity="0.3"),
        paint([circle(115, BEAM_Y + 32, 7), circle(w - 115, BEAM_Y + 32, 7)], WOOD_SHADE),
    ], defs)


def background():
    """Vineyard hills under a warm sky: rows of vines on the far slopes, grass in front."""
    w, h = TALL
    defs = Defs()
    sky = defs.linear([(0, "#7FCBFF"), (0.6, "#D7F0FF"), (1, "#FFF0D0")])
    rows = []
    for i, y in enumerate(range(1500, 1780, 46)):
        rows.append(paint(rect(-20, y, w + 40, 14, 7), "#6FB65F", opacity="0.55"))
    return document(w, h, [
        paint(rect(0, 0, w, h), sky),
        paint(circle(820, 520, 120), "#FFF4C2"), paint(circle(820, 520, 190), "#FFF4C2", opacity="0.3"),
        paint([ellipse(230, 700, 140, 40), circle(190, 670, 54), circle(260, 660, 64)], WHITE, opacity="0.8"),
        hills(1500, "#B7DE9B", 3, 200),
        hills(1640, "#9DD383", 4, 120),
    ] + rows + [
        hills(1900, "#86C96E", 3, 80),
        paint(rect(0, 1960, w, h - 1960), "#78C262"),
        paint([ellipse(x, 2040 + (x % 3) * 30, 60, 14) for x in range(60, w, 170)], "#6AB457"),
    ], defs)


def files():
    out = {"Game/Game4/Bunch%d" % k: bunch(k) for k in ROWS}
    out["Game/Game4/Grape"] = single_grape()
    out["Game/Game4/Stem"] = stem()
    out["Game/Game4/Support"] = support()
    out["Game/Game4/Background"] = background()
    return out
