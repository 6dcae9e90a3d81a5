"""Game14, climb the steps by matching footholds: the floating steps of the column, the
foothold of each of the three kinds, the three buttons (each showing its kind's shape as well
as its colour), the hole a falling character drops through, the goal flag on the top step,
the clouds the column climbs past, the ground it starts from and the sky behind it."""

import math
import random

from palette import BUTTONS, DETAIL, GOLD, GOLD_SHADE, GRASS, GRASS_SHADE, INK, OUTLINE, PANEL, WHITE
from scenes import TALL, cloud
from shading import highlight, shaded
from svg import Defs, circle, document, ellipse, group, num, outlined, paint, path, rect, stroke
from ui import LIP, PRESS_LIP, round_button

STEP_W, STEP_H = 260, 130          # 2.6 x 1.3 units; the canvas centre is the step's place
FOOT_W, FOOT_H = 120, 84           # centred 0.1 above the step, on its top face
BUTTON = 250
HOLE_W, HOLE_H = 150, 70
FLAG_W, FLAG_H = 100, 160
CLOUD_W, CLOUD_H = 300, 150
GROUND_W, GROUND_H = 1400, 400
KIND_COLOURS = ["Pink", "Green", "Blue"]   # circle, triangle, square: told apart by shape first
ROCK, ROCK_SHADE = "#C9B8A6", "#9E8B7A"
GRASS_LIGHT = "#A6E39A"


def emblem(kind, cx, cy, r):
    """The kind's shape: 0 a circle, 1 a triangle pointing up, 2 a rounded square."""
    if kind == 0:
        return circle(cx, cy, r)
    if kind == 1:
        h = r * 1.1
        return path("M %s %s L %s %s L %s %s Z" % (num(cx), num(cy - h), num(cx + r * 1.1), num(cy + h * 0.75),
                                                   num(cx - r * 1.1), num(cy + h * 0.75)))
    return rect(cx - r * 0.88, cy - r * 0.88, r * 1.76, r * 1.76, r * 0.25)


def step():
    """A floating island of rock with a grass top; the top face is where feet and footholds go."""
    defs = Defs()
    top = rect(8, 30, STEP_W - 16, 48, 24)
    rock = path("M 14 54 L 246 54 Q 240 84 200 98 Q 160 126 130 124 Q 100 126 60 98 Q 20 84 14 54 Z")
    pebbles = paint([ellipse(84, 92, 10, 6), ellipse(150, 104, 8, 5), ellipse(190, 84, 9, 5)], ROCK_SHADE)
    return document(STEP_W, STEP_H, [
        shaded(rock, ROCK, ROCK_SHADE, defs, inner=pebbles),
        shaded(top, GRASS, GRASS_SHADE, defs),
        paint(rect(30, 36, STEP_W - 60, 10, 5), GRASS_LIGHT, opacity="0.9"),
        highlight(40, 40, 10, 5),
    ], defs)


def foothold(kind):
    """A cream pad on the grass with the kind's shape standing on it, in the kind's colour."""
    defs = Defs()
    face, lip = BUTTONS[KIND_COLOURS[kind]]
    cx = FOOT_W / 2
    return document(FOOT_W, FOOT_H, [
        outlined(ellipse(cx, 60, 52, 18), PANEL, width=4),
        shaded(emblem(kind, cx, 38, 24), face, lip, defs, light_offset=(-4, -5)),
        highlight(cx - 10, 28, 6, 4, dot=False),
    ], defs)


def button_face_centre(state):
    """Where round_button puts its face's centre (the face sinks when pressed)."""
    lip = LIP * BUTTON / 180
    r = (BUTTON - 2 * OUTLINE - lip) / 2
    lip_h = PRESS_LIP if state == "Pressed" else lip
    return BUTTON / 2, OUTLINE + r + (lip - lip_h)


def button(kind, state):
    """The kind's round button with its shape in white on the face."""
    base = round_button(BUTTON, KIND_COLOURS[kind], state)
    cx, cy = button_face_centre(state)
    glyph = emblem(kind, cx, cy + (6 if kind == 1 else 0), 52)
    opacity = "0.55" if state == "Disabled" else "1"
    body = base[base.index(">", base.index("<svg")) + 1:base.rindex("</svg>")]
    return document(BUTTON, BUTTON, [body, group(outlined(glyph, WHITE), opacity=opacity)])


def hole():
    """A dark pit torn into the grass, deeper at the back."""
    defs = Defs()
    cx, cy = HOLE_W / 2, HOLE_H / 2
    pit = ellipse(cx, cy, 68, 28)
    depth = defs.radial([(0, "#140E1F", 1), (0.7, "#2A1F3D", 1), (1, "#4A3A60", 1)], cy=0.62)
    return document(HOLE_W, HOLE_H, [
        outlined(pit, "#2A1F3D"),
        paint(ellipse(cx, cy + 3, 60, 22), depth),
        stroke(path("M %s %s Q %s %s %s %s" % (num(cx - 56), num(cy - 8), num(cx), num(cy - 30), num(cx + 56),
                                                num(cy - 8))), colour="#5B4A73", width=DETAIL),
    ], defs)


def flag():
    """The goal on the top step: a gold pennant with a star on a pole."""
    defs = Defs()
    pole_x = 30
    pennant = path("M %d 16 L 92 40 L %d 66 Z" % (pole_x, pole_x))
    star = []
    for i in range(10):
        a = math.radians(-90 + 36 * i)
        r = 10 if i % 2 == 0 else 4.5
        star.append("%s %s" % (num(54 + r * math.cos(a)), num(41 + r * math.sin(a))))
    return document(FLAG_W, FLAG_H, [
        outlined(rect(pole_x - 5, 10, 10, FLAG_H - 22, 5), WHITE),
        shaded(pennant, GOLD, GOLD_SHADE, defs),
        paint(path("M " + " L ".join(star) + " Z"), WHITE),
        outlined(circle(pole_x, 12, 8), GOLD),
        outlined(ellipse(pole_x, FLAG_H - 12, 18, 6), "#9E8B7A", width=3),
    ], defs)


def puffy_cloud(variant):
    """A soft cloud with no outline (scenery stays behind the outlined props)."""
    rng = random.Random(40 + variant)
    s = 1.3 + 0.2 * variant
    x, y = CLOUD_W / 2 + rng.uniform(-10, 10), CLOUD_H * 0.62
    return document(CLOUD_W, CLOUD_H, [
        cloud(x + 6, y + 8, s, colour="#CFE9F7"),
        cloud(x, y, s, opacity="0.95"),
    ])


def ground():
    """The meadow the column starts from: a grass top (the canvas top) over soil."""
    w, h = GROUND_W, GROUND_H
    rng = random.Random(14)
    bumps = " ".join("Q %s %s %s %s" % (num(x + 50), num(rng.uniform(0, 18)), num(x + 100), num(24))
                     for x in range(0, w, 100))
    top = path("M 0 24 %s L %s %s L 0 %s Z" % (bumps, num(w), num(h), num(h)))
    tufts = paint([ellipse(rng.uniform(0, w), rng.uniform(80, h - 20), rng.uniform(16, 30), rng.uniform(6, 10))
                   for _ in range(30)], GRASS_SHADE)
    return document(w, h, [
        paint(top, GRASS),
        paint(rect(0, 70, w, h), "#63C25A"),
        tufts,
        paint([circle(x, 44, 7) for x in range(70, w, 230)], WHITE, opacity="0.8"),
    ])


def background():
    """A high, clear sky that deepens upward, with far clouds and a soft sun."""
    w, h = TALL
    defs = Defs()
    sky = defs.linear([(0, "#5AB8F0"), (0.55, "#8FD6FA"), (1, "#D7F3FF")])
    rng = random.Random(15)
    far = [cloud(rng.uniform(60, 1020), y, rng.uniform(0.8, 1.4), opacity="0.35") for y in range(300, 2300, 330)]
    return document(w, h, [
        paint(rect(0, 0, w, h), sky),
        paint(circle(170, 330, 200), "#FFF8D6", opacity="0.25"),
        paint(circle(170, 330, 110), "#FFF8D6", opacity="0.8"),
    ] + far, defs)


def files():
    out = {"Game/Game14/Step": step(), "Game/Game14/Hole": hole(), "Game/Game14/Flag": flag(),
           "Game/Game14/Ground": ground(), "Game/Game14/Background": background()}
    for variant in range(2):
        out["Game/Game14/Cloud%d" % variant] = puffy_cloud(variant)
    for kind in range(len(KIND_COLOURS)):
        out["Game/Game14/Game14_UI/Foothold%d" % kind] = foothold(kind)
        for state in ("Normal", "Pressed", "Disabled"):
            out["Game/Game14/Game14_UI/Button%d/%s" % (kind, state)] = button(kind, state)
    return out
