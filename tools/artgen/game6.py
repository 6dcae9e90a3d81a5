"""Game6, wipe the window. Canvas pieces, drawn at one texel per reference unit (the rub
maps a finger to a texel at that scale): the room behind the glass, Nubbi looking out
(with the two mouths swapped on a clean window), the glass shine, the grime layer, the
window frame with its sill and flower box, and the house-wall background.

Back to front: Background, Room, Nubbi, Mouth, Glass, Grime, Frame. Room, Glass and
Grime are the size of the frame's opening, and the frame stays outside the opening, so
every texel of the grime can be seen and rubbed away. The grime is baked only as the
half-resolution rubbing layer (game6_extra.py), the one picture the scene draws of it."""

import random

from compose import blob, cheeks, eyes, halved
from palette import CHARACTERS, DETAIL, INK, MOUTH, OUTLINE, TONGUE, WHITE
from scenes import TALL
from shading import highlight, shaded
from svg import Defs, circle, document, ellipse, group, num, outlined, paint, path, rect, stroke

GLASS_W, GLASS_H = 600, 760      # small enough to rub clean in the shortest stage
FRAME_W, FRAME_H = 760, 1020
OPENING = (80, 80)                # top-left of the glass opening in the frame
NUBBI_W, NUBBI_H = 600, 640
MOUTH_W, MOUTH_H = 160, 120
NUBBI_AT = (GLASS_H - NUBBI_H) / 2   # Nubbi's centre below the opening's centre (its bottom on the sill)
MOUTH_AT = (0, 160)               # mouth centre from Nubbi's centre, reference units (y down)
GRIME = ["#9A8766", "#7D6B50", "#B3A07C", "#6E5E45", "#A89472"]
FRAME, FRAME_SHADE = "#FFFFFF", "#D9D2E6"


def room():
    """The room behind the glass: soft, no outlines, like everything seen through glass."""
    w, h = GLASS_W, GLASS_H
    defs = Defs()
    wall = defs.linear([(0, "#FFE3D6"), (1, "#F6C9BD")])
    return document(w, h, [
        paint(rect(0, 0, w, h), wall),
        paint([rect(x, 0, 40, h) for x in range(20, w, 120)], WHITE, opacity="0.25"),
        paint(rect(370, 110, 150, 116, 14), "#E7A98F"), paint(rect(384, 124, 122, 88, 8), "#BFE3F5"),
        paint(path("M 384 212 L 432 156 L 468 192 L 488 170 L 506 212 Z"), "#9FD18B"),
        paint(rect(60, 330, 200, 20, 8), "#D99A7C"),
        paint([rect(96, 270, 40, 60, 10), circle(116, 262, 30), circle(96, 246, 20), circle(138, 248, 22)], "#8CC87A"),
        paint(rect(180, 290, 50, 40, 10), "#F1B36B"),
        paint(path("M 0 0 L 140 0 Q 110 300 0 420 Z"), "#FF9FB2", opacity="0.85"),
        paint(path("M %d 0 L %d 0 Q %d 300 %d 420 Z" % (w, w - 140, w - 110, w)), "#FF9FB2", opacity="0.85"),
        paint(rect(0, 0, w, 40), "#E07A8E", opacity="0.9"),
        paint(rect(0, h - 120, w, 120), "#E8B5A5"),
    ], defs)


def nubbi():
    """Nubbi close up, facing the window, paws on the glass; the mouth is its own sprite."""
    defs = Defs()
    c = CHARACTERS["Nubbi"]
    cx = NUBBI_W / 2
    ears = [ellipse(cx - 92, 150, 52, 140, rot=-12), ellipse(cx + 92, 150, 52, 140, rot=12)]
    body = [ellipse(cx, 430, 250, 205)] + ears
    inner_ears = paint([ellipse(cx - 94, 150, 24, 108, rot=-12), ellipse(cx + 94, 150, 24, 108, rot=12)], "#F5C6F0")
    belly = paint(ellipse(cx, 610, 170, 90), c["light"])
    paws = []
    for x in (cx - 190, cx + 190):
        paws.append(outlined(ellipse(x, 560, 62, 50), c["base"]))
        paws.append(paint([ellipse(x, 572, 26, 20), circle(x - 34, 536, 11), circle(x, 524, 12),
                           circle(x + 34, 536, 11)], "#F5C6F0"))
    nose = paint(path("M %s 434 L %s 434 L %s 450 Z" % (num(cx - 14), num(cx + 14), num(cx))), "#E2506A")
    return document(NUBBI_W, NUBBI_H, [
        shaded(body, c["base"], c["shade"], defs, inner=inner_ears + belly, light_offset=(-14, -18)),
        highlight(cx - 150, 300, 40, 24),
        eyes([(cx - 82, 400), (cx + 82, 400)], 28, 38),
        cheeks([(cx - 150, 470), (cx + 150, 470)], 34, 20),
        nose,
    ] + paws, defs)


def mouth(open_):
    """Nubbi's mouth: pursed and a little worried behind the dirty glass, a big smile with
    the bunny teeth once it is clean."""
    cx, cy = MOUTH_W / 2, MOUTH_H / 2
    if not open_:
        w = "M %s %s Q %s %s %s %s Q %s %s %s %s" % (num(cx - 34), num(cy - 8), num(cx - 17), num(cy + 10), num(cx),
                                                    num(cy - 6), num(cx + 17), num(cy + 10), num(cx + 34),
                                                    num(cy - 8))
        teeth = group(rect(cx - 12, cy - 2, 24, 20, 4), fill=WHITE, stroke=INK, stroke_width=DETAIL)
        return document(MOUTH_W, MOUTH_H, [teeth, stroke(path(w), width=DETAIL + 2)])
    top = cy - 24
    d = "M %s %s Q %s %s %s %s Z" % (num(cx - 50), num(top), num(cx), num(cy + 90), num(cx + 50), num(top))
    return document(MOUTH_W, MOUTH_H, [
        group(path(d), fill=MOUTH, stroke=INK, stroke_width=DETAIL + 2, stroke_linejoin="round"),
        paint(ellipse(cx, cy + 22, 26, 12), TONGUE),
        group(rect(cx - 15, top, 30, 22, 4), fill=WHITE, stroke=INK, stroke_width=DETAIL),
        stroke(path("M %s %s L %s %s" % (num(cx), num(top), num(cx), num(top + 20))), width=3),
    ])


def glass():
    """The pane's shine: two soft diagonal bands and a faint cool tint."""
    w, h = GLASS_W, GLASS_H
    return document(w, h, [
        paint(rect(0, 0, w, h), "#CDEBFF", opacity="0.12"),
        paint(path("M 80 0 L 220 0 L 0 300 L 0 110 Z"), WHITE, opacity="0.35"),
        paint(path("M 280 0 L 330 0 L 0 450 L 0 382 Z"), WHITE, opacity="0.3"),
        paint(path("M %d %d L %d %d L %d %d L %d %d Z" % (w, h - 330, w, h - 250, w - 190, h, w - 250, h)), WHITE,
              opacity="0.25"),
    ])


def grime():
    """The dirt layer rubbed off by the player: mottled, 78 % opaque and more, so Nubbi is
    only a shadow behind it. Its first and last pixel rows are left fully transparent: the
    rub never reaches one edge row, and a clean window must be reachable."""
    w, h = GLASS_W, GLASS_H
    defs = Defs()
    rng = random.Random(21)
    clip = defs.clip(rect(0, 1, w, h - 2))
    blobs = []
    for _ in range(170):
        r = rng.uniform(24, 96)
        radii = [r * rng.uniform(0.7, 1.2) for _ in range(7)]
        blobs.append(paint(blob(rng.uniform(-40, w + 40), rng.uniform(-40, h + 40), radii, rng.uniform(0, 360)),
                           rng.choice(GRIME[1:]), opacity=num(rng.uniform(0.18, 0.45))))
    drips = []
    for _ in range(18):
        x, y = rng.uniform(20, w - 20), rng.uniform(0, h * 0.7)
        drips.append(paint(rect(x, y, rng.uniform(8, 16), rng.uniform(60, 200), 8), GRIME[3],
                           opacity=num(rng.uniform(0.2, 0.35))))
    specks = paint([circle(rng.uniform(0, w), rng.uniform(0, h), rng.uniform(2, 7)) for _ in range(160)], GRIME[3],
                   opacity="0.5")
    return document(w, h, group([paint(rect(0, 0, w, h), GRIME[0], opacity="0.8")] + blobs + drips + [specks],
                                clip_path=clip), defs)


def frame():
    """White-painted window frame, sill and a flower box; the opening is transparent and
    the frame's ink edge stays outside it."""
    defs = Defs()
    ox, oy = OPENING
    hole = (ox - OUTLINE, oy - OUTLINE, GLASS_W + 2 * OUTLINE, GLASS_H + 2 * OUTLINE)
    ring = ('<path fill-rule="evenodd" d="M %d %d H %d V %d H %d Z M %d %d V %d H %d V %d Z"/>'
            % (OUTLINE + 10, OUTLINE, FRAME_W - OUTLINE - 10, oy + GLASS_H + 40, OUTLINE + 10,
               hole[0], hole[1], hole[1] + hole[3], hole[0] + hole[2], hole[1]))
    flowers = []
    rng = random.Random(2)
    sill = oy + GLASS_H
    box_x, box_w = FRAME_W * 0.14, FRAME_W * 0.72
    for i, x in enumerate(range(int(box_x) + 40, int(box_x + box_w) - 20, 76)):
        y = sill + 60 + rng.uniform(-10, 8)
        petal = ["#FF8FB1", "#FFD447", "#FFFFFF", "#A888F2"][i % 4]
        flowers.append(outlined([circle(x + 15 * dx, y + 15 * dy, 14) for dx, dy in
                                 ((0, -1), (0.95, -0.3), (0.6, 0.8), (-0.6, 0.8), (-0.95, -0.3))], petal, width=4))
        flowers.append(outlined(circle(x, y, 9), "#FFAA3B", width=3))
    leaves = outlined([ellipse(x, sill + 86, 30, 14, rot=(-20 if i % 2 else 20))
                       for i, x in enumerate(range(int(box_x) + 10, int(box_x + box_w), 60))],
                      "#5CBF60", width=4)
    return document(FRAME_W, FRAME_H, [
        shaded(ring, FRAME, FRAME_SHADE, defs),
        outlined(rect(OUTLINE, oy + GLASS_H + 14, FRAME_W - 2 * OUTLINE, 44, 14), FRAME),
        paint(rect(30, oy + GLASS_H + 20, FRAME_W - 60, 10, 5), "#EDE8F2"),
        leaves,
        shaded(rect(box_x, sill + 90, box_w, FRAME_H - sill - 90 - OUTLINE, 18), "#E3835A", "#B85E3A", defs),
        paint(rect(box_x + 20, sill + 104, box_w - 40, 12, 6), WHITE, opacity="0.3"),
    ] + flowers, defs)


def background():
    """A pale blue clapboard house wall under the eaves, a strip of garden at the foot."""
    w, h = TALL
    defs = Defs()
    boards = []
    for y in range(0, h, 90):
        boards.append(paint(rect(0, y, w, 90), "#BFE4F7"))
        boards.append(paint(rect(0, y + 78, w, 12), "#9FCDE6"))
    return document(w, h, boards + [
        paint(rect(0, 0, w, 330), "#F08A7A"),
        paint([rect(x, 250, 90, 80, 0) for x in range(0, w, 180)], "#DE6F61"),
        paint(rect(0, 330, w, 30), "#000000", opacity="0.08"),
        paint(rect(0, 1980, w, h - 1980), "#86C96E"),
        paint([circle(x, 1990, 60) for x in range(0, w + 60, 110)], "#78BE60"),
    ], defs)


def files():
    return {
        # Soft and seen through the glass, the room and the pane's shine are baked at half size.
        "Game/Game6/Room": halved(room()),
        "Game/Game6/Nubbi": nubbi(),
        "Game/Game6/Mouth_Closed": mouth(False),
        "Game/Game6/Mouth_Open": mouth(True),
        "Game/Game6/Glass": halved(glass()),
        "Game/Game6/Frame": frame(),
        "Game/Game6/Background": background(),
    }
