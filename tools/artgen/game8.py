"""Game8, switch lanes to dodge the cars: the three cars seen from above (nose down, as they
drive down the screen) and the road tile the scene scrolls under them.

The cars share one body and differ in colour and in one shape each (racing stripes, a roof
rack, a taxi sign), so they never read as one car in three paints. The road is a
background: no ink outlines, tonal shapes only, and every stripe repeats within the tile's
height, so two tiles laid end to end never show a seam."""

import random

from compose import eyes
from palette import DETAIL, GRASS, GRASS_SHADE, INK, WHITE
from shading import highlight, shaded
from svg import Defs, circle, document, ellipse, group, num, outlined, paint, path, rect, stroke

CAR_W, CAR_H = 170, 290          # 1.7 x 2.9 units; the body is 1.34 wide, wheels stick out
CARS = [  # base, shade, the shape that tells the car apart
    ("#FF6F5E", "#D94842", "stripes"),
    ("#56BDF7", "#2F8FD2", "rack"),
    ("#FFD447", "#E6A82B", "taxi"),
]
GLASS = "#BFE9FF"
GLASS_SHADE = "#8CCDEB"
TYRE = "#4A3D5C"
LAMP = "#FFF1A8"

ROAD_W, ROAD_H = 1200, 2000      # 12 x 20 units: wider than the 9:16 view, as tall as the view
LANE = 365                       # one lane, 3.65 units
ASPHALT = "#7A7490"
ASPHALT_DARK = "#6C6682"
ASPHALT_LIGHT = "#878199"
KERB = "#FF6F5E"
DASH_PERIOD = 400                # divides ROAD_H: the dashes run on across the seam


def wheels():
    spots = [(10, 56), (CAR_W - 28, 56), (10, 196), (CAR_W - 28, 196)]
    return outlined([rect(x, y, 18, 46, 7) for x, y in spots], TYRE, width=4)


def mark(kind, base, shade):
    """What tells the car apart at a glance, drawn on the roof and bonnet."""
    cx = CAR_W / 2
    if kind == "stripes":
        return paint([rect(cx - 22, 18, 14, 256, 6), rect(cx + 8, 18, 14, 256, 6)], WHITE, opacity="0.9")
    if kind == "rack":
        rails = stroke([path("M %s 104 L %s 164" % (num(x), num(x))) for x in (cx - 30, cx + 30)], width=DETAIL + 4)
        bars = stroke([path("M %s %s L %s %s" % (num(cx - 30), num(y), num(cx + 30), num(y)))
                       for y in (114, 134, 154)], colour=INK, width=DETAIL)
        return group(rails, opacity="0.85") + bars
    sign = rect(cx - 28, 118, 56, 30, 8)
    checks = paint([rect(cx - 24 + 12 * i, 136 if i % 2 else 122, 12, 10) for i in range(4)], INK)
    return outlined(sign, WHITE, width=4) + checks


def car(index):
    base, shade, kind = CARS[index]
    defs = Defs()
    cx = CAR_W / 2
    body = rect(18, 12, CAR_W - 36, CAR_H - 24, 44)
    rear = path("M %s 70 Q %s 60 %s 70 L %s 98 L %s 98 Z" % (num(cx - 46), num(cx), num(cx + 46), num(cx + 38),
                                                             num(cx - 38)))
    front = path("M %s 168 L %s 168 L %s 208 Q %s 220 %s 208 Z" % (num(cx - 40), num(cx + 40), num(cx + 50), num(cx),
                                                                   num(cx - 50)))
    roof = rect(cx - 44, 98, 88, 70, 14)
    glass = (group([rear, front], fill=GLASS, stroke=INK, stroke_width=DETAIL, stroke_linejoin="round")
             + paint([path("M %s 172 L %s 172 L %s 200 Z" % (num(cx - 30), num(cx - 8), num(cx - 38)))], WHITE,
                     opacity="0.7"))
    lamps = outlined([ellipse(cx - 40, CAR_H - 30, 17, 11), ellipse(cx + 40, CAR_H - 30, 17, 11)], LAMP, width=4)
    grille = stroke(path("M %s %s Q %s %s %s %s" % (num(cx - 18), num(CAR_H - 30), num(cx), num(CAR_H - 22),
                                                    num(cx + 18), num(CAR_H - 30))), width=DETAIL)
    tail = paint([rect(cx - 56, 18, 22, 9, 4), rect(cx + 34, 18, 22, 9, 4)], "#D12F55")
    return document(CAR_W, CAR_H, [
        wheels(),
        shaded(body, base, shade, defs, inner=paint(roof, shade, opacity="0.35")),
        tail, mark(kind, base, shade), glass,
        # The windscreen looks where the car is going: two eyes watch the road ahead.
        eyes([(cx - 20, 190), (cx + 20, 190)], 7, 9),
        lamps, grille,
        highlight(40, 44, 12, 7),
    ], defs)


def road():
    """One tile of the road: three lanes of 3.65 between kerbs, grass beyond. The camera's
    clear colour is the same grass, so a view wider than the tile shows more verge."""
    cx = ROAD_W / 2
    left, right = cx - 1.5 * LANE, cx + 1.5 * LANE
    rng = random.Random(8)
    patches = [ellipse(rng.uniform(left + 60, right - 60), rng.uniform(120, ROAD_H - 120), rng.uniform(40, 120),
                       rng.uniform(20, 50), rot=rng.uniform(-20, 20)) for _ in range(14)]
    specks = [circle(rng.uniform(left + 20, right - 20), rng.uniform(20, ROAD_H - 20), rng.uniform(3, 6))
              for _ in range(90)]
    dashes = [rect(x - 11, y, 22, 170, 11) for x in (cx - LANE / 2, cx + LANE / 2)
              for y in range(60, ROAD_H, DASH_PERIOD)]
    kerbs = [rect(x, y, 22, 100) for x in (left - 22, right) for y in range(0, ROAD_H, 200)]
    tufts = [path("M %s %s l 6 -18 l 6 18 l 6 -14 l 6 14 Z" % (num(x), num(y)))
             for x in (8, ROAD_W - 32) for y in range(90, ROAD_H, 250)]
    return document(ROAD_W, ROAD_H, [
        paint(rect(0, 0, ROAD_W, ROAD_H), GRASS),
        paint(tufts, GRASS_SHADE),
        paint(rect(left - 22, 0, right - left + 44, ROAD_H), WHITE),
        paint(kerbs, KERB),
        paint(rect(left, 0, right - left, ROAD_H), ASPHALT),
        paint(patches, ASPHALT_DARK, opacity="0.6"),
        paint(specks, ASPHALT_LIGHT, opacity="0.7"),
        paint([rect(left + 24, 0, 14, ROAD_H), rect(right - 38, 0, 14, ROAD_H)], WHITE, opacity="0.85"),
        paint(dashes, WHITE, opacity="0.9"),
    ])


BRIDGE_H = 500                   # 5 units: deeper than the top bar on every screen shape
BRIDGE_FACE = 70                 # the front face along its lower edge
BRIDGE_SHADE = 40                # its shadow on the road, below the face
CONCRETE = "#B7B0CC"
CONCRETE_SHADE = "#9C94B5"
CONCRETE_LIGHT = "#CCC6DD"


def bridge():
    """The overpass the cars come out from under, at the top of the road: the stage's top bar
    sits on it, so no car is ever hidden behind the hearts or the timer. The deck seen from
    above, its front face with railing posts, and a soft shadow on the road below."""
    face_y = BRIDGE_H - BRIDGE_SHADE - BRIDGE_FACE
    joints = [rect(0, y, ROAD_W, 8) for y in range(60, face_y - 20, 120)]
    posts = [rect(x, face_y + 14, 18, BRIDGE_FACE - 28, 6) for x in range(30, ROAD_W, 90)]
    return document(ROAD_W, BRIDGE_H, [
        paint(rect(0, BRIDGE_H - BRIDGE_SHADE, ROAD_W, BRIDGE_SHADE), INK, opacity="0.25"),
        paint(rect(0, BRIDGE_H - BRIDGE_SHADE, ROAD_W, BRIDGE_SHADE / 2), INK, opacity="0.15"),
        paint(rect(0, 0, ROAD_W, face_y), CONCRETE),
        paint(joints, CONCRETE_LIGHT),
        paint(rect(0, face_y, ROAD_W, BRIDGE_FACE), CONCRETE_SHADE),
        paint(posts, CONCRETE_LIGHT),
        stroke([path("M 0 %s H %s" % (num(face_y), num(ROAD_W))),
                path("M 0 %s H %s" % (num(face_y + BRIDGE_FACE), num(ROAD_W)))]),
    ])


def files():
    out = {"Game/Game8/Game8_Monster/car%d" % k: car(k) for k in range(len(CARS))}
    out["Game/Game8/Road"] = road()
    out["Game/Game8/Bridge"] = bridge()
    return out
