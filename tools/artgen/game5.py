"""Game5, drop only the good apples: the apple crane Kemlo drives along the top of the
screen (its cab, the swinging claw and the two claw fingers), the overhead rail machine,
the good and the bad apple, the monster with its basket, the plate for bad apples, the
counter and the orchard background.

The good apple is Game0's apple; the bad one is brown, has a bite out of its silhouette,
a worm looking out of a hole and bruises, so the two differ in shape and symbol, not
only in colour. The plate carries a bad-apple badge, the counter a good apple."""

import random

import game0
from compose import cheeks, counter_pill, embed, eyes, mask, open_mouth
from palette import CHARACTERS, INK, OUTLINE, WHITE
from scenes import TALL, character_at, hills
from shading import highlight, shaded
from svg import Defs, circle, document, ellipse, group, num, outlined, paint, path, rect, stroke, transform

APPLE = game0.FRUIT                      # 180 x 180, the held apple is scaled (0.65, 0.6) by the game
ROT, ROT_SHADE, ROT_SPOT = "#A8704E", "#7C4C33", "#6A3E2A"
FLESH = "#FFF1D6"
WORM, WORM_SHADE = "#B6E37A", "#86BF52"
CAB, CAB_SHADE = "#4FB4F8", "#2C7FC6"
STEEL, STEEL_SHADE, STEEL_LIGHT = "#A9B8CC", "#7A8BA3", "#DCE5EF"
MONSTER, MONSTER_SHADE, MONSTER_LIGHT = "#39C3B1", "#1F9C8E", "#C8F3EA"
WICKER, WICKER_SHADE = "#D9A25E", "#B07A3C"
CHINA, CHINA_SHADE, CHINA_RIM = "#FFFFFF", "#DCD6E6", "#56BDF7"

HEAD_W, HEAD_H = 200, 200                # cab: the hinge (the character's origin) is at (100, 190)
BODY_W, BODY_H = 120, 240                # claw: hinge at the canvas centre
ARM_W, ARM_H = 120, 260                  # one finger: its hinge at the canvas centre
MACHINE_W, MACHINE_H = 1200, 200         # rail centre line at y = 50


def good_apple():
    return game0.apple()


def bad_apple():
    """Brown, bitten, bruised, a worm peeking out; the leaf has wilted."""
    defs = Defs()
    body = path("M 90 52 C 120 30 164 46 160 98 C 157 140 124 166 90 156 C 56 166 23 140 20 98 "
                "C 16 46 60 30 90 52 Z")
    bite = [circle(166, 74, 22), circle(160, 106, 20)]
    clip = defs.clip(body)
    spots = paint([ellipse(58, 112, 12, 9, rot=20), ellipse(84, 136, 7, 5), ellipse(112, 60, 6, 4)], ROT_SPOT)
    edge = group([stroke(bite, colour=FLESH, width=30), stroke(bite, colour=INK, width=12)], clip_path=clip)
    hole = paint(ellipse(104, 118, 13, 10, rot=-10), "#3A2430")
    worm_body = path("M 104 118 C 110 96 134 92 140 108")
    worm = (stroke(worm_body, colour=INK, width=16 + 2 * 4) + stroke(worm_body, colour=WORM, width=16)
            + stroke([path("M 114 102 l 6 6"), path("M 124 98 l 2 8")], colour=WORM_SHADE, width=3)
            + outlined(circle(142, 110, 12), WORM, width=4)
            + paint([circle(139, 107, 2.6), circle(147, 108, 2.6)], INK)
            + stroke(path("M 139 115 Q 143 118 147 115"), width=2.5))
    wilted = transform(path("M 0 0 Q 16 -10 34 0 Q 18 12 0 0 Z"), "translate(98 36) rotate(40)")
    stem = path("M 90 56 Q 88 36 94 24")
    return document(APPLE, APPLE, [
        stroke(stem, colour=INK, width=14), stroke(stem, colour="#6B4A30", width=6),
        outlined(wilted, "#A98A52"),
        group([shaded(body, ROT, ROT_SHADE, defs, inner=spots), edge, highlight(52, 80, 12, 7)],
              mask=mask(defs, paint(bite, "#000000"), APPLE)),
        hole, worm,
    ], defs)


def cab():
    """The cab that rides the rail, with Kemlo in it. It never tilts; the claw below
    swings from the hinge at its bottom."""
    defs = Defs()
    wheels = "".join(outlined(circle(x, 24, 17), STEEL_LIGHT) + paint(circle(x, 24, 6), STEEL_SHADE)
                     for x in (62, 138))
    struts = [path("M 62 24 L 46 150"), path("M 138 24 L 154 150")]
    tub = path("M 14 136 L 186 136 Q 182 184 150 186 L 50 186 Q 18 184 14 136 Z")
    return document(HEAD_W, HEAD_H, [
        stroke(struts, colour=INK, width=12 + 2 * OUTLINE), stroke(struts, colour=STEEL, width=12),
        wheels,
        character_at("Kemlo", "Stand", 100, 88, 1.0, defs),
        shaded(tub, CAB, CAB_SHADE, defs),
        paint(rect(22, 144, 156, 9, 4.5), WHITE, opacity="0.35"),
        outlined(rect(16, 130, 168, 14, 7), STEEL_LIGHT),
        paint([circle(40, 166, 4.5), circle(160, 166, 4.5)], CAB_SHADE),
        outlined(rect(86, 180, 28, 12, 5), STEEL),
    ], defs)


def claw_body():
    """The rod and the hub of the claw, hung from the hinge at the canvas centre (the
    character's origin). The fingers hinge at (-0.24, -0.98) and (0.24, -0.98) units."""
    defs = Defs()
    rod = path("M 60 120 L 60 190")
    hub = rect(28, 184, 64, 40, 16)
    return document(BODY_W, BODY_H, [
        stroke(rod, colour=INK, width=12 + 2 * OUTLINE), stroke(rod, colour=STEEL, width=12),
        outlined(circle(60, 120, 11), STEEL_LIGHT), paint(circle(60, 120, 4), STEEL_SHADE),
        shaded(hub, CAB, CAB_SHADE, defs),
        outlined(circle(60, 202, 8), "#FFE35C", width=3),
    ], defs)


def finger(flip):
    """The left claw finger (the right one is its mirror), hinge at the canvas centre; it
    curls under the held apple. Turning it outward opens the claw."""
    bone = path("M 50 120 L 22 168 Q 10 190 18 210 Q 26 226 44 228")
    content = [transform([
        stroke(bone, colour=INK, width=16 + 2 * OUTLINE), stroke(bone, colour=STEEL, width=16),
        stroke(path("M 44 132 L 24 166"), colour=STEEL_LIGHT, width=4),
        outlined(ellipse(46, 227, 11, 8), CAB_SHADE),
        outlined(circle(50, 120, 10), STEEL_LIGHT), paint(circle(50, 120, 3.5), STEEL_SHADE),
    ], "translate(%d %d)" % (ARM_W / 2 - 50, ARM_H / 2 - 120))]
    if flip:
        content = [transform(content, "translate(%d 0) scale(-1 1)" % ARM_W)]
    return document(ARM_W, ARM_H, content)


def machine():
    """The overhead rail the cab runs on, with the motor housings at both ends. The cab's
    wheels sit on the rail's centre line (50 px below the canvas top)."""
    defs = Defs()
    w = MACHINE_W
    truss = stroke([path("M %d 34 L %d 66" % (x, x + 32)) for x in range(120, w - 150, 64)]
                   + [path("M %d 66 L %d 34" % (x + 32, x + 64)) for x in range(120, w - 150, 64)],
                   colour=STEEL_SHADE, width=6)

    def housing(x0):
        box = rect(x0, OUTLINE, 120, 180, 24)
        gear = outlined(circle(x0 + 60, 120, 26), STEEL_LIGHT) + paint(circle(x0 + 60, 120, 10), STEEL_SHADE)
        teeth = paint([transform(rect(x0 + 56, 86, 8, 12, 2), "rotate(%d %d 120)" % (a, x0 + 60))
                       for a in range(0, 360, 45)], STEEL_SHADE)
        return (shaded(box, "#FFAA3B", "#D9781F", defs) + teeth + gear
                + outlined(circle(x0 + 60, 40, 12), "#FF6F5E", width=4)
                + paint(circle(x0 + 56, 36, 4), WHITE, opacity="0.7"))

    return document(w, MACHINE_H, [
        outlined(rect(0, 28, w, 44, 0), STEEL), truss,
        paint(rect(0, 30, w, 6), STEEL_LIGHT),
        housing(OUTLINE), housing(w - 120 - OUTLINE),
    ], defs)


def monster():
    """The monster holding a basket over its head: the good apples it catches are piled in
    the basket (the game puts them at (-0.7, 0.85), (0.7, 0.85) and (0, 1.05) units from
    the monster's centre, which is the canvas centre)."""
    defs = Defs()
    w = h = 300
    arms = [path("M 52 200 Q 20 170 36 124"), path("M 248 200 Q 280 170 264 124")]
    body = ellipse(150, 210, 118, 74)
    belly = ellipse(150, 244, 70, 32)
    basket = path("M 24 96 L 276 96 L 256 144 Q 150 156 44 144 Z")
    weave = stroke([path("M %d 100 L %d 146" % (x, x - 6)) for x in range(60, 260, 30)], colour=WICKER_SHADE,
                   width=4)
    return document(w, h, [
        outlined([ellipse(100, 280, 30, 10), ellipse(200, 280, 30, 10)], MONSTER_SHADE),
        stroke(arms, colour=INK, width=30 + 2 * OUTLINE), stroke(arms, colour=MONSTER, width=30),
        shaded(body, MONSTER, MONSTER_SHADE, defs, inner=paint(belly, MONSTER_LIGHT)),
        highlight(86, 178, 16, 9),
        outlined([path("M 96 146 L 104 120 L 118 144 Z"), path("M 204 146 L 196 120 L 182 144 Z")], MONSTER),
        eyes([(120, 196), (180, 196)], 11, 14),
        cheeks([(96, 222), (204, 222)], 13, 7),
        open_mouth(150, 226, 24, 12),
        shaded(basket, WICKER, WICKER_SHADE, defs, inner=weave),
        outlined(rect(16, 86, 268, 20, 10), WICKER),
        outlined([ellipse(36, 124, 18, 14), ellipse(264, 124, 18, 14)], MONSTER),
    ], defs)


def plate():
    """The plate for bad apples: white china on a foot, a badge with the bad apple."""
    defs = Defs()
    dish = path("M 14 52 Q 130 30 246 52 Q 236 100 130 104 Q 24 100 14 52 Z")
    foot = path("M 96 100 L 164 100 L 176 138 L 84 138 Z")
    return document(260, 150, [
        shaded(foot, CHINA, CHINA_SHADE, defs),
        shaded(dish, CHINA, CHINA_SHADE, defs),
        paint(ellipse(130, 50, 112, 14), CHINA_SHADE),
        stroke(path("M 24 62 Q 130 92 236 62"), colour=CHINA_RIM, width=6),
        outlined(circle(130, 112, 30), "#FFEFD2"),
        embed(bad_apple(), 130, 112, 0.3),
    ], defs)


def counter(width=220, height=110):
    """The pill behind the good-apples-still-needed label (number in white, right part)."""
    return document(width, height, counter_pill(width, height, embed(good_apple(), height * 0.5, height * 0.5,
                                                                   0.62)))


def background():
    """An orchard: round apple trees (no outlines, soft) on green hills under a blue sky."""
    w, h = TALL
    defs = Defs()
    sky = defs.linear([(0, "#86D3FF"), (0.7, "#DDF4FF"), (1, "#DDF4FF")])
    rng = random.Random(6)
    trees = []
    for x, y, s, tone in [(120, 1460, 1.1, "#8CCB6E"), (420, 1400, 0.9, "#98D47A"), (760, 1440, 1.2, "#8CCB6E"),
                          (1010, 1390, 0.8, "#98D47A"), (260, 1700, 1.3, "#7CC060"), (880, 1720, 1.25, "#7CC060")]:
        trees.append(paint(rect(x - 18 * s, y, 36 * s, 180 * s, 12), "#B08A5E"))
        trees.append(paint([circle(x, y - 40 * s, 130 * s), circle(x - 90 * s, y + 10 * s, 80 * s),
                            circle(x + 90 * s, y + 10 * s, 84 * s)], tone))
        trees.append(paint([circle(x + rng.uniform(-120, 120) * s, y + rng.uniform(-130, 40) * s, 13 * s)
                            for _ in range(7)], "#F3A0A0", opacity="0.45"))
    return document(w, h, [
        paint(rect(0, 0, w, h), sky),
        paint([ellipse(250, 700, 160, 46), circle(210, 668, 60), circle(290, 656, 72),
               ellipse(840, 560, 120, 36), circle(820, 540, 48)], WHITE, opacity="0.85"),
        hills(1520, "#B5E3A0", 3, 160),
    ] + trees[:12] + [hills(1780, "#9DD383", 4, 90)] + trees[12:] + [
        paint(rect(0, 1960, w, h - 1960), "#86C96E"),
    ], defs)


def files():
    return {
        "Game/Game5/Game5_Player/apple01": good_apple(),
        "Game/Game5/Game5_Player/apple02": bad_apple(),
        "Game/Game5/Game5_Player/Head": cab(),
        "Game/Game5/Game5_Player/Body": claw_body(),
        "Game/Game5/Game5_Player/Arm_L": finger(False),
        "Game/Game5/Game5_Player/Arm_R": finger(True),
        "Game/Game5/Machine": machine(),
        "Game/Game5/Monster": monster(),
        "Game/Game5/Plate": plate(),
        "Game/Game5/Counter": counter(),
        "Game/Game5/Background": background(),
    }
