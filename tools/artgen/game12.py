"""Game12, collect the stars on the seesaw: the plank with its hub, the rock pillar it is
pinned on, the stars (Game1's smiling star with its twinkle and burst), the counter and a
sky over the sea, which is where a character who runs off the plank ends up.

The plank is what the character stands on, so it carries the strongest outline and the
warmest colour; its two ends have red-and-white caps so the player sees where the plank
stops; the pillar is cooler and darker so it reads as background structure."""

import random

import game1
from palette import DETAIL, WHITE
from scenes import TALL, cloud, hills
from shading import highlight, shaded
from svg import Defs, circle, document, ellipse, num, paint, path, rect, stroke

PLANK_W, PLANK_H = 1040, 120          # canvas; the board is 10 x 0.5 units, centred
BOARD = (20, 35, 1000, 50)            # x, y, width, height of the board in the canvas
PILLAR_W, PILLAR_H = 300, 1200        # the pin sits 20 px below the canvas top centre
WOOD, WOOD_SHADE, WOOD_GRAIN = "#E0A45E", "#B8763A", "#A86A38"
CAP, CAP_SHADE = "#FF6F5E", "#D94842"
ROCK, ROCK_SHADE, ROCK_DARK = "#9AA7BF", "#6F7C98", "#5E6A85"
METAL, METAL_SHADE = "#D9DEE8", "#9EA7B8"
SEA = ("#3FA7E0", "#2B7FC0", "#1F5E9E")


def plank():
    """The seesaw board: wood with grain, a striped cap at each end, the metal hub in the
    middle (the pin's round head, which also shows that the board turns about it)."""
    defs = Defs()
    x, y, w, h = BOARD
    board = rect(x, y, w, h, 16)
    rng = random.Random(12)
    grain = stroke([path("M %s %s q 40 %s 80 0" % (num(rng.uniform(x + 90, x + w - 170)), num(y + rng.choice((16, 30))),
                                                  num(rng.choice((-5, 5))))) for _ in range(9)],
                   colour=WOOD_GRAIN, width=3)
    caps = []
    for left in (x, x + w - 60):
        caps.append(paint(rect(left, y, 60, h), CAP))
        caps.append(paint([rect(left + 14, y, 12, h), rect(left + 38, y, 12, h)], WHITE))
    cx, cy = PLANK_W / 2, PLANK_H / 2
    hub = shaded(circle(cx, cy, 28), METAL, METAL_SHADE, defs,
                 inner=paint(circle(cx, cy, 10), METAL_SHADE) + stroke(
                     [path("M %s %s L %s %s" % (num(cx - 6), num(cy), num(cx + 6), num(cy)))], width=DETAIL))
    return document(PLANK_W, PLANK_H, [
        shaded(board, WOOD, WOOD_SHADE, defs, inner="".join(caps) + grain),
        paint(rect(x + 70, y + 8, w - 140, 8, 4), WHITE, opacity="0.35"),
        hub,
        highlight(cx - 10, cy - 11, 6, 4, dot=False),
    ], defs)


def pillar():
    """The rock column under the pin: a wedge-shaped stone cap meeting the hub, then a
    column that runs off the bottom of the screen into the sea."""
    defs = Defs()
    cx = PILLAR_W / 2
    wedge = path("M %s 20 L %s 190 L %s 190 Z" % (num(cx), num(cx + 95), num(cx - 95)))
    column = path("M %s 180 C %s 420 %s 700 %s %s L %s %s C %s 700 %s 420 %s 180 Z" % (
        num(cx - 70), num(cx - 90), num(cx - 110), num(cx - 130), num(PILLAR_H),
        num(cx + 130), num(PILLAR_H), num(cx + 110), num(cx + 90), num(cx + 70)))
    rng = random.Random(3)
    cracks = stroke([path("M %s %s l %s 40 l %s 50" % (num(cx + rng.uniform(-50, 40)), num(rng.uniform(260, 1050)),
                                                     num(rng.uniform(-14, 14)), num(rng.uniform(-14, 14))))
                     for _ in range(7)], colour=ROCK_DARK, width=DETAIL)
    spots = paint([ellipse(cx + rng.uniform(-60, 60), rng.uniform(300, 1150), rng.uniform(8, 16), rng.uniform(5, 9))
                   for _ in range(14)], ROCK_SHADE)
    return document(PILLAR_W, PILLAR_H, [
        shaded(column, ROCK, ROCK_SHADE, defs, inner=spots + cracks),
        shaded(wedge, METAL, METAL_SHADE, defs),
        highlight(cx - 40, 300, 14, 40, rot=0),
    ], defs)


def background():
    """A bright sky over the open sea: soft clouds, far islands, waves at the bottom edge
    (the drop a character falls into). No outlines."""
    w, h = TALL
    defs = Defs()
    sky = defs.linear([(0, "#62C3F7"), (0.6, "#A8E0FF"), (1, "#DDF4FF")])
    sea = defs.linear([(0, SEA[0]), (0.5, SEA[1]), (1, SEA[2])])
    rng = random.Random(21)
    clouds = [cloud(rng.uniform(120, 960), y, rng.uniform(0.8, 1.3), opacity="0.75") for y in range(360, 1500, 380)]
    waves = [path("M 0 %s " % num(y) + "".join("q 45 -22 90 0 " for _ in range(w // 90 + 1)))
             for y in (1860, 1990, 2130, 2260)]
    return document(w, h, [
        paint(rect(0, 0, w, h), sky),
        paint(circle(880, 780, 110), "#FFF4C2", opacity="0.9"),
        "".join(clouds),
        hills(1800, "#8CCBB0", 3, 60),
        paint(rect(0, 1790, w, h - 1790), sea),
        stroke(waves, colour=WHITE, width=8),
        paint([ellipse(rng.uniform(0, w), rng.uniform(1900, 2300), rng.uniform(20, 50), 5) for _ in range(16)], WHITE,
              opacity="0.4"),
    ], defs)


def files():
    return {
        "Game/Game12/Seesaw": plank(),
        "Game/Game12/Pillar": pillar(),
        "Game/Game12/Star": game1.star(False),
        "Game/Game12/Star_Twinkle": game1.star(True),
        **{"Game/Game12/StarBurst%d" % f: game1.burst(f) for f in range(4)},
        "Game/Game12/StarCounter": game1.star_counter(),
        "Game/Game12/Background": background(),
    }
