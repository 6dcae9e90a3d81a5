"""Game3, stack the monsters: four sliding block monsters (each its own colour, silhouette
and face, all with a flat top and bottom so they stack), the landing puff, the ground and
the sky. The monsters face the camera, so they need no mirroring whichever side they
slide in from."""

import random

from compose import blob, cheeks, eyes, open_mouth, smile
from palette import DETAIL, GRASS, GRASS_SHADE, INK, OUTLINE, SKY_BOTTOM, SKY_TOP, WHITE
from scenes import TALL, cloud, hills
from shading import highlight, shaded
from svg import Defs, circle, document, ellipse, group, num, outlined, paint, path, rect, stroke

MONSTER_W, MONSTER_H = 150, 150      # canvas; the body box is 1.3 x 1.0 units, centred
BOX = (10, 25, 130, 100)             # x, y, width, height of the body box in the canvas
PUFF_W, PUFF_H = 320, 130
GROUND_W, GROUND_H = 1300, 300
DUST, DUST_SHADE = "#FFF0D4", "#E3C79C"   # warmer than the sky's clouds


def body_box(radius=30):
    """The body in the drawing's own frame (the box 15 px from the top of a 130 px frame),
    shifted into the canvas by `monster`."""
    x, _, w, h = BOX
    y = 15
    return rect(x, y, w, h, radius)


def cyclops(defs):
    """Teal, one big eye."""
    base, shade = "#3FC9B0", "#22A08C"
    return [
        shaded(body_box(), base, shade, defs),
        highlight(36, 34, 10, 6),
        paint(ellipse(75, 58, 24, 24), WHITE), group(ellipse(75, 58, 24, 24), fill="none", stroke=INK,
                                                    stroke_width=DETAIL),
        eyes([(78, 60)], 10, 12),
        smile(75, 88, 14, 9),
        paint([circle(30, 92, 4), circle(120, 96, 5), circle(112, 36, 3.5)], shade),
    ]


def horned(defs):
    """Orange, two short horns, fangs."""
    base, shade = "#FF9A3D", "#D9722A"
    horns = [path("M 28 28 Q 22 4 34 -2 Q 38 14 46 20 Z"), path("M 122 28 Q 128 4 116 -2 Q 112 14 104 20 Z")]
    return [
        outlined(horns, "#FFF1D6"),
        shaded(body_box(), base, shade, defs),
        highlight(36, 36, 10, 6),
        eyes([(56, 58), (94, 58)], 8, 10),
        cheeks([(40, 76), (110, 76)], 9, 5),
        open_mouth(75, 80, 16, 8),
        paint([path("M 64 80 L 69 90 L 74 80 Z"), path("M 76 80 L 81 90 L 86 80 Z")], WHITE),
    ]


def fluffy(defs):
    """Pink, scalloped fluffy sides, sleepy happy eyes and a tongue."""
    base, shade = "#FF8FC8", "#D9629F"
    x, _, w, h = BOX
    y = 15
    tufts = [circle(x + 9, y + 24 + 26 * i, 12) for i in range(3)] + [circle(x + w - 9, y + 24 + 26 * i, 12)
                                                                     for i in range(3)]
    body = [body_box(26)] + tufts
    happy = stroke([path("M 48 60 Q 57 48 66 60"), path("M 84 60 Q 93 48 102 60")], width=DETAIL + 1)
    return [
        shaded(body, base, shade, defs),
        highlight(40, 34, 10, 6),
        happy,
        cheeks([(42, 74), (108, 74)], 9, 5, opacity="0.75"),
        open_mouth(75, 74, 12, 9),
    ]


def antenna(defs):
    """Blue-violet, an antenna with a ball, stripes across the belly, three eyes."""
    base, shade = "#6F86F0", "#4B5FCB"
    stripes = paint([rect(0, 86, 150, 9), rect(0, 102, 150, 7)], shade)
    return [
        stroke(path("M 75 16 Q 70 6 80 0"), colour=INK, width=10), stroke(path("M 75 16 Q 70 6 80 0"),
                                                                       colour="#A8B6FF", width=4),
        outlined(circle(82, 4, 7), "#FFD447", width=4),
        shaded(body_box(22), base, shade, defs, inner=stripes),
        highlight(34, 34, 10, 6),
        eyes([(48, 50), (75, 44), (102, 50)], 7, 9),
        smile(75, 68, 12, 8),
    ]


MONSTERS = [cyclops, horned, fluffy, antenna]


def monster(kind):
    defs = Defs()
    return document(MONSTER_W, MONSTER_H, group(MONSTERS[kind](defs), transform="translate(0 %d)" % (BOX[1] - 15)),
                    defs)


def puff(frame):
    """The landing puff at the character's feet: dust blows out to both sides, three
    frames (the last one fading)."""
    cx, cy = PUFF_W / 2, PUFF_H - 30
    spread = 36 + 30 * frame
    size = [22, 28, 20][frame]
    parts = []
    for side in (-1, 1):
        x = cx + side * spread
        parts += [circle(x, cy - size * 0.3, size), circle(x + side * size * 0.9, cy, size * 0.75),
                  circle(x - side * size * 0.7, cy + 2, size * 0.7)]
    opacity = ["0.95", "0.9", "0.6"][frame]
    lines = stroke([path("M %s %s L %s %s" % (num(cx + s * (spread + size * 1.9)), num(cy - 4),
                                             num(cx + s * (spread + size * 2.6)), num(cy - 10)))
                    for s in (-1, 1)], colour=WHITE, width=5) if frame < 2 else ""
    return document(PUFF_W, PUFF_H, group([
        paint(parts, DUST_SHADE),
        group(paint(parts, DUST), transform="translate(-3 -5)"),
        lines,
    ], opacity=opacity))


def ground():
    """The ground the first monster slides on: a flat grass top (the line the monsters and
    the character stand on is the sprite's top edge plus the outline) over soil."""
    defs = Defs()
    w, h = GROUND_W, GROUND_H
    rng = random.Random(5)
    top = OUTLINE
    soil = paint(rect(0, top + 40, w, h), "#B7804F")
    stones = paint([ellipse(rng.uniform(0, w), rng.uniform(top + 80, h - 10), rng.uniform(10, 22),
                            rng.uniform(6, 12)) for _ in range(26)], "#9C6A3F")
    blades = "".join("l 14 -12 l 14 12 " for _ in range(w // 28 + 1))
    fringe = path("M 0 %s %s L %s %s L 0 %s Z" % (num(top + 40), blades, num(w), num(top + 40 + 14), num(top + 40 + 14)))
    return document(w, h, [
        paint(rect(0, 0, w, h), INK),
        soil, stones,
        paint(rect(0, top, w, 40), GRASS),
        paint(fringe, GRASS),
        paint(rect(0, top, w, 10), "#A6E39A"),
        paint([ellipse(x, top + 30, 26, 6) for x in range(60, w, 180)], GRASS_SHADE),
    ], defs)


def background():
    w, h = TALL
    defs = Defs()
    sky = defs.linear([(0, "#5FC0F5"), (0.7, SKY_TOP), (1, SKY_BOTTOM)])
    rng = random.Random(8)
    clouds = [cloud(rng.uniform(80, 1000), y, rng.uniform(0.7, 1.2), opacity="0.6") for y in range(420, 1900, 420)]
    return document(w, h, [
        paint(rect(0, 0, w, h), sky),
        paint(circle(900, 380, 110), "#FFF4C2", opacity="0.9"),
        paint(circle(900, 380, 170), "#FFF4C2", opacity="0.25"),
    ] + clouds + [
        hills(1980, "#BDE8B0", 3, 160),
        hills(2080, "#A6E39A", 4, 110),
    ], defs)


def files():
    out = {"Game/Game3/Monster%d" % k: monster(k) for k in range(len(MONSTERS))}
    for frame in range(3):
        out["Game/Game3/Cloud%d" % frame] = puff(frame)
    out["Game/Game3/Ground"] = ground()
    out["Game/Game3/Background"] = background()
    return out
