"""The pieces that tell the player what to do and whether it worked: the outcome stamps (a
seal with a tick or a cross), the marks that answer each action where it happened (a burst of
sparks, a small tick or cross badge), the pointing hand of the gesture hints, the small hearts
of the stage's top bar and the music icon's off state."""

import math

from palette import BUTTONS, HEART, HEART_SHADE, INK, OUTLINE, WHITE
from shading import highlight, shaded
from svg import Defs, circle, document, num, outlined, paint, path, rect, stroke
from ui import heart_path

STAMP = 340          # the seal, shown at its baked size in the middle of the screen
BURST = 240          # drawn white: the game tints it for a right or a wrong action
BADGE = 130          # the small tick or cross beside an action's place
HAND_W, HAND_H = 150, 170
SMALL_HEART = (60, 56)
CLEAR_SEAL = ("#63D65E", "#3C9F47")
MISS_SEAL = ("#FF6F8E", "#C9405F")


def seal_path(c, r, bumps=14, depth=0.08):
    """A round rosette: a circle with soft bumps, like a rubber stamp's rim."""
    pts = []
    steps = bumps * 8
    for i in range(steps + 1):
        a = 2 * math.pi * i / steps
        rr = r * (1 - depth * (0.5 - 0.5 * math.cos(bumps * a)))
        pts.append("%s %s" % (num(c + rr * math.cos(a)), num(c + rr * math.sin(a))))
    return path("M " + " L ".join(pts) + " Z")


def white_mark(d, width):
    shape = path(d)
    return stroke(shape, colour=INK, width=width + 2 * OUTLINE) + stroke(shape, colour=WHITE, width=width)


def stamp(colours, mark):
    base, shade = colours
    c = STAMP / 2
    defs = Defs()
    rim = seal_path(c, c - OUTLINE - 2)
    return document(STAMP, STAMP, [
        shaded(rim, base, shade, defs),
        paint(circle(c, c, c - 44), "none", stroke=WHITE, stroke_width=6),
        white_mark(mark, 34),
        highlight(c - 70, c - 88, 34, 18),
    ], defs)


def strokes(*lines):
    """Path data for a mark drawn as strokes, each a list of (x, y) points."""
    return " ".join("M " + " L ".join("%s %s" % (num(x), num(y)) for x, y in line) for line in lines)


def cross(c, d):
    return strokes([(c - d, c - d), (c + d, c + d)], [(c + d, c - d), (c - d, c + d)])


def clear_stamp():
    c = STAMP / 2
    return stamp(CLEAR_SEAL, strokes([(c - 68, c + 4), (c - 22, c + 52), (c + 72, c - 56)]))


def miss_stamp():
    return stamp(MISS_SEAL, cross(STAMP / 2, 56))


def burst():
    """A ring with eight short sparks around it, white with an ink edge, so one picture reads
    as a green flash for a right action, a pink one for a wrong one and a gold one for the
    answer that was due, on any background."""
    c = BURST / 2
    ring = circle(c, c, 84)
    sparks = []
    for i in range(8):
        a = 2 * math.pi * i / 8 + math.pi / 8
        inner, outer = 100, 116 if i % 2 == 0 else 109
        sparks.append(path("M %s %s L %s %s" % (num(c + inner * math.cos(a)), num(c + inner * math.sin(a)),
                                                num(c + outer * math.cos(a)), num(c + outer * math.sin(a)))))
    return document(BURST, BURST, [
        stroke(ring, colour=INK, width=14 + 2 * OUTLINE),
        stroke(sparks, colour=INK, width=10 + 2 * OUTLINE),
        stroke(ring, colour=WHITE, width=14),
        stroke(sparks, colour=WHITE, width=10),
    ])


def badge(colours, mark):
    """The stamp's seal in small: a round badge with a white tick or cross."""
    base, shade = colours
    c = BADGE / 2
    defs = Defs()
    return document(BADGE, BADGE, [
        shaded(circle(c, c, c - OUTLINE - 2), base, shade, defs),
        white_mark(mark, 16),
        highlight(c - 26, c - 32, 14, 8),
    ], defs)


def tick_badge():
    c = BADGE / 2
    return badge(CLEAR_SEAL, strokes([(c - 30, c + 2), (c - 9, c + 24), (c + 32, c - 24)]))


def cross_badge():
    return badge(MISS_SEAL, cross(BADGE / 2, 24))


def hand():
    """A white cartoon glove pointing up with its index finger; the fingertip is the touch
    point, at (52, 14) of the 150 x 170 picture."""
    finger = rect(38, 8, 30, 84, 15)
    palm = path("M 30 78 Q 30 62 46 62 L 112 62 Q 132 62 132 84 L 132 118 Q 132 160 92 162 "
                "L 64 162 Q 30 160 26 124 Z")
    knuckles = [rect(66, 52, 26, 44, 13), rect(90, 58, 24, 40, 12), rect(112, 66, 22, 36, 11)]
    cuff = rect(44, 146, 76, 20, 8)
    return document(HAND_W, HAND_H, [
        outlined([finger, palm] + knuckles + [cuff], WHITE),
        paint(cuff, BUTTONS["Blue"][0]),
        stroke(path("M 68 72 L 68 86 M 92 76 L 92 88 M 114 82 L 114 92"), width=4),
        paint(rect(44, 16, 8, 40, 4), "#E9E2F3"),
    ])


def small_heart(full):
    w, h = SMALL_HEART
    shape = heart_path(w / 2, h / 2 + 1, 20)
    if not full:
        return document(w, h, [outlined(shape, "#6E5E86", width=4)])
    return document(w, h, [
        outlined(shape, HEART, width=4),
        paint(path("M %s %s Q %s %s %s %s" % (num(w / 2 + 14), num(h / 2 - 6), num(w / 2 + 16), num(h / 2 + 8),
                                               num(w / 2), num(h / 2 + 18))), "none", stroke=HEART_SHADE,
              stroke_width=5),
        paint(circle(w / 2 - 10, h / 2 - 6, 4), WHITE, opacity="0.8"),
    ])


def music_off():
    """The music glyph struck through: the switch's off state read at a glance."""
    from icons import music
    slash = path("M 18 18 L 92 92")
    return document(110, 110, music() + [stroke(slash, colour=INK, width=24), stroke(slash, colour=MISS_SEAL[0],
                                                                                      width=12)])


def files():
    return {
        "UI/Stamp/Clear": clear_stamp(),
        "UI/Stamp/Miss": miss_stamp(),
        "UI/Feedback/Burst": burst(),
        "UI/Feedback/Tick": tick_badge(),
        "UI/Feedback/Cross": cross_badge(),
        "UI/Hand/Point": hand(),
        "UI/Heart/Small_Full": small_heart(True),
        "UI/Heart/Small_Empty": small_heart(False),
        "UI/Icon/MusicOff": music_off(),
    }
