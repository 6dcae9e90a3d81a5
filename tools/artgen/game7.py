"""Game7, tap the flying enemies: Zubo asleep on a lily pad (with the two eyes that open
over its closed ones and the bubble drop that swells at its nostril), the buzzing pest
seen from above with its nose up (the sprite's up axis is the way it flies), and the
pond at dusk behind them.

The sleeper and its eyes share one canvas, so an eye sprite put on the sleeper's centre
covers its closed eye exactly."""

import math
import random

from compose import blob, cheeks
from palette import CHARACTERS, DETAIL, INK, OUTLINE, WHITE
from scenes import TALL
from shading import highlight, shaded
from svg import Defs, circle, document, ellipse, group, num, outlined, paint, path, rect, stroke

SLEEPER_W, SLEEPER_H = 440, 360
BODY = (216, 214)                 # body centre on the sleeper's canvas
EYES = [(197, 126), (286, 120)]   # the two eyes, back then front
NOSTRIL = (302, 248)              # where the drop meets the nose (the scene places it there)
DROP = 160                        # the drop's square canvas; its centre is the nostril
PEST = 140                        # the pest's square canvas (1.4 units)
PEST_BODY, PEST_SHADE, PEST_LIGHT = "#FF9F43", "#E0722A", "#FFC98A"
PAD, PAD_SHADE, PAD_LIGHT = "#3FA37A", "#2C7F5E", "#6FCB9C"


def lily_pad(cx, cy, rx, ry, defs):
    """A round leaf seen low from the side, its notch toward the viewer, with a few veins."""
    def rim(degrees):
        a = math.radians(degrees)
        return "%s %s" % (num(cx + rx * math.cos(a)), num(cy + ry * math.sin(a)))
    leaf = path("M %s %s L %s A %s %s 0 1 1 %s Z" % (num(cx), num(cy), rim(112), num(rx), num(ry), rim(96)))
    veins = stroke([path("M %s %s L %s" % (num(cx), num(cy), rim(a))) for a in (-160, -120, -60, -20, 30, 160)],
                   colour=PAD_LIGHT, width=DETAIL)
    return shaded(leaf, PAD, PAD_SHADE, defs, inner=veins, light_offset=(-10, -6))


def lotus(cx, cy, s):
    petals = [ellipse(cx + dx * s, cy + dy * s, 11 * s, 22 * s, rot=r)
              for dx, dy, r in [(-16, -2, -40), (16, -2, 40), (0, -8, 0), (-8, -4, -18), (8, -4, 18)]]
    return outlined(petals, "#FFB3C7", width=4) + paint(circle(cx, cy - 6 * s, 6 * s), "#FFE35C")


def open_eye(x, y):
    return paint(ellipse(x, y, 17, 23), INK) + paint(circle(x + 5, y - 9, 7) + circle(x - 6, y + 9, 3.4), WHITE)


def closed_eye(x, y):
    return stroke(path("M %s %s Q %s %s %s %s" % (num(x - 18), num(y + 2), num(x), num(y + 16), num(x + 18),
                                                 num(y + 2))), width=DETAIL + 1)


def zubo(defs):
    """Zubo lying on its belly, chin down: the frog's body, its two eye bumps on top, arms
    folded under the chin, eyes shut."""
    c = CHARACTERS["Zubo"]
    bx, by = BODY
    body = [ellipse(bx, by, 150, 96), circle(EYES[0][0], EYES[0][1] + 4, 46), circle(EYES[1][0], EYES[1][1] + 4, 46)]
    spots = paint([circle(bx - 96, by - 14, 12), circle(bx - 70, by + 26, 8), circle(bx - 112, by + 22, 6)],
                  c["shade"])
    belly = paint(ellipse(bx + 24, by + 74, 96, 34), c["light"])
    out = [
        outlined(ellipse(bx - 128, by + 70, 34, 20), c["shade"]),   # the back foot, tucked
        shaded(body, c["base"], c["shade"], defs, inner=belly, light_offset=(-12, -14)),
        spots,
        highlight(bx - 70, by - 52, 30, 17),
        highlight(EYES[0][0] - 20, EYES[0][1] - 22, 13, 8, dot=False),
        cheeks([(bx - 6, by + 20), (bx + 128, by + 12)], 20, 12),
        stroke(path("M %s %s Q %s %s %s %s" % (num(bx + 38), num(by + 26), num(bx + 60), num(by + 40),
                                                num(bx + 84), num(by + 24))), width=DETAIL + 1),
        paint(circle(NOSTRIL[0] - 6, NOSTRIL[1] - 10, 3.5), INK),
        outlined([ellipse(bx + 6, by + 88, 40, 20), ellipse(bx + 100, by + 84, 40, 20)], c["base"]),
    ]
    return out + [closed_eye(x, y) for x, y in EYES]


def sleeper():
    defs = Defs()
    return document(SLEEPER_W, SLEEPER_H, [
        lily_pad(220, 318, 208, 36, defs),
        lotus(398, 314, 0.9),
    ] + zubo(defs), defs)


def eye(index):
    """Eye `index` open, drawn over the closed one: a patch of skin hides the closed eye's
    arc and the open eye sits where it was, on the sleeper's canvas."""
    x, y = EYES[index]
    skin = paint(ellipse(x, y + 6, 28, 17), CHARACTERS["Zubo"]["base"])
    return document(SLEEPER_W, SLEEPER_H, [skin, open_eye(x, y)])


def drop():
    """The sleep bubble: a clear drop with a shine, swelling up and to the right of its
    canvas centre, which sits on the nostril."""
    c = DROP / 2
    bubble = circle(c + 30, c - 30, 40)
    return document(DROP, DROP, [
        group(bubble, fill="#BFE9FF", fill_opacity="0.55", stroke=INK, stroke_width=num(DETAIL)),
        paint(ellipse(c + 16, c - 46, 12, 7, rot=-35), WHITE, opacity="0.85"),
        paint(circle(c + 48, c - 14, 4), WHITE, opacity="0.7"),
    ])


def pest():
    """A pest seen from above, nose up: striped abdomen, round head with grumpy brows,
    a needle nose, glassy wings spread to the sides and little legs."""
    defs = Defs()
    c = PEST / 2
    legs = stroke([path("M %s 82 l %s 10" % (num(c + s * 14), num(s * 16))) for s in (-1, 1)]
                  + [path("M %s 96 l %s 16" % (num(c + s * 12), num(s * 12))) for s in (-1, 1)], width=DETAIL)
    wings = [ellipse(c - 34, 66, 30, 17, rot=-24), ellipse(c + 34, 66, 30, 17, rot=24)]
    abdomen = ellipse(c, 92, 20, 27)
    stripes = stroke([path("M %s 88 Q %s 94 %s 88" % (num(c - 19), num(c), num(c + 19))),
                      path("M %s 102 Q %s 108 %s 102" % (num(c - 16), num(c), num(c + 16)))], width=DETAIL)
    head = circle(c, 52, 24)
    brows = stroke([path("M %s 37 L %s 43" % (num(c - 17), num(c - 4))),
                    path("M %s 37 L %s 43" % (num(c + 17), num(c + 4)))], width=DETAIL)
    return document(PEST, PEST, [
        legs,
        group(outlined(wings, WHITE, width=4), opacity="0.85"),
        stroke([path("M %s 56 L %s 74" % (num(c - 30), num(c - 40))), path("M %s 56 L %s 74" % (num(c + 30), num(c + 40)))],
               colour="#C9E6F7", width=3),
        stroke(path("M %s 30 L %s 8" % (num(c), num(c))), width=DETAIL + 1),
        shaded(abdomen, PEST_BODY, PEST_SHADE, defs, inner=stripes),
        shaded(head, PEST_LIGHT, PEST_BODY, defs),
        paint([ellipse(c - 10, 50, 6, 8), ellipse(c + 10, 50, 6, 8)], INK),
        paint([circle(c - 8, 47, 2.4), circle(c + 12, 47, 2.4)], WHITE),
        brows,
        highlight(c - 10, 38, 7, 4, dot=False),
    ], defs)


def background():
    """The pond at dusk: a lavender sky going pink at the horizon, reeds, the water with
    lily pads and ripples, fireflies. No outlines, so the pests stand out on it."""
    w, h = TALL
    defs = Defs()
    sky = defs.linear([(0, "#5B5AA6"), (0.45, "#A08ED6"), (0.62, "#F2B6B8")])
    water = defs.linear([(0, "#6F9AD3"), (1, "#3E6AAB")])
    rng = random.Random(7)
    stars = [circle(rng.uniform(0, w), rng.uniform(120, 1000), rng.uniform(1.5, 3.5)) for _ in range(70)]
    flies = [(rng.uniform(40, w - 40), rng.uniform(700, 1900), rng.uniform(5, 9)) for _ in range(16)]
    reeds = []
    for i in range(22):
        x = rng.uniform(-20, w + 20)
        top = rng.uniform(1180, 1380)
        reeds.append(path("M %s 1520 Q %s %s %s %s" % (num(x), num(x + rng.uniform(-30, 30)), num((top + 1520) / 2),
                                                       num(x + rng.uniform(-40, 40)), num(top))))
    pads = [blob(x, y, [r, r * 0.9, r, r * 0.95, r * 0.88, r], rot=rng.uniform(0, 60))
            for x, y, r in [(140, 1640, 70), (930, 1700, 60), (110, 2010, 90), (960, 2080, 80), (620, 1580, 40)]]
    ripples = [ellipse(x, y, rx, rx * 0.18) for x, y, rx in
               [(300, 1600, 90), (780, 1640, 70), (540, 1950, 260), (540, 1990, 180), (820, 1880, 60)]]
    return document(w, h, [
        paint(rect(0, 0, w, h), sky),
        paint(stars, WHITE, opacity="0.5"),
        paint(circle(230, 520, 96), "#FFF1C2", opacity="0.9"),
        paint(circle(230, 520, 150), "#FFF1C2", opacity="0.15"),
        paint(path("M 0 1420 Q 270 1330 540 1400 T 1080 1380 L 1080 1530 L 0 1530 Z"), "#6C5FA6", opacity="0.7"),
        stroke(reeds, colour="#4E477F", width=10),
        paint(rect(0, 1500, w, h - 1500), water),
        paint(rect(0, 1500, w, 14), WHITE, opacity="0.25"),
        group(stroke(ripples, colour=WHITE, width=5), opacity="0.4"),
        paint(pads, "#3C8C77", opacity="0.85"),
        paint([circle(x, y, r * 3) for x, y, r in flies], "#FFF3A0", opacity="0.18"),
        paint([circle(x, y, r) for x, y, r in flies], "#FFF3A0", opacity="0.8"),
    ], defs)


def files():
    return {
        "Game/Game7/Sleeper": sleeper(),
        "Game/Game7/Eye0": eye(0),
        "Game/Game7/Eye1": eye(1),
        "Game/Game7/Drop": drop(),
        "Game/Game7/Enemy": pest(),
        "Game/Game7/Background": background(),
    }
