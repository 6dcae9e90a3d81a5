"""Game10, keep the character balanced. Canvas pieces (reference units): the circus tent
behind everything, the lean dial centred on the figure's soles (safe in the middle, a
caution band, the two red fall zones at 40 to 50 degrees, the out-of-reach rest greyed),
the drum Fippa stands on, Fippa with a balancing pole (the feet are pictures of their own,
so they can step), the feet frames, and the two turn hints under the thumbs.

Angles follow the game: 0 is upright, positive leans counter-clockwise (the head goes
left). The figure and the feet share one 360 x 360 canvas whose soles are 28 above its
bottom edge, so the game pivots the figure there."""

import math

import characters
from compose import embed
from palette import BEAK, CHARACTERS, DETAIL, GOLD, GOLD_SHADE, HEART, HEART_SHADE, INK, OUTLINE, WHITE
from scenes import TALL
from shading import highlight, shaded
from svg import Defs, circle, document, ellipse, group, num, outlined, paint, path, rect, stroke, transform

FIGURE = 360                     # the figure's and the feet's canvas
SCALE = FIGURE / characters.SIZE
DIAL_W, DIAL_H = 1040, 560
DIAL_C = (520, 530)              # the arc centre: the figure's soles
DIAL_R = 500
DRUM_W, DRUM_H = 300, 460
DRUM_TOP = 44                    # centre of the drum's top face, where the soles stand
HINT = 240
NEEDLE_W, NEEDLE_H = 44, 470     # the lean pointer, from the soles to the dial's tick ring

SAFE, CAUTION, FALL, FALL_END = 30, 40, 40, 50
SAFE_FILL, SAFE_LIGHT = "#9BE58A", "#C9F5B8"
CAUTION_FILL = "#FFD45C"
OUT_FILL = "#7E6A98"
TENT, TENT_LIGHT = "#5A2E6E", "#6E3C84"


def lean_point(c, r, deg):
    """The point at radius r from c in the direction of a lean of `deg` degrees."""
    a = math.radians(deg)
    return c[0] - r * math.sin(a), c[1] - r * math.cos(a)


def wedge(c, r0, r1, a0, a1):
    """A ring sector from lean a0 to lean a1 (degrees, a0 < a1), between radii r0 and r1."""
    p0, p1 = lean_point(c, r1, a0), lean_point(c, r1, a1)
    q1, q0 = lean_point(c, r0, a1), lean_point(c, r0, a0)
    return path("M %s %s A %s %s 0 0 0 %s %s L %s %s A %s %s 0 0 1 %s %s Z" % (
        num(p0[0]), num(p0[1]), num(r1), num(r1), num(p1[0]), num(p1[1]),
        num(q1[0]), num(q1[1]), num(r0), num(r0), num(q0[0]), num(q0[1])))


def warning(x, y, size):
    """The yellow warning triangle with its "!"."""
    h = size * 0.87
    tri = path("M %s %s L %s %s L %s %s Z" % (num(x), num(y - h * 0.6), num(x + size / 2), num(y + h * 0.4),
                                              num(x - size / 2), num(y + h * 0.4)))
    bang = (stroke(path("M %s %s L %s %s" % (num(x), num(y - h * 0.25), num(x), num(y + h * 0.08))), width=9)
            + paint(circle(x, y + h * 0.25, 5.5), INK))
    return outlined(tri, GOLD) + bang


def hazard(defs, shape):
    """White stripes across a red zone, clipped to it."""
    clip = defs.clip([shape])
    bars = [path("M %d 0 L %d 0 L %d %d L %d %d Z" % (x, x + 26, x - 534, DIAL_H, x - 560, DIAL_H))
            for x in range(0, DIAL_W + 600, 64)]
    return group(paint(bars, WHITE, opacity="0.3"), clip_path=clip)


def dial():
    defs = Defs()
    c, r = DIAL_C, DIAL_R
    rim = wedge(c, 0, r, -90, 90)
    fall_l, fall_r = wedge(c, 60, r, FALL, FALL_END), wedge(c, 60, r, -FALL_END, -FALL)
    parts = [
        outlined(rim, OUT_FILL),
        paint(wedge(c, 0, r - 10, -CAUTION, CAUTION), CAUTION_FILL),
        paint(wedge(c, 0, r - 10, -SAFE, SAFE), SAFE_FILL),
        paint(wedge(c, 0, r - 10, -6, 6), SAFE_LIGHT),
        outlined(fall_l, HEART, width=4), outlined(fall_r, HEART, width=4),
        hazard(defs, fall_l), hazard(defs, fall_r),
        paint([wedge(c, 300, r - 10, FALL_END, 90), wedge(c, 300, r - 10, -90, -FALL_END)], INK, opacity="0.18"),
    ]
    ticks = []
    for deg in range(-80, 81, 10):
        a, b = lean_point(c, r - 48 if deg % 30 == 0 else r - 30, deg), lean_point(c, r - 8, deg)
        ticks.append(path("M %s %s L %s %s" % (num(a[0]), num(a[1]), num(b[0]), num(b[1]))))
    parts.append(stroke(ticks, width=DETAIL))
    for deg in (45, -45):
        x, y = lean_point(c, r - 110, deg)
        parts.append(warning(x, y, 92))
    parts.append(highlight(330, 150, 90, 26, rot=-28, dot=False))
    return document(DIAL_W, DIAL_H, parts, defs)


def drum():
    """The circus drum: red sides with a white zigzag and a gold star, gold rims."""
    defs = Defs()
    w, top, bottom = DRUM_W, DRUM_TOP, DRUM_H - 34
    cx, rx, ry = w / 2, w / 2 - 12, 32
    side = [rect(cx - rx, top, 2 * rx, bottom - top), ellipse(cx, bottom, rx, ry)]
    zig = "M %s %s " % (num(cx - rx), num(top + 150))
    for i in range(9):
        x = cx - rx + (i + 1) * 2 * rx / 9
        zig += "L %s %s " % (num(x), num(top + (110 if i % 2 == 0 else 150)))
    band = path(zig + "L %s %s L %s %s Z" % (num(cx + rx), num(top + 240), num(cx - rx), num(top + 240)))
    star = characters.star(cx, top + 300, 46)
    return document(w, DRUM_H, [
        shaded(side, HEART, HEART_SHADE, defs, inner=paint(band, WHITE)),
        outlined(star, GOLD, width=4),
        paint(rect(cx - rx, bottom - 24, 2 * rx, 24), GOLD_SHADE, opacity="0.9"),
        outlined(ellipse(cx, top, rx, ry), GOLD),
        paint(ellipse(cx, top, rx - 24, ry - 10), "#FFE98A"),
        highlight(cx - 80, top + 120, 16, 50, rot=0, dot=False),
    ], defs)


def needle():
    """The lean pointer the figure carries behind it: it reads the lean off the dial."""
    cx, tip = NEEDLE_W / 2, 10
    shaft = rect(cx - 5, tip + 34, 10, NEEDLE_H - tip - 34)
    head = path("M %s %s L %s %s L %s %s Z" % (num(cx), num(tip), num(cx + 15), num(tip + 40), num(cx - 15),
                                              num(tip + 40)))
    return document(NEEDLE_W, NEEDLE_H, [outlined([shaft, head], WHITE, width=4)])


def pole():
    """The balancing pole across the wings, with a weight at each end (180-canvas units)."""
    y = 124
    return (outlined(rect(6, y - 4, 168, 8, 4), "#C98A4B", width=3)
            + outlined([circle(8, y, 9), circle(172, y, 9)], HEART, width=3)
            + paint([circle(5, y - 3, 3), circle(169, y - 3, 3)], WHITE, opacity="0.6"))


BALANCING = characters.Pose(mouth="o", back_arm=-98, front_arm=98)


def fippa():
    """Fippa holding the pole behind it, wings out; no feet (they step)."""
    defs = Defs()
    look = characters.look_named("Fippa")
    body = characters.pose_content(look, "Stand", defs, pose=BALANCING, feet=False)
    return document(FIGURE, FIGURE, transform(pole() + body, "scale(%s)" % num(SCALE)), defs)


# The feet, as offsets from the standing soles (180-canvas units): the foot on the side the
# figure leans away from lifts and paddles.
FEET = {
    "Stand": ((-17, 0), (17, 0)),
    "R0": ((-17, 0), (19, -4)),
    "R1": ((-17, 0), (22, -10)),
    "R2": ((-17, 0), (25, -16)),
    "L0": ((-19, -4), (17, 0)),
    "L1": ((-22, -10), (17, 0)),
    "L2": ((-25, -16), (17, 0)),
}


def feet(frame):
    look = characters.look_named("Fippa")
    colours = CHARACTERS["Fippa"]
    back, front = FEET[frame]
    soles = characters.foot(look, colours, back) + characters.foot(look, colours, front)
    return document(FIGURE, FIGURE, transform(soles, "scale(%s)" % num(SCALE)))


def curved_arrow(cx, cy, r, start, end, width=26):
    """A fat arrow along an arc from lean `start` to lean `end` (degrees), white with ink."""
    a, b = lean_point((cx, cy), r, start), lean_point((cx, cy), r, end)
    sweep = 0 if end > start else 1
    arc = path("M %s %s A %s %s 0 0 %d %s %s" % (num(a[0]), num(a[1]), num(r), num(r), sweep, num(b[0]), num(b[1])))
    step = 1 if end > start else -1
    tip = lean_point((cx, cy), r, end + 16 * step)
    left, right = lean_point((cx, cy), r - 30, end), lean_point((cx, cy), r + 30, end)
    head = path("M %s %s L %s %s L %s %s Z" % (num(tip[0]), num(tip[1]), num(left[0]), num(left[1]),
                                              num(right[0]), num(right[1])))
    return (stroke(arc, colour=INK, width=width + 2 * OUTLINE, cap="butt") + outlined(head, WHITE)
            + stroke(arc, colour=WHITE, width=width, cap="butt"))


def hint(counter_clockwise):
    """A thumb spot: a soft disc, a fingertip ring and the turn it gives."""
    c = HINT / 2
    spin = (-60, 60) if counter_clockwise else (60, -60)
    return document(HINT, HINT, [
        paint(circle(c, c, c - 4), INK, opacity="0.35"),
        stroke(circle(c, c + 8, 30), colour=WHITE, width=DETAIL + 2),
        paint(circle(c, c + 8, 16), WHITE, opacity="0.85"),
        curved_arrow(c, c + 8, 78, spin[0], spin[1]),
    ])


def background():
    """Inside the big top: stripes fanning from the king pole, a spotlight on the drum, the
    sawdust ring. Soft tonal shapes, no outlines."""
    w, h = TALL
    defs = Defs()
    top = (w / 2, -200)
    stripes = []
    for i in range(-9, 10, 2):
        a0, a1 = math.radians(90 + i * 7), math.radians(90 + (i + 1) * 7)
        far = 3000
        stripes.append(path("M %s %s L %s %s L %s %s Z" % (num(top[0]), num(top[1]),
                                                          num(top[0] + far * math.cos(a0)), num(top[1] + far * math.sin(a0)),
                                                          num(top[0] + far * math.cos(a1)), num(top[1] + far * math.sin(a1)))))
    light = defs.linear([(0, "#FFF3C4"), (1, "#FFF3C4")])
    beam = path("M %s 0 L %s 0 L %s 1900 L %s 1900 Z" % (num(w / 2 - 60), num(w / 2 + 60), num(w / 2 + 330),
                                                          num(w / 2 - 330)))
    flags = []
    for i in range(12):
        x = 40 + i * 90
        y = 520 + 40 * math.sin(math.pi * (i + 0.5) / 12)
        flags.append(path("M %s %s L %s %s L %s %s Z" % (num(x), num(y), num(x + 70), num(y + 4), num(x + 35), num(y + 70))))
    return document(w, h, [
        paint(rect(0, 0, w, h), TENT),
        paint(stripes, TENT_LIGHT),
        paint(beam, light, opacity="0.16"),
        stroke(path("M 0 500 Q %s 600 %s 500" % (num(w / 2), num(w))), colour="#3E1F4D", width=5),
        paint(flags[0::3], "#FF6F8E", opacity="0.75"), paint(flags[1::3], "#FFC531", opacity="0.75"),
        paint(flags[2::3], "#4FB4F8", opacity="0.75"),
        paint(ellipse(w / 2, 1900, 760, 220), "#7A2E43"),
        paint(ellipse(w / 2, 1900, 700, 190), "#E8B978"),
        paint(ellipse(w / 2, 1880, 520, 120), "#F2CC90"),
        paint(ellipse(w / 2, 1870, 200, 40), "#D49A5C", opacity="0.6"),
    ], defs)


def thumbnail_scene(cx, cy, scale, lean):
    """Dial, drum and leaning Fippa with its pointer for the store tile: the figure drawn `scale` of its size
    with its soles at (cx, cy)."""
    dial_doc = embed(dial(), cx, cy - (DIAL_C[1] - DIAL_H / 2) * scale, scale)
    drum_doc = embed(drum(), cx, cy + (DRUM_H / 2 - DRUM_TOP) * scale, scale)
    sole_dy = (FIGURE / 2 - (FIGURE - 28)) * scale
    pointer = embed(needle(), cx, cy - NEEDLE_H / 2 * scale, scale)
    figure = group(pointer + embed(feet("R1"), cx, cy + sole_dy, scale) + embed(fippa(), cx, cy + sole_dy, scale),
                   transform="rotate(%s %s %s)" % (num(-lean), num(cx), num(cy)))
    return [dial_doc, drum_doc, figure]


def files():
    out = {
        "Game/Game10/Background": background(),
        "Game/Game10/Dial": dial(),
        "Game/Game10/Drum": drum(),
        "Game/Game10/Needle": needle(),
        "Game/Game10/Fippa": fippa(),
        "Game/Game10/Hint_Left": hint(True),
        "Game/Game10/Hint_Right": hint(False),
    }
    for frame in FEET:
        out["Game/Game10/Feet/" + frame] = feet(frame)
    return out
