"""The five characters and their poses. Every pose is drawn from the same parts, so the
characters stay on model from frame to frame; they all face right (the engine mirrors
them to face left)."""

import math
from dataclasses import dataclass, field

from palette import (BEAK, BEAK_SHADE, CHARACTERS, CHEEK, DETAIL, INK, LEAF, LEAF_SHADE, MOUTH,
                     SPARKLE, SWEAT, TONGUE, WHITE)
from shading import highlight, shaded
from svg import (Defs, circle, document, ellipse, group, num, outlined, paint, path, stroke,
                 transform)

SIZE = 180          # canvas, px (1.8 x 1.8 world units)
GROUND = 166        # y of the soles in a standing pose
CENTRE_X = 90

POSES = ["Stand", "Blink", "Run0", "Run1", "Run2", "Run3", "Jump", "Fall", "Happy",
         "BackRun0", "BackRun1", "BackRun2", "BackRun3"]


@dataclass
class Pose:
    eyes: str = "open"          # open, closed, happy, squeeze
    mouth: str = "smile"        # smile, open, big, o
    dy: float = 0               # body lift (negative = up)
    lean: float = 0             # degrees, positive leans forward (clockwise)
    sx: float = 1
    sy: float = 1
    back_arm: float = -38       # degrees from straight down; negative points back, ±180 up
    front_arm: float = 38
    back_foot: tuple = (-17, 0)  # offsets from the standing sole position
    front_foot: tuple = (17, 0)
    extras: list = field(default_factory=list)  # sparkles, sweat, speed
    back: bool = False          # seen from behind (running away from the camera): no face


POSE_TABLE = {
    "Stand": Pose(),
    "Blink": Pose(eyes="closed"),
    "Run0": Pose(mouth="open", dy=1, lean=8, back_arm=50, front_arm=-45,
                 back_foot=(-27, -3), front_foot=(25, 0)),
    "Run1": Pose(mouth="open", dy=4, lean=8, sx=1.04, sy=0.95, back_arm=15, front_arm=-10,
                 back_foot=(-6, -12), front_foot=(9, 0)),
    "Run2": Pose(mouth="open", dy=1, lean=8, back_arm=-50, front_arm=50,
                 back_foot=(24, 0), front_foot=(-26, -3)),
    "Run3": Pose(mouth="open", dy=-5, lean=8, sx=0.97, sy=1.04, back_arm=-10, front_arm=15,
                 back_foot=(9, -4), front_foot=(-6, -13)),
    "Jump": Pose(mouth="open", dy=-9, sx=0.93, sy=1.08, back_arm=-135, front_arm=135,
                 back_foot=(-11, -15), front_foot=(13, -18)),
    "Fall": Pose(eyes="squeeze", mouth="o", dy=-8, lean=-10, back_arm=-160, front_arm=120,
                 back_foot=(-24, -22), front_foot=(25, -28), extras=["sweat", "speed"]),
    "Happy": Pose(eyes="happy", mouth="big", dy=-4, sx=1.02, back_arm=-125, front_arm=125,
                  extras=["sparkles"]),
    # Running up the screen, seen from behind: the feet take turns, the body bobs.
    "BackRun0": Pose(back=True, dy=2, sy=0.97, back_arm=-20, front_arm=55,
                     back_foot=(-16, 0), front_foot=(16, -12)),
    "BackRun1": Pose(back=True, dy=-4, sy=1.03, back_arm=-35, front_arm=35,
                     back_foot=(-16, -6), front_foot=(16, -6)),
    "BackRun2": Pose(back=True, dy=2, sy=0.97, back_arm=-55, front_arm=20,
                     back_foot=(-16, -12), front_foot=(16, 0)),
    "BackRun3": Pose(back=True, dy=-4, sy=1.03, back_arm=-35, front_arm=35,
                     back_foot=(-16, -6), front_foot=(16, -6)),
}


@dataclass
class Look:
    """What makes one character itself, in its body frame (origin at the body centre)."""
    name: str
    bottom: float                    # body-frame y of the lowest point of the body
    body: list                       # shapes of the body silhouette (base colour)
    eyes: tuple = ((4, -8), (28, -8))
    mouth_at: tuple = (16, 10)
    cheeks: tuple = ((-6, 10), (42, 8))
    belly: str = ""                  # a shape in the light colour, clipped to the body
    back: callable = None            # parts behind the body: f(colours, pose) -> svg
    over: callable = None            # body markings drawn over the fill: f(colours, pose)
    rear: callable = None            # what shows only from behind (a tail): f(colours, pose)
    front: callable = None           # parts over the face: f(colours, pose) -> svg
    arm: tuple = (7.5, 11.5)         # arm ellipse radii
    arm_fill: str = "base"
    foot_fill: str = "shade"
    shoulders: tuple = ((-40, 8), (38, 10))
    smile: callable = None           # replaces the plain smile


# --- shared face parts ---------------------------------------------------------------

def eye(x, y, state):
    if state == "open":
        return (paint(ellipse(x, y, 6.5, 9), INK)
                + paint(circle(x + 2, y - 3.5, 2.7) + circle(x - 2.2, y + 3.4, 1.3), WHITE))
    if state == "closed":
        return stroke(path("M %s %s Q %s %s %s %s" % (num(x - 7), num(y + 1), num(x), num(y + 6),
                                                     num(x + 7), num(y + 1))), width=DETAIL)
    if state == "happy":
        return stroke(path("M %s %s Q %s %s %s %s" % (num(x - 7), num(y + 3), num(x), num(y - 8),
                                                     num(x + 7), num(y + 3))), width=DETAIL + 0.5)
    # squeeze: ">" on the back eye, "<" on the front one
    return ""


def squeezed_eyes(back, front):
    (bx, by), (fx, fy) = back, front
    return stroke(path("M %s %s L %s %s L %s %s" % (num(bx - 6), num(by - 7), num(bx + 5), num(by),
                                                   num(bx - 6), num(by + 7)))
                  + path("M %s %s L %s %s L %s %s" % (num(fx + 6), num(fy - 7), num(fx - 5), num(fy),
                                                     num(fx + 6), num(fy + 7))), width=DETAIL + 0.5)


def mouth(look, pose):
    x, y = look.mouth_at
    if pose.mouth == "smile":
        if look.smile:
            return look.smile(x, y)
        return stroke(path("M %s %s Q %s %s %s %s" % (num(x - 7), num(y - 1), num(x), num(y + 7),
                                                     num(x + 7), num(y - 1))), width=DETAIL)
    if pose.mouth == "o":
        return (group(ellipse(x, y + 3, 6, 8), fill=MOUTH, stroke=INK, stroke_width=DETAIL - 1)
                + paint(ellipse(x, y + 7, 3.5, 2.5), TONGUE))
    w, h = (8, 13) if pose.mouth == "open" else (11, 17)
    d = "M %s %s Q %s %s %s %s Z" % (num(x - w), num(y - 2), num(x), num(y + h), num(x + w), num(y - 2))
    return (group(path(d), fill=MOUTH, stroke=INK, stroke_width=DETAIL - 1, stroke_linejoin="round")
            + paint(ellipse(x, y + h * 0.42, w * 0.5, h * 0.18), TONGUE))


def face(look, pose):
    (bx, by), (fx, fy) = look.eyes
    if pose.eyes == "squeeze":
        eyes = squeezed_eyes((bx, by), (fx, fy))
    else:
        eyes = eye(bx, by, pose.eyes) + eye(fx, fy, pose.eyes)
    cheek_alpha = "0.75" if pose.eyes == "happy" else "0.55"
    cheeks = paint([ellipse(cx, cy, 7.5, 4.5) for cx, cy in look.cheeks], CHEEK, opacity=cheek_alpha)
    return cheeks + eyes + mouth(look, pose)


# --- limbs -----------------------------------------------------------------------------

def arm(look, colours, shoulder, angle):
    sx, sy = shoulder
    a = math.radians(angle)
    cx, cy = sx + 9 * math.sin(a), sy + 9 * math.cos(a)
    rx, ry = look.arm
    return outlined(ellipse(cx, cy, rx, ry, rot=-angle), colours[look.arm_fill])


def foot(look, colours, offset):
    ox, oy = offset
    fill = BEAK if look.foot_fill == "beak" else colours[look.foot_fill]
    x, y = CENTRE_X + ox, GROUND - 8 + oy
    return outlined(ellipse(x, y, 14, 8.5), fill) + paint(ellipse(x - 3, y - 3, 6, 2.5), WHITE, opacity="0.35")


# --- extras ----------------------------------------------------------------------------

def star(cx, cy, r):
    pts = []
    for i in range(10):
        rr = r if i % 2 == 0 else r * 0.45
        a = math.radians(-90 + 36 * i)
        pts.append("%s %s" % (num(cx + rr * math.cos(a)), num(cy + rr * math.sin(a))))
    return path("M " + " L ".join(pts) + " Z")


def extras(pose):
    out = ""
    if "sparkles" in pose.extras:
        out += outlined(star(30, 40, 11) + star(154, 52, 8) + star(148, 18, 6), SPARKLE, width=3)
    if "sweat" in pose.extras:
        drop = "M 0 -9 Q 7 2 0 6 Q -7 2 0 -9 Z"
        out += transform(outlined(path(drop), SWEAT, width=3), "translate(150 50) rotate(25)")
        out += transform(outlined(path(drop), SWEAT, width=3), "translate(36 44) rotate(-30) scale(0.8)")
    if "speed" in pose.extras:
        out += stroke([path("M 60 14 L 60 0"), path("M 90 8 L 90 -6"), path("M 120 14 L 120 0")],
                      colour=INK, width=4)
    return out


# --- assembly --------------------------------------------------------------------------

def body_layer(look, colours, pose, defs):
    belly = paint(look.belly, colours["light"]) if look.belly and not pose.back else ""
    if pose.back:
        markings = look.rear(colours, pose) if look.rear else ""
    else:
        markings = look.over(colours, pose) if look.over else ""
    return (shaded(look.body, colours["base"], colours["shade"], defs, inner=belly) + markings
            + highlight(-22, -20, 11, 7))


def pose_content(look, pose_name, defs, pose=None, feet=True):
    """The pose drawn in its 180 x 180 canvas, as SVG content using `defs`. A scene may pass a
    pose of its own, and leave the feet out to draw them itself (feet that animate)."""
    pose = pose or POSE_TABLE[pose_name]
    colours = CHARACTERS[look.name]
    back_shoulder, front_shoulder = look.shoulders
    behind = look.back(colours, pose) if look.back else ""
    if pose.back:
        # From behind both arms are at the body's sides, symmetric, and there is no face.
        inner = [behind, arm(look, colours, (-44, 14), pose.back_arm), arm(look, colours, (44, 14), pose.front_arm),
                 body_layer(look, colours, pose, defs)]
    else:
        inner = [
            behind,
            arm(look, colours, back_shoulder, pose.back_arm),
            body_layer(look, colours, pose, defs),
            face(look, pose),
            arm(look, colours, front_shoulder, pose.front_arm),
            look.front(colours, pose) if look.front else "",
        ]
    placed = transform(inner, "translate(%s %s) rotate(%s) scale(%s %s) translate(0 %s)" % (
        CENTRE_X, num(GROUND - 10 + pose.dy), num(pose.lean), num(pose.sx), num(pose.sy), num(-look.bottom)))
    soles = [foot(look, colours, pose.back_foot), foot(look, colours, pose.front_foot)] if feet else []
    return "".join(soles + [placed, extras(pose)])


def pose_svg(look, pose_name):
    defs = Defs()
    content = pose_content(look, pose_name, defs)
    return document(SIZE, SIZE, content, defs)


def look_named(name):
    return next(look for look in LOOKS if look.name == name)


# --- the five --------------------------------------------------------------------------

def zubo_over(c, pose):
    return paint([circle(-34, -8, 5), circle(-24, 10, 3.2), circle(-40, 8, 2.5)], c["shade"])


def thick_tail(d, colour):
    tail = path(d)
    return stroke(tail, colour=INK, width=12 + 2 * 6) + stroke(tail, colour=colour, width=12)


def kemlo_back(c, pose):
    return "" if pose.back else thick_tail("M -30 30 C -62 30 -70 0 -56 -22", c["base"])


def kemlo_rear(c, pose):
    stripes = stroke([path("M -14 -40 L -12 -30"), path("M 0 -42 L 0 -32"), path("M 14 -40 L 12 -30")],
                     colour=c["shade"], width=4)
    return stripes + thick_tail("M 0 40 C 4 20 30 16 26 -6", c["base"])


def kemlo_over(c, pose):
    ears = paint([path("M -30 -26 L -27 -56 L -12 -38 Z"), path("M 12 -40 L 24 -58 L 32 -28 Z")],
                 c["light"], stroke=c["light"], stroke_width=3, stroke_linejoin="round")
    stripes = stroke([path("M -4 -44 L -2 -34"), path("M 6 -45 L 6 -35"), path("M 16 -43 L 14 -34")],
                     colour=c["shade"], width=4)
    whiskers = stroke([path("M 40 4 L 56 0"), path("M 40 11 L 56 13")], colour=INK, width=3)
    return ears + stripes + whiskers


def kemlo_smile(x, y):
    d = "M %s %s Q %s %s %s %s Q %s %s %s %s" % (num(x - 8), num(y), num(x - 4), num(y + 6), num(x), num(y),
                                                num(x + 4), num(y + 6), num(x + 8), num(y))
    return stroke(path(d), width=DETAIL) + paint(path("M %s %s L %s %s L %s %s Z" % (
        num(x - 3), num(y - 5), num(x + 3), num(y - 5), num(x), num(y - 1))), "#E2506A")


def nubbi_back(c, pose):
    return "" if pose.back else outlined(circle(-48, 22, 10), WHITE)


def nubbi_rear(c, pose):
    return outlined(circle(0, 26, 12), WHITE)


def nubbi_over(c, pose):
    return paint([ellipse(-14, -56, 4.5, 20, rot=-10), ellipse(16, -58, 4.5, 20, rot=12)], "#F5C6F0")


def nubbi_front(c, pose):
    if pose.mouth != "smile":
        return ""
    x, y = 16, 10
    return group('<rect x="%s" y="%s" width="8" height="6" rx="1.5"/>' % (num(x - 4), num(y + 2)),
                 fill=WHITE, stroke=INK, stroke_width=2.5)


def fippa_back(c, pose):
    crest = [ellipse(-8, -50, 6, 14, rot=-28), ellipse(3, -55, 6.5, 15), ellipse(14, -50, 6, 13, rot=28)]
    tail = [ellipse(-48, 12, 15, 6.5, rot=-28), ellipse(-46, 22, 13, 5.5, rot=-8)]
    return outlined(crest, c["deep"]) + ("" if pose.back else outlined(tail, c["deep"]))


def fippa_rear(c, pose):
    fan = [ellipse(-9, 40, 6, 14, rot=25), ellipse(0, 42, 6.5, 15), ellipse(9, 40, 6, 14, rot=-25)]
    return outlined(fan, c["deep"])


def fippa_front(c, pose):
    if pose.mouth in ("smile",):
        beak = path("M 38 -8 Q 52 -6 62 2 Q 52 9 38 10 Z")
        return outlined(beak, BEAK, width=4) + stroke(path("M 42 2 L 58 2"), colour=BEAK_SHADE, width=3)
    upper = path("M 38 -10 Q 52 -9 62 -4 Q 50 0 39 0 Z")
    lower = path("M 40 3 Q 50 4 57 9 Q 48 14 38 12 Z")
    return (paint(path("M 39 -2 L 58 2 L 39 8 Z"), MOUTH)
            + outlined(upper, BEAK, width=4) + outlined(lower, BEAK_SHADE, width=4))


def leaf(angle, length):
    return transform(path("M 0 0 Q %s %s 0 %s Q %s %s 0 0 Z" % (
        num(length * 0.32), num(-length * 0.5), num(-length), num(-length * 0.32), num(-length * 0.5))),
        "translate(0 -36) rotate(%s)" % num(angle))


def yorri_back(c, pose):
    leaves = [leaf(-38, 34), leaf(38, 34), leaf(-12, 44), leaf(14, 42)]
    veins = stroke([transform(path("M 0 -6 L 0 -30"), "translate(0 -36) rotate(-12)"),
                    transform(path("M 0 -6 L 0 -28"), "translate(0 -36) rotate(14)")],
                   colour=LEAF_SHADE, width=3)
    return outlined(leaves, LEAF) + veins


def yorri_over(c, pose):
    ticks = []
    for x, y in [(-30, 18), (-16, 28), (-34, 0), (-20, 8), (-2, 34), (-26, 34)]:
        ticks.append(path("M %s %s l 4 4 l 4 -4" % (num(x - 4), num(y - 2))))
    return stroke(ticks, colour=c["shade"], width=3)


LOOKS = [
    Look("Zubo", bottom=40,
         body=[ellipse(0, 0, 53, 40), circle(-8, -32, 18), circle(26, -34, 18)],
         eyes=((-7, -34), (27, -36)), mouth_at=(14, 4), cheeks=((-24, 2), (44, 0)),
         belly=ellipse(10, 24, 34, 16), over=zubo_over, rear=zubo_over,
         shoulders=((-50, 12), (50, 14))),
    Look("Kemlo", bottom=46,
         body=[ellipse(0, 0, 44, 46), path("M -38 -20 L -31 -66 L -6 -40 Z"),
               path("M 6 -42 L 27 -68 L 40 -22 Z")],
         eyes=((4, -12), (28, -12)), mouth_at=(17, 6), cheeks=((-8, 6), (40, 4)),
         belly=ellipse(6, 30, 28, 18), back=kemlo_back, over=kemlo_over, rear=kemlo_rear, smile=kemlo_smile,
         shoulders=((-42, 16), (42, 18))),
    Look("Nubbi", bottom=42,
         body=[ellipse(0, 0, 50, 42), ellipse(-14, -56, 11.5, 30, rot=-10), ellipse(16, -58, 11.5, 30, rot=12)],
         eyes=((4, -6), (28, -6)), mouth_at=(16, 8), cheeks=((-8, 6), (42, 4)),
         belly=ellipse(8, 26, 32, 16), back=nubbi_back, over=nubbi_over, rear=nubbi_rear, front=nubbi_front,
         shoulders=((-48, 12), (48, 14))),
    Look("Fippa", bottom=46,
         body=[ellipse(0, 0, 46, 46)],
         eyes=((2, -12), (24, -12)), mouth_at=(50, 2), cheeks=((-10, 4), (30, 8)),
         belly=ellipse(8, 26, 30, 20), back=fippa_back, rear=fippa_rear, front=fippa_front,
         arm=(9.5, 14), arm_fill="shade", foot_fill="beak", shoulders=((-44, 8), (40, 16))),
    Look("Yorri", bottom=46,
         body=[ellipse(0, 6, 47, 40), ellipse(0, -10, 39, 36)],
         eyes=((4, -10), (28, -10)), mouth_at=(16, 8), cheeks=((-8, 6), (40, 4)),
         belly=ellipse(10, 30, 28, 14), back=yorri_back, over=yorri_over, rear=yorri_over,
         shoulders=((-46, 16), (46, 18))),
]


def files():
    out = {}
    for look in LOOKS:
        for pose in POSES:
            out["Character/%s/%s" % (look.name, pose)] = pose_svg(look, pose)
    return out
