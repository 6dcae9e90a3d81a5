"""The UI kit: buttons, panels, bars, hearts, coins, switches, icons, fade. Sizes are in
canvas reference units (1080 wide), baked 1:1, each sprite at the size it is shown."""

import math

from palette import (BUTTONS, GOLD, GOLD_LIGHT, GOLD_SHADE, GREY, GREY_SHADE, HEART, HEART_SHADE,
                     INK, OUTLINE, PANEL, PANEL_EDGE, PANEL_INNER, TROUGH, WHITE)
from svg import (Defs, circle, document, ellipse, group, num, outlined, paint, path, rect, stroke,
                 transform)

LIP = 14          # height of a button's 3-D edge; 4 when pressed
PRESS_LIP = 4

BUTTON_SIZES = {  # name: (width, height, colours)
    "Large": (600, 200, ["Green", "Purple"]),
    "Medium": (420, 160, ["Green", "Blue", "Orange", "Pink"]),
    "Small": (260, 120, ["Green", "Orange"]),
}
ROUND_SIZES = {
    "Round": (180, ["Blue", "Green", "Orange", "Pink"]),
    "RoundSmall": (130, ["Blue", "Pink"]),
}
STATES = ["Normal", "Pressed", "Disabled"]


def mix(a, b, t):
    ca = [int(a[i:i + 2], 16) for i in (1, 3, 5)]
    cb = [int(b[i:i + 2], 16) for i in (1, 3, 5)]
    return "#%02X%02X%02X" % tuple(round(x + (y - x) * t) for x, y in zip(ca, cb))


def state_colours(colour, state):
    face, lip = BUTTONS["Disabled" if state == "Disabled" else colour]
    if state == "Pressed":
        face = mix(face, lip, 0.18)
    return face, lip


def button(width, height, colour, state):
    """A chunky button: a face standing on a darker lip. Pressed sinks the face onto the lip."""
    face, lip = state_colours(colour, state)
    lip_h = PRESS_LIP if state == "Pressed" else LIP
    top = OUTLINE + (LIP - lip_h)
    w = width - 2 * OUTLINE
    face_h = height - 2 * OUTLINE - LIP
    r = min(face_h / 2, 44)
    body = rect(OUTLINE, top, w, face_h + lip_h, r)
    gloss_h = face_h * 0.42
    content = [
        outlined(body, lip),
        paint(rect(OUTLINE, top, w, face_h, r), face),
        paint(rect(OUTLINE + r * 0.5, top + 7, w - r, gloss_h, gloss_h / 2), WHITE,
              opacity="0.3" if state != "Disabled" else "0.2"),
        paint(circle(OUTLINE + r * 0.55, top + face_h * 0.28, 5), WHITE, opacity="0.7"),
    ]
    return document(width, height, content)


def round_button(size, colour, state):
    face, lip = state_colours(colour, state)
    lip_h = PRESS_LIP if state == "Pressed" else LIP * size / 180
    r = (size - 2 * OUTLINE - LIP * size / 180) / 2
    cx = size / 2
    cy = OUTLINE + r + (LIP * size / 180 - lip_h)
    content = [
        outlined([circle(cx, cy, r), circle(cx, cy + lip_h, r), rect(cx - r, cy, 2 * r, lip_h)], lip),
        paint(circle(cx, cy, r), face),
        paint(ellipse(cx, cy - r * 0.45, r * 0.62, r * 0.34), WHITE, opacity="0.3" if state != "Disabled" else "0.2"),
        paint(circle(cx - r * 0.55, cy - r * 0.45, r * 0.07), WHITE, opacity="0.7"),
    ]
    return document(size, size, content)


# The large panels are drawn nine-sliced from one small picture: its corners hold the outline,
# the rounded inner field and the highlight's ends, and a 40-pixel middle stretches to any
# size, so a 960 x 1500 store page decodes 170 KiB instead of 5.5 MiB and looks the same.
SLICED_PANEL = (200, 220)
PANEL_SLICE = (80, 100, 80, 80)  # left, bottom (the edge and the field's corners), right, top


def panel(width, height, slice=None):
    """A cream card with a darker bottom edge and a soft inner field."""
    w, h = width - 2 * OUTLINE, height - 2 * OUTLINE
    edge = 18
    content = [
        outlined(rect(OUTLINE, OUTLINE, w, h, 56), PANEL_EDGE),
        paint(rect(OUTLINE, OUTLINE, w, h - edge, 56), PANEL),
        paint(rect(OUTLINE + 30, OUTLINE + 30, w - 60, h - edge - 60, 36), PANEL_INNER),
        paint(rect(OUTLINE + 40, OUTLINE + 12, w - 80, 10, 5), WHITE, opacity="0.8"),
    ]
    return document(width, height, content, slice=slice)


def header_ribbon(width=720, height=150):
    """A title ribbon with folded ends; the title text is drawn over it by the game."""
    mid = height / 2
    tail = path("M 6 %s L 120 %s L 120 %s L 6 %s L 44 %s Z" % (num(mid - 30), num(mid - 30), num(height - 14),
                                                               num(height - 14), num(mid + 26)))
    tail_r = transform(tail, "translate(%s 0) scale(-1 1)" % width)
    band = rect(70, 10, width - 140, height - 40, 22)
    content = [
        outlined([tail, tail_r], "#E0567A"),
        outlined(band, "#FF7A9C"),
        paint(rect(90, 20, width - 180, 24, 12), WHITE, opacity="0.35"),
    ]
    return document(width, height, content)


def timer_frame(width=900, height=80):
    return document(width, height, [
        outlined(rect(OUTLINE, OUTLINE, width - 12, height - 12, (height - 12) / 2), INK),
        paint(rect(14, 14, width - 28, height - 28, (height - 28) / 2), TROUGH),
        paint(rect(22, height - 26, width - 44, 6, 3), "#6F5E88"),
    ])


def bar_fill(width, height, top, base, bottom):
    """A fill that only changes from top to bottom, so stretching it sideways (as a
    slider does) never distorts it. Square ends: the frame's cover hides the corners."""
    defs = Defs()
    grad = defs.linear([(0, top), (0.35, base), (0.8, base), (1, bottom)])
    return document(width, height, [paint(rect(0, 0, width, height), grad),
                                    paint(rect(0, 5, width, 6), WHITE, opacity="0.45")], defs)


def timer_cover(width=900, height=80):
    """The bar's rim drawn over the fill: a ring whose window is transparent."""
    inner = 'M 14 %s a %s %s 0 0 1 %s -%s h %s a %s %s 0 0 1 0 %s h -%s a %s %s 0 0 1 -%s -%s Z' % (
        num(height / 2), num((height - 28) / 2), num((height - 28) / 2), num((height - 28) / 2),
        num((height - 28) / 2), num(width - 28 - (height - 28)), num((height - 28) / 2),
        num((height - 28) / 2), num(height - 28), num(width - 28 - (height - 28)), num((height - 28) / 2),
        num((height - 28) / 2), num((height - 28) / 2), num((height - 28) / 2))
    outer = 'M %s 0 h %s a %s %s 0 0 1 0 %s h -%s a %s %s 0 0 1 0 -%s Z' % (
        num(height / 2), num(width - height), num(height / 2), num(height / 2), num(height),
        num(width - height), num(height / 2), num(height / 2), num(height))
    ring = '<path fill-rule="evenodd" d="%s %s"/>' % (outer, inner)
    return document(width, height, [paint(ring, INK),
                                    paint(rect(40, 18, width - 80, 8, 4), WHITE, opacity="0.25")])


def clock(size=120):
    c = size / 2
    r = size / 2 - 14
    hands = stroke([path("M %s %s L %s %s" % (num(c), num(c + 4), num(c), num(c - r * 0.55))),
                    path("M %s %s L %s %s" % (num(c), num(c + 4), num(c + r * 0.42), num(c + 4)))],
                   width=8)
    return document(size, size, [
        outlined([rect(c - 12, 4, 24, 14, 5), rect(c + r * 0.62, c - r * 0.95, 16, 12, 4)], "#FF6F8E"),
        outlined(circle(c, c + 4, r), WHITE),
        paint(circle(c, c + 4, r - 7), "#FFF1D6"),
        hands,
        paint(circle(c, c + 4, 6), INK),
    ])


def heart_path(cx, cy, s):
    return path("M %s %s C %s %s %s %s %s %s C %s %s %s %s %s %s Z" % (
        num(cx), num(cy + 0.9 * s),
        num(cx - 1.25 * s), num(cy + 0.05 * s), num(cx - 1.0 * s), num(cy - 0.95 * s), num(cx), num(cy - 0.45 * s),
        num(cx + 1.0 * s), num(cy - 0.95 * s), num(cx + 1.25 * s), num(cy + 0.05 * s), num(cx), num(cy + 0.9 * s)))


def heart(full, width=120, height=110):
    shape = heart_path(width / 2, height / 2 + 2, 44)
    if full:
        defs = Defs()
        clip = defs.clip(shape)
        return document(width, height, [
            outlined(shape, HEART),
            group(transform(paint(shape, HEART_SHADE), "translate(6 8)") , clip_path=clip),
            group(paint(shape, HEART), clip_path=clip, transform="translate(-3 -4)"),
            paint(ellipse(width / 2 - 22, height / 2 - 14, 11, 7, rot=-35), WHITE, opacity="0.75"),
        ], defs)
    return document(width, height, [
        outlined(shape, "#6E5E86"),
        paint(transform(shape, "translate(%s %s) scale(0.72) translate(%s %s)" % (
            num(width / 2), num(height / 2 + 2), num(-width / 2), num(-height / 2 - 2))), "#4D3F63"),
    ])


def coin(size=100):
    c = size / 2
    r = c - OUTLINE - 1
    defs = Defs()
    return document(size, size, [
        outlined(circle(c, c, r), GOLD_SHADE),
        paint(circle(c - 2, c - 3, r - 3), GOLD),
        paint(circle(c - 2, c - 3, r * 0.68), GOLD_SHADE, opacity="0.45"),
        paint(star_path(c - 2, c - 3, r * 0.5), GOLD_LIGHT),
        paint(ellipse(c - r * 0.45, c - r * 0.5, r * 0.22, r * 0.13, rot=-40), WHITE, opacity="0.8"),
    ], defs)


def star_path(cx, cy, r, inner=0.45):
    pts = []
    for i in range(10):
        rr = r if i % 2 == 0 else r * inner
        a = math.radians(-90 + 36 * i)
        pts.append("%s %s" % (num(cx + rr * math.cos(a)), num(cy + rr * math.sin(a))))
    return path("M " + " L ".join(pts) + " Z")


def switch_track(on, width=200, height=96):
    face, lip = BUTTONS["Green"] if on else (GREY, GREY_SHADE)
    h = height - 12
    return document(width, height, [
        outlined(rect(OUTLINE, OUTLINE, width - 12, h, h / 2), lip),
        paint(rect(OUTLINE + 6, OUTLINE + 8, width - 24, h - 12, (h - 12) / 2), face),
        paint(rect(OUTLINE + 24, OUTLINE + 12, width - 60, 10, 5), WHITE, opacity="0.35"),
    ])


def switch_knob(on, size=84):
    c = size / 2
    r = c - OUTLINE
    mark = (stroke(path("M %s %s L %s %s L %s %s" % (num(c - 13), num(c + 1), num(c - 4), num(c + 10),
                                                    num(c + 14), num(c - 9))), colour=BUTTONS["Green"][1], width=8)
            if on else stroke(path("M %s %s L %s %s" % (num(c - 11), num(c), num(c + 11), num(c))),
                              colour=GREY_SHADE, width=8))
    return document(size, size, [
        outlined(circle(c, c, r), WHITE),
        paint(circle(c + 2, c + 3, r - 4), "#EDE8F2"),
        paint(circle(c - 1, c - 1, r - 6), WHITE),
        mark,
    ])


def store_row(width=900, height=220):
    w, h = width - 12, height - 12
    return document(width, height, [
        outlined(rect(OUTLINE, OUTLINE, w, h, 36), PANEL_EDGE),
        paint(rect(OUTLINE, OUTLINE, w, h - 10, 36), WHITE),
        outlined(rect(26, 24, 170, 170, 26), "#E9E2F3"),
        paint(rect(40, 38, 142, 14, 7), WHITE, opacity="0.6"),
    ])


def progress_frame(width=320, height=44):
    return document(width, height, [
        outlined(rect(4, 4, width - 8, height - 8, (height - 8) / 2), TROUGH, width=4),
    ])


def coin_counter(width=340, height=100):
    h = height - 12
    return document(width, height, [
        outlined(rect(OUTLINE + 30, OUTLINE + 8, width - 48, h - 16, (h - 16) / 2), TROUGH),
        paint(rect(OUTLINE + 70, OUTLINE + 16, width - 110, 8, 4), WHITE, opacity="0.25"),
    ])


def files():
    out = {}
    for size, (w, h, colours) in BUTTON_SIZES.items():
        for colour in colours:
            for state in STATES:
                out["UI/Button/%s_%s/%s" % (size, colour, state)] = button(w, h, colour, state)
    for size, (d, colours) in ROUND_SIZES.items():
        for colour in colours:
            for state in STATES:
                out["UI/Button/%s_%s/%s" % (size, colour, state)] = round_button(d, colour, state)
    out["UI/Panel/Large"] = panel(*SLICED_PANEL, slice=PANEL_SLICE)
    out["UI/Panel/Medium"] = panel(*SLICED_PANEL, slice=PANEL_SLICE)
    out["UI/Panel/Small"] = panel(760, 560)
    out["UI/Panel/Header"] = header_ribbon()
    out["UI/TimerBar/Frame"] = timer_frame()
    out["UI/TimerBar/Fill"] = bar_fill(872, 52, "#C8FF8A", "#74DB4E", "#3F9F3A")
    out["UI/TimerBar/FillLow"] = bar_fill(872, 52, "#FFC2A8", "#FF6F55", "#C93B35")
    out["UI/TimerBar/Cover"] = timer_cover()
    out["UI/TimerBar/Clock"] = clock()
    out["UI/Heart/Full"] = heart(True)
    out["UI/Heart/Empty"] = heart(False)
    out["UI/Coin/Coin"] = coin(100)
    out["UI/Coin/CoinSmall"] = coin(60)
    out["UI/Coin/Counter"] = coin_counter()
    out["UI/Switch/Track_On"] = switch_track(True)
    out["UI/Switch/Track_Off"] = switch_track(False)
    out["UI/Switch/Knob_On"] = switch_knob(True)
    out["UI/Switch/Knob_Off"] = switch_knob(False)
    out["UI/Store/Row"] = store_row()
    out["UI/Store/Progress_Frame"] = progress_frame()
    out["UI/Store/Progress_Fill"] = bar_fill(304, 28, "#FFE98A", "#FFC531", "#E59A1A")
    return out
