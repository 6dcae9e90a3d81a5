"""Game13, key in the code: Yorri's pineapple-yellow keypad (the casing with its leafy tuft),
the dark display window the code is shown in, the keys (cream digits, orange "*" and "#"),
the dash under each place of the code, the wall behind; and the aim-and-shoot toy's bow,
arrow, target and meadow."""

import characters
from palette import CHARACTERS, DETAIL, INK, LEAF, LEAF_SHADE, OUTLINE, PANEL, WHITE
from scenes import TALL, cloud, hills
from compose import halved
from shading import highlight, shaded
from svg import Defs, circle, document, ellipse, group, num, outlined, paint, path, rect, stroke, transform

YORRI = CHARACTERS["Yorri"]
SCREEN, SCREEN_GLOW = "#2B2140", "#3D3158"   # the display: dark, so cream and red symbols both read
DASH = "#FFF6E5"                             # the place marks, as light as the symbols
KEY_FACE, KEY_SHADE, KEY_LIP = PANEL, "#F0D9B5", "#C9A97C"
MARK_FACE, MARK_SHADE, MARK_LIP = "#FFAA3B", "#E98A25", "#C0661A"

BODY_W, BODY_H = 1000, 1440      # the casing; its top TUFT px are the leaves above the case
TUFT = 120
BODY_TOP_H, BODY_BOTTOM_H = 560, 200   # the pieces above and below the plain, stretched part
BODY_ROW = 16                          # the rows baked for the stretched part
WINDOW_W, WINDOW_H = 920, 230
KEY_W, KEY_H = 270, 210
KEY_LIP_H, KEY_PRESS_LIP = 16, 6
DASH_W, DASH_H = 64, 14
BOW_SIZE = 160
ARROW_W, ARROW_H = 130, 30
TARGET_SIZE = 180
TARGET_RED = "#FF6F8E"


def casing_drawing(defs):
    """The keypad's case as one drawing (BODY_W x BODY_H): a chunky yellow case with the
    pineapple's leafy tuft on top, a dark recess where the window sits, two screws at the
    bottom. Between the recess and the screws every row is the same, so the case is baked
    in three pieces: its top, one row to stretch, its bottom."""
    w, h = BODY_W, BODY_H
    crown = "translate(%s %s)" % (num(w / 2), num(TUFT + 30))
    leaves = [characters.leaf(a, s) for a, s in ((-52, 70), (52, 70), (-24, 92), (24, 92), (0, 100))]
    tuft = transform(outlined(leaves, LEAF), crown)
    veins = transform(stroke([transform(path("M 0 -10 L 0 -70"), "translate(0 -36) rotate(%d)" % a) for a in (-24, 24)],
                             colour=LEAF_SHADE, width=DETAIL), crown)
    case = rect(OUTLINE, TUFT, w - 2 * OUTLINE, h - TUFT - OUTLINE, 80)
    recess_y = TUFT + 24
    return [
        tuft, veins,
        shaded(case, YORRI["base"], YORRI["shade"], defs, light_offset=(-10, -12)),
        paint(rect(24, recess_y, w - 48, WINDOW_H + 32, 40), YORRI["shade"]),
        paint(rect(24, recess_y + WINDOW_H + 20, w - 48, 12, 6), YORRI["light"], opacity="0.7"),
        highlight(110, TUFT + 13, 40, 6, rot=-4, dot=False),
        outlined([circle(70, h - 70, 14), circle(w - 70, h - 70, 14)], YORRI["light"], width=4),
        stroke([path("M 62 %s L 78 %s" % (num(h - 70), num(h - 70))),
                path("M %s %s L %s %s" % (num(w - 78), num(h - 70), num(w - 62), num(h - 70)))], width=3),
    ]


def casing_piece(top, bottom):
    """Rows top … bottom of the case's drawing as a sprite of their own."""
    defs = Defs()
    return document(BODY_W, bottom - top, [transform(casing_drawing(defs), "translate(0 %s)" % num(-top))], defs)


def window():
    """The display window: a dark screen behind glass in an ink frame, its shine kept to the
    top edge and the corners so it never crosses a symbol."""
    defs = Defs()
    w, h = WINDOW_W, WINDOW_H
    screen = rect(OUTLINE + 4, OUTLINE + 4, w - 2 * OUTLINE - 8, h - 2 * OUTLINE - 8, 34)
    clip = defs.clip(screen)
    glow = defs.radial([(0, SCREEN_GLOW, 1), (1, SCREEN, 1)], cx=0.5, cy=0.45, r=0.7)
    lines = [rect(0, y, w, 3) for y in range(24, h, 14)]
    return document(w, h, [
        outlined(rect(OUTLINE, OUTLINE, w - 2 * OUTLINE, h - 2 * OUTLINE, 40), "#4B3D66"),
        paint(screen, glow),
        group([paint(lines, WHITE, opacity="0.035"),
               paint(path("M 0 0 L 200 0 L 120 %s L 0 %s Z" % (num(h), num(h))), WHITE, opacity="0.07"),
               paint(rect(60, 18, w - 120, 10, 5), WHITE, opacity="0.16")], clip_path=clip),
    ], defs)


def key(face, shade, lip, state):
    """A keycap standing on its lip; pressed sinks it onto the lip; disabled is grey and flat."""
    defs = Defs()
    if state == "Disabled":
        face, shade, lip = "#CFC9D8", "#BDB5C9", "#9D96AA"
    lip_h = KEY_PRESS_LIP if state == "Pressed" else KEY_LIP_H
    top = OUTLINE + (KEY_LIP_H - lip_h)
    w = KEY_W - 2 * OUTLINE
    face_h = KEY_H - 2 * OUTLINE - KEY_LIP_H
    cap = rect(OUTLINE, top, w, face_h, 40)
    content = [
        outlined(rect(OUTLINE, top, w, face_h + lip_h, 40), lip),
        shaded(cap, face, shade, defs, light_offset=(-8, -10)),
    ]
    if state != "Disabled":
        content.append(paint(rect(OUTLINE + 30, top + 10, w - 60, 16, 8), WHITE, opacity="0.55"))
    return document(KEY_W, KEY_H, content, defs)


def dash():
    return document(DASH_W, DASH_H, [paint(rect(4, 2, DASH_W - 8, DASH_H - 4, 5), DASH, opacity="0.35")])


def background():
    """Yorri's den: a warm striped wall with a picture rail, a rug-red floor at the foot; soft
    tonal shapes and no outlines, so the outlined keypad stands out."""
    w, h = TALL
    defs = Defs()
    wall = defs.linear([(0, "#F6D9A8"), (1, "#EFC58A")])
    stripes = [rect(x, 0, 60, 1980) for x in range(30, w, 150)]
    return halved(document(w, h, [
        paint(rect(0, 0, w, h), wall),
        paint(stripes, "#F9E3BC", opacity="0.55"),
        paint(rect(0, 330, w, 24), "#D9A566", opacity="0.6"),
        paint(rect(0, 1840, w, 140), "#D9A566", opacity="0.5"),
        paint(rect(0, 1980, w, h - 1980), "#C86D5A"),
        paint([rect(x, 2040, 110, 16, 8) for x in range(40, w, 180)], "#B65C4B"),
        paint(ellipse(540, 1990, 600, 30), "#A8503F", opacity="0.35"),
    ], defs))


def bow():
    """The toy's bow, held upright with the string on the left: its right axis points where
    the arrow goes; the arrow rests nocked across it."""
    defs = Defs()
    c = BOW_SIZE / 2
    limb = path("M %s 14 Q %s %s %s %s" % (num(c - 10), num(c + 58), num(c), num(c - 10), num(BOW_SIZE - 14)))
    return document(BOW_SIZE, BOW_SIZE, [
        stroke(path("M %s 16 L %s %s" % (num(c - 12), num(c - 12), num(BOW_SIZE - 16))), colour=INK, width=4),
        stroke(path("M %s 16 L %s %s" % (num(c - 12), num(c - 12), num(BOW_SIZE - 16))), colour=WHITE, width=2),
        stroke(limb, colour=INK, width=14 + 2 * OUTLINE),
        stroke(limb, colour="#C98A4B", width=14),
        stroke(path("M %s 30 Q %s %s %s %s" % (num(c - 2), num(c + 40), num(c), num(c - 2), num(BOW_SIZE - 30))),
               colour="#E0A566", width=4),
        outlined(rect(c + 16, c - 14, 22, 28, 8), "#7A4A2A"),
        transform(arrow_shapes(defs), "translate(%s %s) scale(0.85)" % (num(c - ARROW_W * 0.35), num(c - ARROW_H * 0.43))),
    ], defs)


def arrow_shapes(defs):
    """The arrow pointing right: a fletched shaft with a steel head."""
    w, h = ARROW_W, ARROW_H
    m = h / 2
    head = path("M %s %s L %s %s L %s %s Z" % (num(w - 30), num(m - 11), num(w - 4), num(m), num(w - 30), num(m + 11)))
    feathers = [path("M 6 %s L 28 %s L 40 %s L 18 %s Z" % (num(m - 12), num(m - 12), num(m - 1), num(m - 1))),
                path("M 6 %s L 28 %s L 40 %s L 18 %s Z" % (num(m + 12), num(m + 12), num(m + 1), num(m + 1)))]
    return "".join([
        stroke(path("M 14 %s L %s %s" % (num(m), num(w - 26), num(m))), colour=INK, width=6 + 2 * DETAIL),
        stroke(path("M 14 %s L %s %s" % (num(m), num(w - 26), num(m))), colour="#E0A566", width=6),
        outlined(feathers, "#FF6F8E", width=3),
        outlined(head, "#CFC9D8", width=3),
        paint(path("M %s %s L %s %s L %s %s Z" % (num(w - 28), num(m - 7), num(w - 10), num(m), num(w - 28), num(m))),
              WHITE, opacity="0.6"),
    ])


def arrow():
    defs = Defs()
    return document(ARROW_W, ARROW_H, [arrow_shapes(defs)], defs)


def target():
    """The toy's target: white and pink rings with a gold bull's-eye, outlined like everything
    the player acts on."""
    c = TARGET_SIZE / 2
    return document(TARGET_SIZE, TARGET_SIZE, [
        outlined(circle(c, c, c - 10), WHITE),
        paint(circle(c, c, c - 28), TARGET_RED),
        paint(circle(c, c, c - 46), WHITE),
        paint(circle(c, c, c - 62), TARGET_RED),
        outlined(circle(c, c, c - 76), "#FFD447", width=3),
        paint(ellipse(c - 30, c - 40, 26, 12), WHITE, opacity="0.5"),
    ])


def meadow():
    """The toy's meadow: a big sky for the arrows to arc across, hills and grass below."""
    w, h = TALL
    defs = Defs()
    sky = defs.linear([(0, "#7FCBFF"), (0.7, "#D7F0FF"), (1, "#FFF0D0")])
    return document(w, h, [
        paint(rect(0, 0, w, h), sky),
        cloud(260, 640, 1.3, opacity="0.85"), cloud(820, 980, 1.0, opacity="0.8"), cloud(420, 1280, 0.8, opacity="0.7"),
        hills(1700, "#B7DE9B", 3, 180),
        hills(1840, "#9DD383", 4, 110),
        paint(rect(0, 1900, w, h - 1900), "#78C262"),
        paint([ellipse(x, 2000 + (x % 3) * 40, 70, 14) for x in range(50, w, 160)], "#6AB457"),
    ], defs)


def files():
    out = {
        "Game/Game13/Body_Top": casing_piece(0, BODY_TOP_H),
        "Game/Game13/Body_Middle": casing_piece(BODY_TOP_H, BODY_TOP_H + BODY_ROW),
        "Game/Game13/Body_Bottom": casing_piece(BODY_H - BODY_BOTTOM_H, BODY_H),
        "Game/Game13/Window": window(),
        "Game/Game13/Dash": dash(),
        "Game/Game13/Background": background(),
        "Game/Game13/Bow": bow(),
        "Game/Game13/Arrow": arrow(),
        "Game/Game13/Target": target(),
        "Game/Game13/Meadow": meadow(),
    }
    for state in ("Normal", "Pressed", "Disabled"):
        out["Game/Game13/Key/" + state] = key(KEY_FACE, KEY_SHADE, KEY_LIP, state)
        out["Game/Game13/MarkKey/" + state] = key(MARK_FACE, MARK_SHADE, MARK_LIP, state)
    return out
