"""Game2, repeat the order of the fruits on the belt: five fruit kinds (Game0's four and a
banana, all told apart by silhouette), their button icons, the fruit buttons, the answer
slots, the conveyor belt (a seamless piece, a roller and the end housing) and the
packing-house background."""

from compose import embed
import game0
from palette import INK, OUTLINE, PANEL, PANEL_EDGE, PANEL_INNER, WHITE
from scenes import TALL
from shading import highlight, shaded
from svg import Defs, circle, document, ellipse, group, num, outlined, paint, path, rect, stroke
from ui import STATES, mix

ICON = 150                    # button and answer-row icon, reference units
BUTTON = 190                  # fruit button (the row's buttons stand 200 apart)
LIP = 14
BELT_W, BELT_H = 600, 180     # one belt piece: 6 x 1.8 units
BELT_PERIOD = 120             # rollers and cleats repeat every 1.2 units
BELT_TOP = 24                 # y of the belt's running surface in the piece
STEEL, STEEL_SHADE, STEEL_LIGHT = "#9FB3C8", "#7489A3", "#D5E2EE"
RUBBER, RUBBER_LIGHT = "#4A3F5C", "#6C5F82"
RAIL, RAIL_SHADE = "#FFAA3B", "#D9781F"
BANANA, BANANA_SHADE, BANANA_TIP = "#FFE15A", "#E9B536", "#8A5A35"


def banana():
    defs = Defs()
    body = path("M 24 62 C 34 152 136 156 162 64 C 166 52 150 46 144 58 C 120 104 70 104 46 56 "
                "C 40 44 22 48 24 62 Z")
    ridge = stroke(path("M 40 82 C 66 128 122 130 150 84"), colour=BANANA_SHADE, width=4)
    return document(game0.FRUIT, game0.FRUIT, [
        outlined(rect(146, 40, 16, 24, 5), BANANA_TIP),
        shaded(body, BANANA, BANANA_SHADE, defs, inner=ridge),
        paint(ellipse(31, 60, 6, 5), BANANA_TIP),
        highlight(62, 106, 12, 6, rot=35),
    ], defs)


FRUITS = [game0.apple, game0.watermelon, game0.blueberries, game0.pineapple, banana]


def icon(kind):
    """A fruit at button size: the same drawing as the belt fruit, a little smaller."""
    return document(ICON, ICON, embed(FRUITS[kind](), ICON / 2, ICON / 2, ICON / game0.FRUIT))


def tile_button(state):
    """A square cream crate-label button under each fruit icon; pressed sinks onto its lip,
    disabled turns grey and flat."""
    face, lip = (PANEL, PANEL_EDGE) if state != "Disabled" else ("#DED9E4", "#B3ACBE")
    if state == "Pressed":
        face = mix(face, lip, 0.35)
    lip_h = 4 if state == "Pressed" else LIP
    top = OUTLINE + LIP - lip_h
    side = BUTTON - 2 * OUTLINE
    face_h = side - LIP
    return document(BUTTON, BUTTON, [
        outlined(rect(OUTLINE, top, side, face_h + lip_h, 34), lip),
        paint(rect(OUTLINE, top, side, face_h, 34), face),
        paint(rect(OUTLINE + 16, top + 12, side - 32, face_h - 24, 24), PANEL_INNER if state != "Disabled"
              else "#E8E4EC"),
        paint(rect(OUTLINE + 26, top + 6, side - 52, 10, 5), WHITE, opacity="0.7"),
    ])


def slot(size=170):
    """An empty place of the answer row: a sunken cream well with a dashed rim."""
    return document(size, size, [
        outlined(rect(OUTLINE, OUTLINE, size - 12, size - 12, 30), PANEL_EDGE),
        paint(rect(OUTLINE + 8, OUTLINE + 10, size - 28, size - 28, 24), PANEL_INNER),
        group(rect(OUTLINE + 20, OUTLINE + 22, size - 52, size - 52, 18), fill="none", stroke=PANEL_EDGE,
              stroke_width=6, stroke_dasharray="16 12", stroke_linecap="round"),
    ])


def roller(cx, cy, r):
    spokes = stroke([path("M %s %s L %s %s" % (num(cx - r * 0.55), num(cy), num(cx + r * 0.55), num(cy))),
                     path("M %s %s L %s %s" % (num(cx), num(cy - r * 0.55), num(cx), num(cy + r * 0.55)))],
                    colour=STEEL_SHADE, width=5)
    return (outlined(circle(cx, cy, r), STEEL_LIGHT) + paint(circle(cx + 2, cy + 3, r * 0.78), STEEL)
            + spokes + outlined(circle(cx, cy, r * 0.26), STEEL_LIGHT, width=3))


def belt():
    """One piece of the belt, seen from the side. Pieces are laid 3.6 units apart (0.6 of
    their width) and overlap: every stripe repeats every 1.2 units, and the piece has no
    ends of its own, so overlapping pieces match pixel for pixel and the wrap is seamless."""
    w, top = BELT_W, BELT_TOP
    rollers = "".join(roller(x, top + 52, 30) for x in range(BELT_PERIOD // 2, w, BELT_PERIOD))
    cleats = paint([rect(x - 14, top + 3, 28, 8, 4) for x in range(0, w + 1, BELT_PERIOD // 2)], RUBBER_LIGHT)
    bolts = paint([circle(x, top + 136, 5) for x in range(0, w + 1, BELT_PERIOD // 2)], RAIL_SHADE)
    ink = INK
    return document(w, BELT_H, [
        paint(rect(0, top - OUTLINE, w, 140 + 2 * OUTLINE), ink),
        paint(rect(0, top + 20, w, 66), STEEL_SHADE),
        rollers,
        paint(rect(0, top, w, 20), RUBBER), cleats,
        paint(rect(0, top + 86, w, 16), RUBBER),
        paint(rect(0, top + 102 + OUTLINE, w, 38 - OUTLINE), RAIL),
        paint(rect(0, top + 102 + OUTLINE, w, 8), WHITE, opacity="0.3"),
        paint(rect(0, top + 128, w, 12), RAIL_SHADE),
        bolts,
    ])


def belt_roller(size=80):
    """A loose roller, for a scene that turns rollers of its own."""
    return document(size, size, roller(size / 2, size / 2, size / 2 - OUTLINE))


def belt_end(width=240, height=380):
    """The housing at the left end of the belt: a rounded machine with a dark mouth that
    the fruits disappear into (mirror it for the right end, where they come out)."""
    defs = Defs()
    box = rect(OUTLINE + 40, OUTLINE, width - 46 - OUTLINE, height - 2 * OUTLINE, 40)
    mouth = rect(width - 120, 110, 120, 190, 0)
    return document(width, height, [
        shaded(box, RAIL, RAIL_SHADE, defs),
        paint(rect(OUTLINE + 60, OUTLINE + 14, width - 110, 14, 7), WHITE, opacity="0.35"),
        outlined(rect(width - 108, 104, 120, 200, 30), "#2C2238"),
        paint(rect(width - 96, 120, 100, 30, 12), "#463A58"),
        stroke([path("M %d 104 L %d 132" % (x, x)) for x in range(width - 92, width, 22)], colour=STEEL_LIGHT,
               width=5),
        outlined(circle(100, 64, 20), "#7BE36E"), paint(circle(94, 58, 6), WHITE, opacity="0.7"),
        paint([circle(80, height - 40, 7), circle(width - 40, height - 40, 7)], RAIL_SHADE),
        outlined(circle(110, height - 120, 36), STEEL_LIGHT), paint(circle(110, height - 120, 14), STEEL_SHADE),
    ], defs)


def background():
    """The packing house: a window of sky above, a soft green wall, crates on a shelf."""
    w, h = TALL
    defs = Defs()
    wall = defs.linear([(0, "#E6F6DA"), (1, "#CDEBC0")])
    sky = defs.linear([(0, "#8FD8FF"), (1, "#D7F3FF")])
    crates = []
    for x, y, s in [(90, 1480, 1.0), (300, 1480, 1.0), (195, 1370, 1.0), (820, 1480, 1.0), (930, 1400, 0.7)]:
        crates.append(paint(rect(x - 90 * s, y - 110 * s, 180 * s, 110 * s, 10), "#D9B889"))
        crates.append(paint([rect(x - 90 * s, y - 80 * s, 180 * s, 12 * s), rect(x - 90 * s, y - 40 * s, 180 * s,
                                                                                  12 * s)], "#C49E6C"))
    return document(w, h, [
        paint(rect(0, 0, w, h), wall),
        paint([rect(x, 0, 60, h) for x in range(0, w, 180)], WHITE, opacity="0.18"),
        paint(rect(140, 330, 800, 440, 40), "#FFFFFF", opacity="0.6"),
        paint(rect(164, 354, 752, 392, 28), sky),
        paint([ellipse(360, 560, 150, 50), circle(320, 530, 60), circle(400, 520, 70),
               ellipse(760, 470, 110, 36), circle(740, 450, 44)], WHITE, opacity="0.8"),
        paint([rect(532, 354, 16, 392), rect(164, 542, 752, 16)], WHITE, opacity="0.6"),
        paint(rect(0, 1490, w, 26, 0), "#B08A5E", opacity="0.6"),
        group(crates, opacity="0.55"),
        paint(rect(0, 1560, w, h - 1560), "#B9DDA9"),
        paint(rect(0, 1560, w, 20), WHITE, opacity="0.3"),
        paint([rect(x, 1560, 4, h - 1560) for x in range(90, w, 180)], "#A4CB94"),
    ], defs)


def files():
    out = {}
    for kind, draw in enumerate(FRUITS):
        out["Game/Game2/Fruit%d" % kind] = draw()
        out["Game/Game2/Icon%d" % kind] = icon(kind)
    for state in STATES:
        out["Game/Game2/Button/%s" % state] = tile_button(state)
    out["Game/Game2/Slot"] = slot()
    out["Game/Game2/Belt"] = belt()
    out["Game/Game2/Roller"] = belt_roller()
    out["Game/Game2/Belt_End"] = belt_end()
    out["Game/Game2/Background"] = background()
    return out
