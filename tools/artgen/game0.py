"""Game0, count the fruit: the four fruit kinds (told apart by shape first: round apple,
half-disc watermelon, three-berry cluster, tall pineapple), the board, the tent that
covers it, the answer buttons, the target sign and the market background."""

import math

import ui
from palette import INK, LEAF, LEAF_SHADE, OUTLINE, WHITE
from shading import highlight, shaded
from svg import (Defs, circle, document, ellipse, group, num, outlined, paint, path, rect, stroke,
                 transform)

FRUIT = 180


def leaf(x, y, angle, length, width):
    shape = path("M 0 0 Q %s %s %s 0 Q %s %s 0 0 Z" % (num(length * 0.5), num(-width), num(length),
                                                      num(length * 0.5), num(width)))
    return transform(shape, "translate(%s %s) rotate(%s)" % (num(x), num(y), num(angle)))


def apple():
    defs = Defs()
    body = path("M 90 52 C 120 30 164 46 160 98 C 157 140 124 166 90 156 C 56 166 23 140 20 98 "
                "C 16 46 60 30 90 52 Z")
    return document(FRUIT, FRUIT, [
        stroke(path("M 90 56 Q 88 34 98 18"), colour=INK, width=14), stroke(path("M 90 56 Q 88 34 98 18"),
                                                                           colour="#8A5A35", width=6),
        outlined(leaf(100, 34, -25, 44, 16), LEAF),
        shaded(body, "#FF5A5F", "#D63848", defs),
        highlight(56, 78, 14, 9),
    ], defs)


def watermelon():
    defs = Defs()
    rind = path("M 14 62 L 166 62 A 76 76 0 0 1 14 62 Z")
    white = path("M 28 62 L 152 62 A 62 62 0 0 1 28 62 Z")
    flesh = path("M 36 62 L 144 62 A 54 54 0 0 1 36 62 Z")
    seeds = [transform(ellipse(0, 0, 4, 7), "translate(%s %s) rotate(%s)" % (num(x), num(y), num(a)))
             for x, y, a in [(62, 82, -20), (90, 94, 0), (118, 82, 20), (76, 104, -10), (104, 104, 10)]]
    return document(FRUIT, FRUIT, transform([
        outlined(rind, "#4CB860"),
        paint(white, "#E9FBD7"),
        paint(flesh, "#FF5470"),
        paint(path("M 36 62 L 144 62 L 144 70 L 36 70 Z"), WHITE, opacity="0.35"),
        paint(seeds, INK),
        stroke([path("M 36 112 Q 48 124 60 130"), path("M 120 130 Q 134 122 146 110")], colour="#2F8F45", width=5),
    ], "translate(0 20)"), defs)


def berry(cx, cy, r, defs):
    crown = path("M %s %s l 5 -3 l 1 -6 l 4 5 l 6 -1 l -3 5 l 3 5 l -6 -1 l -4 5 l -1 -6 Z" % (num(cx + r * 0.3),
                                                                                         num(cy - r * 0.35)))
    return (shaded(circle(cx, cy, r), "#5C7CF0", "#3E57C4", defs)
            + paint(crown, "#2E3E8C") + highlight(cx - r * 0.45, cy - r * 0.35, r * 0.28, r * 0.17, dot=False))


def blueberries():
    defs = Defs()
    return document(FRUIT, FRUIT, [
        outlined(leaf(92, 40, -150, 46, 14), LEAF),
        berry(64, 78, 34, defs), berry(118, 84, 32, defs), berry(88, 128, 34, defs),
    ], defs)


def pineapple():
    defs = Defs()
    body = ellipse(90, 114, 46, 56)
    hatch = stroke([path("M %s 40 L %s 190" % (num(x), num(x + 90))) for x in range(-40, 160, 26)]
                   + [path("M %s 40 L %s 190" % (num(x), num(x - 90))) for x in range(40, 240, 26)],
                   colour="#D9951F", width=4)
    crown = [leaf(90, 62, -90, 52, 12), leaf(86, 64, -120, 46, 12), leaf(94, 64, -60, 46, 12),
             leaf(84, 66, -150, 36, 10), leaf(96, 66, -30, 36, 10)]
    return document(FRUIT, FRUIT, [
        outlined(crown, LEAF),
        stroke([path("M 90 60 L 90 20")], colour=LEAF_SHADE, width=3),
        shaded(body, "#FFC83D", "#E09A25", defs, inner=hatch),
        highlight(70, 90, 10, 7),
    ], defs)


def board(size=920, cells=4):
    """A wooden tray with a 4 x 4 grid of recessed cells, 210 apart."""
    pitch = 210
    margin = (size - cells * pitch) / 2
    wells = []
    for row in range(cells):
        for col in range(cells):
            x, y = margin + col * pitch + 10, margin + row * pitch + 10
            wells.append(paint(rect(x, y, pitch - 20, pitch - 20, 30), "#A86A38")
                         + paint(rect(x + 4, y + 10, pitch - 28, pitch - 28, 26), "#F7E3C4"))
    planks = stroke([path("M 20 %d L %d %d" % (y, size - 20, y)) for y in range(120, size, 200)],
                    colour="#B97A44", width=4)
    return document(size, size, [
        outlined(rect(OUTLINE, OUTLINE, size - 12, size - 12, 60), "#C98A4B"),
        planks,
        paint(rect(OUTLINE + 20, OUTLINE + 10, size - 52, 14, 7), WHITE, opacity="0.3"),
    ] + wells)


def tent(width=1000, height=1000):
    """The striped curtain that covers the board; scaled vertically from its top edge."""
    stripe = 100
    defs = Defs()
    bottom = height - 60
    scallops = "".join("A 50 50 0 0 1 %d %d " % (x - stripe, bottom) for x in range(width - 10, 0, -stripe))
    outline = path("M 10 0 L %d 0 L %d %d %s Z" % (width - 10, width - 10, bottom, scallops))
    clip = defs.clip(outline)
    stripes = paint([rect(x, 0, stripe, height) for x in range(10, width, 2 * stripe)], "#FF6F5E")
    folds = stroke([path("M %d 0 L %d %d" % (x, x, bottom)) for x in range(10 + stripe, width, stripe)],
                   colour="#000000", width=2)
    valance_scallops = "".join("A 50 40 0 0 1 %d 150 " % (x - stripe) for x in range(width - 10, 0, -stripe))
    valance = path("M 0 0 L %d 0 L %d 150 %s Z" % (width, width, valance_scallops))
    return document(width, height, [
        outlined(outline, "#FFF2E0"),
        group([stripes, group(folds, opacity="0.08"),
               paint(rect(0, bottom - 90, width, 160), "#000000", opacity="0.08")], clip_path=clip),
        outlined(valance, "#FFC531"),
        paint([circle(x, 70, 14) for x in range(60, width, 100)], "#FF6F5E"),
    ], defs)


def target_sign(size=320):
    c = size / 2
    return document(size, size, [
        outlined(circle(c, c, c - OUTLINE - 10), "#FFC531"),
        paint(circle(c, c, c - 40), WHITE),
        paint(circle(c, c + 6, c - 52), "#FFF1D6"),
        stroke(path("M %s %s A %s %s 0 0 1 %s %s" % (num(c - 80), num(c - 70), num(c), num(c), num(c + 20),
                                                     num(c - 112))), colour=WHITE, width=10),
    ])


def background():
    w, h = 1080, 2340
    defs = Defs()
    wall = defs.linear([(0, "#FFE9C7"), (1, "#FFD8A8")])
    stripes = paint([rect(x, 0, 70, h) for x in range(0, w, 140)], "#FFFFFF", opacity="0.25")
    scallops = "".join("A 45 45 0 0 1 %d 330 " % (x - 90) for x in range(w, -90, -90))
    awning = path("M 0 0 L %d 0 L %d 330 %s Z" % (w, w, scallops))
    awning_clip = defs.clip(awning)
    awning_stripes = paint([rect(x, 0, 90, 420) for x in range(0, w, 180)], "#FF6F5E")
    counter = [paint(rect(0, 2000, w, 340), "#C98A4B"), paint(rect(0, 2000, w, 30), "#E0A566"),
               stroke([path("M 0 %d L %d %d" % (y, w, y)) for y in (2120, 2240)], colour="#B97A44", width=6)]
    return document(w, h, [
        paint(rect(0, 0, w, h), wall), stripes,
        paint(awning, "#FFF2E0"), group(awning_stripes, clip_path=awning_clip),
        paint(rect(0, 0, w, 60), "#E0563F"),
    ] + counter, defs)


def files():
    out = {
        "Game/Game0/Fruit0": apple(),
        "Game/Game0/Fruit1": watermelon(),
        "Game/Game0/Fruit2": blueberries(),
        "Game/Game0/Fruit3": pineapple(),
        "Game/Game0/Board": board(),
        "Game/Game0/Tent": tent(),
        "Game/Game0/Target": target_sign(),
        "Game/Game0/Background": background(),
    }
    for state in ui.STATES:
        out["Game/Game0/Answer/%s" % state] = ui.round_button(200, "Orange", state)
    return out
