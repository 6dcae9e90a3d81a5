"""Logo, menu background and the game-over scene's pieces. Backgrounds carry no ink
outlines (they stay behind the outlined foreground); foreground pieces do."""

import math
import random

import characters
from palette import (CHARACTERS, GOLD, GRASS, GRASS_SHADE, INK, OUTLINE, SKY_BOTTOM, SKY_TOP, WHITE)
from svg import (Defs, circle, document, ellipse, group, num, outlined, paint, path, rect, stroke,
                 transform)

TALL = (1080, 2340)  # covers 9:16 up to 9:19.5 at 1080 reference units wide; centre-anchored


def character_at(name, pose, x, y, scale, defs, flip=False):
    """A character pose placed with its canvas centre at (x, y)."""
    look = characters.look_named(name)
    half = characters.SIZE / 2
    sx = -scale if flip else scale
    return transform(characters.pose_content(look, pose, defs),
                     "translate(%s %s) scale(%s %s) translate(%s %s)" % (num(x), num(y), num(sx), num(scale),
                                                                         num(-half), num(-half)))


def logo():
    width, height = 980, 640
    defs = Defs()
    letters = [("M", "Kemlo"), ("I", "Yorri"), ("N", "Zubo"), ("I", "Fippa")]
    word2 = [("G", "Nubbi"), ("A", "Kemlo"), ("M", "Yorri"), ("E", "Zubo"), ("S", "Fippa")]

    def word(items, y, size):
        spans = "".join('<tspan fill="%s">%s</tspan>' % (CHARACTERS[c]["base"], ch) for ch, c in items)
        base = ('font-family="Quicksand" font-weight="bold" font-size="%d" text-anchor="middle" '
                'letter-spacing="6"' % size)
        shadow = '<text x="%s" y="%s" %s fill="%s" stroke="%s" stroke-width="22" stroke-linejoin="round">%s</text>' % (
            num(width / 2), num(y + 14), base, INK, INK, "".join(ch for ch, _ in items))
        body = ('<text x="%s" y="%s" %s stroke="%s" stroke-width="20" stroke-linejoin="round" '
                'paint-order="stroke">%s</text>' % (num(width / 2), num(y), base, INK, spans))
        shine = ('<text x="%s" y="%s" %s fill="%s" opacity="0.35">%s</text>' % (
            num(width / 2), num(y - 6), base, WHITE, "".join(ch for ch, _ in items)))
        return shadow + body + group(shine, clip_path=defs.clip(rect(0, y - size * 0.72, width, size * 0.3)))

    sparkles = outlined([characters.star(110, 80, 26), characters.star(880, 110, 20), characters.star(830, 40, 12)],
                        GOLD, width=4)
    crew = [character_at("Kemlo", "Happy", 170, 520, 1.05, defs),
            character_at("Fippa", "Jump", 330, 540, 1.0, defs),
            character_at("Zubo", "Happy", 490, 545, 1.1, defs),
            character_at("Yorri", "Stand", 650, 540, 1.0, defs),
            character_at("Nubbi", "Happy", 810, 520, 1.05, defs)]
    return document(width, height, [word(letters, 210, 210), word(word2, 400, 190), sparkles] + crew, defs)


def cloud(x, y, s, colour=WHITE, opacity="1"):
    parts = [ellipse(x, y, 90 * s, 38 * s), circle(x - 40 * s, y - 18 * s, 40 * s), circle(x + 20 * s, y - 34 * s, 52 * s),
             circle(x + 62 * s, y - 8 * s, 34 * s)]
    return paint(parts, colour, opacity=opacity)


def sun_rays(cx, cy, count, colour, opacity):
    rays = []
    for i in range(count):
        a0 = math.radians(i * 360 / count)
        a1 = math.radians(i * 360 / count + 180 / count)
        far = 2400
        rays.append(path("M %s %s L %s %s L %s %s Z" % (num(cx), num(cy), num(cx + far * math.cos(a0)),
                                                       num(cy + far * math.sin(a0)), num(cx + far * math.cos(a1)),
                                                       num(cy + far * math.sin(a1)))))
    return paint(rays, colour, opacity=opacity)


def hills(base_y, colour, bumps, amplitude, width=1080, height=2340):
    d = "M 0 %s" % num(base_y)
    step = width / bumps
    for i in range(bumps):
        x0 = i * step
        d += " Q %s %s %s %s" % (num(x0 + step / 2), num(base_y - amplitude * (1 if i % 2 == 0 else 0.55)),
                                 num(x0 + step), num(base_y))
    d += " L %s %s L 0 %s Z" % (num(width), num(height), num(height))
    return paint(path(d), colour)


def flowers(y0, y1, count, seed):
    rng = random.Random(seed)
    out = []
    for _ in range(count):
        x, y = rng.uniform(30, 1050), rng.uniform(y0, y1)
        petal = rng.choice(["#FFFFFF", "#FFD447", "#FF8FB1"])
        out.append(paint([circle(x + 9 * math.cos(a), y + 9 * math.sin(a), 7) for a in
                          [i * math.pi * 2 / 5 for i in range(5)]], petal))
        out.append(paint(circle(x, y, 5), "#FFB03B"))
    return "".join(out)


def menu_background():
    w, h = TALL
    defs = Defs()
    sky = defs.linear([(0, SKY_TOP), (0.6, SKY_BOTTOM), (1, SKY_BOTTOM)])
    glow = defs.radial([(0, WHITE, 0.9), (1, WHITE, 0)])
    content = [
        paint(rect(0, 0, w, h), sky),
        sun_rays(540, 760, 18, WHITE, "0.18"),
        paint(circle(540, 760, 520), glow),
        cloud(170, 380, 1.1, opacity="0.9"), cloud(900, 300, 0.8, opacity="0.85"),
        cloud(820, 1180, 1.0, opacity="0.8"), cloud(150, 1300, 0.7, opacity="0.75"),
        hills(1700, "#A6E39A", 3, 220),
        hills(1860, GRASS, 4, 160),
        hills(2040, GRASS_SHADE, 3, 110),
        flowers(1900, 2300, 26, 7),
    ]
    return document(w, h, content, defs)


def gameover_background():
    w, h = TALL
    defs = Defs()
    sky = defs.linear([(0, "#2B2350"), (0.55, "#5B3F7A"), (0.8, "#C0668A"), (1, "#C0668A")])
    glow = defs.radial([(0, "#FFB35C", 0.55), (1, "#FFB35C", 0)])
    rng = random.Random(3)
    stars = paint([circle(rng.uniform(0, w), rng.uniform(0, 1300), rng.uniform(2, 5)) for _ in range(70)], WHITE,
                  opacity="0.8")
    content = [
        paint(rect(0, 0, w, h), sky),
        stars,
        paint(circle(860, 380, 90), "#FFF1C2"), paint(circle(900, 350, 80), "#2B2350", opacity="0.0"),
        paint(circle(835, 360, 14) + circle(880, 410, 9) + circle(860, 330, 7), "#F0DCA0"),
        hills(1640, "#3F2E63", 3, 170),
        hills(1760, "#35506B", 4, 120),
        paint(rect(0, 1760, w, h - 1760), "#2F4660"),
        paint(ellipse(540, 1820, 600, 420), glow),
        paint([ellipse(x, 2000, 60, 26) for x in (230, 350, 730, 850)], "#56708C"),
    ]
    return document(w, h, content, defs)


POT = "#4A3D5C"
POT_LIGHT = "#6E5E86"
POT_RIM = "#7C6C95"
WATER = "#7FD6F5"


def pot_back(width=660, height=200):
    """The pot's back rim and the water inside; drawn behind the falling character."""
    cx = width / 2
    return document(width, height, [
        outlined(ellipse(cx, 100, 300, 80), POT_RIM),
        paint(ellipse(cx, 108, 270, 62), POT),
        paint(ellipse(cx, 118, 262, 50), WATER),
        paint(ellipse(cx - 60, 108, 120, 16), WHITE, opacity="0.45"),
        outlined([circle(cx + 120, 120, 10), circle(cx - 150, 130, 7), circle(cx + 40, 134, 6)], "#BDEBFB", width=3),
    ])


def pot_front(width=660, height=420):
    """The pot's front: it covers the lower half of the character that fell in."""
    cx = width / 2
    bowl = path("M 52 60 L 608 60 Q 616 300 470 384 L 190 384 Q 44 300 52 60 Z")
    handles = [ellipse(40, 112, 30, 22), ellipse(620, 112, 30, 22)]
    defs = Defs()
    clip = defs.clip(bowl)
    content = [
        outlined(handles, POT_RIM),
        paint([ellipse(40, 112, 14, 9), ellipse(620, 112, 14, 9)], POT),
        outlined(bowl, POT),
        group(transform(paint(bowl, "#3A2F4A"), "translate(40 30)"), clip_path=clip),
        stroke(path("M 92 110 Q 104 250 190 326"), colour=POT_LIGHT, width=18),
        stroke(path("M 120 100 L 130 150"), colour=WHITE, width=10),
        outlined(rect(30, 34, width - 60, 52, 26), POT_RIM),
        paint(rect(40, 44, width - 120, 12, 6), WHITE, opacity="0.35"),
    ]
    return document(width, height, content, defs)


def flame(width, height, lean):
    """A flame: orange outer, yellow middle, pale core; `lean` tilts the tip sideways."""
    cx = width / 2

    def tongue(w, h, base_y, dx):
        return path("M %s %s Q %s %s %s %s Q %s %s %s %s Q %s %s %s %s Z" % (
            num(cx - w), num(base_y - h * 0.3), num(cx - w * 0.9), num(base_y - h * 0.75), num(cx + dx), num(base_y - h),
            num(cx + w * 1.1), num(base_y - h * 0.6), num(cx + w), num(base_y - h * 0.3),
            num(cx + w * 0.6), num(base_y + h * 0.05), num(cx - w), num(base_y - h * 0.3)))

    base = height - 26
    return document(width, height, [
        outlined(tongue(width * 0.4, height * 0.92, base, lean), "#FF7A3A"),
        paint(tongue(width * 0.27, height * 0.66, base - 6, lean * 0.6), GOLD),
        paint(tongue(width * 0.14, height * 0.38, base - 10, lean * 0.3), "#FFF4C2"),
    ])


def logs(width=680, height=180):
    log_a = transform(rect(-300, -30, 600, 60, 30), "translate(340 90) rotate(8)")
    log_b = transform(rect(-300, -30, 600, 60, 30), "translate(340 90) rotate(-8)")
    rings = paint([circle(70, 60, 18), circle(610, 60, 18)], "#E8B67A")
    return document(width, height, [
        outlined(log_a, "#9A5B34"), outlined(log_b, "#B06E40"),
        stroke([path("M 150 86 L 300 92"), path("M 380 96 L 520 90")], colour="#8A4E2B", width=5),
        rings,
    ])


def smoke(width=180, height=150):
    puffs = [circle(60, 90, 42), circle(104, 70, 50), circle(130, 100, 36), circle(84, 110, 34)]
    return document(width, height, [
        paint(puffs, "#F3EEF8", opacity="0.9"),
        paint([circle(94, 62, 22), circle(54, 84, 14)], WHITE, opacity="0.8"),
    ])


def files():
    return {
        "UI/Logo/Logo": logo(),
        "UI/Main/Background": menu_background(),
        "UI/GameOver/Background": gameover_background(),
        "UI/GameOver/Pot_Back": pot_back(),
        "UI/GameOver/Pot_Front": pot_front(),
        "UI/GameOver/Fire0": flame(190, 250, 14),
        "UI/GameOver/Fire1": flame(150, 200, -16),
        "UI/GameOver/Fire2": flame(120, 160, 8),
        "UI/GameOver/Logs": logs(),
        "UI/GameOver/Smoke": smoke(),
    }
