"""Game9, send each character to its bottle: the glass bottle (its back, and the rim and
shine drawn over the fill), the grape and pineapple fills, the two kind buttons (Nubbi with
grapes, Yorri with a pineapple: told apart by silhouette as well as colour) and the juice
bar behind the queue."""

import game0
import game4
from compose import embed
from palette import INK, OUTLINE, WHITE
from scenes import TALL, character_at
from svg import Defs, circle, document, ellipse, group, num, outlined, paint, path, rect, stroke
from ui import LIP, PRESS_LIP, STATES, button

BOTTLE_W, BOTTLE_H = 300, 600
FILL_W, FILL_H = 220, 120          # the fill is nine-sliced: rounded bottom, a surface band on top
FILL_RADIUS, SURFACE = 40, 16
BUTTON_W, BUTTON_H = 460, 250
GLASS = "#DFF4FF"
CORK, CORK_SHADE = "#C98A4B", "#A86A38"

KINDS = {  # fruit: character, button colour, juice (base, shade, surface)
    "Grape": ("Nubbi", "Purple", ("#9466E0", "#6C43B8", "#BDA2F5")),
    "Pineapple": ("Yorri", "Orange", ("#FFC83A", "#E59A1A", "#FFE98A")),
}


def bottle_shape():
    """Neck, shoulders and a straight body: the fill's rectangle (x 40-260, up to y 198)
    stays inside the glass at every level."""
    return path("M 112 40 L 188 40 L 188 110 Q 188 140 232 156 Q 270 170 270 200 L 270 546 Q 270 590 226 590 "
                "L 74 590 Q 30 590 30 546 L 30 200 Q 30 170 68 156 Q 112 140 112 110 Z")


def glassbottle():
    """The bottle's back: pale glass the characters show through as they dive in."""
    shape = bottle_shape()
    return document(BOTTLE_W, BOTTLE_H, [
        outlined(shape, GLASS),
        paint(shape, "#BFE6FA", opacity="0.5", transform="translate(150 590) scale(0.92 0.96) translate(-150 -590)"),
    ])


def fruit_badge(fruit, cx, cy):
    """The round label on the bottle's neck showing the fruit it takes."""
    icon = embed(game4.bunch(0), cx, cy + 4, 0.36) if fruit == "Grape" else embed(game0.pineapple(), cx, cy, 0.5)
    return outlined(circle(cx, cy, 50), WHITE) + icon


def glassbottle_front(fruit):
    """Drawn over the fill: the glass's rim, its shine, the cork and the fruit badge."""
    shape = bottle_shape()
    return document(BOTTLE_W, BOTTLE_H, [
        stroke(shape, width=2 * OUTLINE),
        paint(rect(50, 226, 18, 300, 9), WHITE, opacity="0.55"),
        paint(rect(50, 540, 18, 18, 9), WHITE, opacity="0.55"),
        paint(rect(128, 52, 10, 40, 5), WHITE, opacity="0.5"),
        outlined(rect(116, 10, 68, 44, 10), CORK),
        paint(rect(116, 40, 68, 14, 6), CORK_SHADE),
        fruit_badge(fruit, 150, 128),
    ])


def bottle_miniature(fruit, level, defs):
    """A whole bottle filled to `level` (of 364) in the bottle's own canvas units, drawn
    without embedded documents so a thumbnail can scale it in place."""
    shape = bottle_shape()
    base, _, surface = KINDS[fruit][2]
    top = 562 - level
    return (outlined(shape, GLASS)
            + group([paint(rect(40, top, FILL_W, level + 28, 30), base), paint(rect(40, top, FILL_W, SURFACE), surface)],
                    clip_path=defs.clip(shape))
            + stroke(shape, width=2 * OUTLINE)
            + paint(rect(50, 226, 18, 300, 9), WHITE, opacity="0.55")
            + outlined(rect(116, 10, 68, 44, 10), CORK))


def fill(fruit):
    """The juice: flat rounded bottom corners (kept by the slicing), a light surface band on
    top, a lit left side and a shaded right side that stretch with the level."""
    base, shade, surface = KINDS[fruit][2]
    r = FILL_RADIUS
    body = path("M 0 0 L %d 0 L %d %d Q %d %d %d %d L %d %d Q 0 %d 0 %d Z"
                % (FILL_W, FILL_W, FILL_H - r, FILL_W, FILL_H, FILL_W - r, FILL_H, r, FILL_H, FILL_H, FILL_H - r))
    defs = Defs()
    return document(FILL_W, FILL_H, [
        paint(body, base),
        group([paint(rect(FILL_W - 34, 0, 34, FILL_H), shade), paint(rect(14, 0, 16, FILL_H), WHITE, opacity="0.3"),
               paint(rect(0, 0, FILL_W, SURFACE), surface)], clip_path=defs.clip(body)),
    ], defs)


def kind_button(fruit, state):
    """A wide button showing its character and its fruit, on the button colour of the kind.
    Pressed sinks the pictures with the face; disabled greys them."""
    character, colour, _ = KINDS[fruit]
    defs = Defs()
    sink = LIP - PRESS_LIP if state == "Pressed" else 0
    cy = OUTLINE + (BUTTON_H - 2 * OUTLINE - LIP) / 2 + sink
    fruit_icon = (embed(game4.bunch(1), 330, cy + 4, 0.64) if fruit == "Grape"
                  else embed(game0.pineapple(), 330, cy - 2, 0.95))
    pictures = [character_at(character, "Stand", 138, cy - 4, 0.98, defs), fruit_icon]
    if state == "Disabled":
        pictures = [group(pictures, opacity="0.45")]
    return document(BUTTON_W, BUTTON_H, [embed(button(BUTTON_W, BUTTON_H, colour, state), BUTTON_W / 2, BUTTON_H / 2)]
                    + pictures, defs)


def background():
    """A juice bar: a warm tiled wall with shelves of fruit, a wooden floor, and the runner
    the queue stands on, narrowing away up the middle."""
    w, h = TALL
    defs = Defs()
    wall = defs.linear([(0, "#FFD9A8"), (0.55, "#FFEBCF"), (1, "#FFF3E0")])
    floor = defs.linear([(0, "#E9BF8A"), (1, "#D9A46B")])
    tiles = [rect(x + 6, y + 6, 108, 108, 14) for y in range(0, 1700, 120) for x in range(0, w, 120)
             if (x // 120 + y // 120) % 2 == 0]
    shelves = []
    for y in (620, 1040):
        shelves.append(paint(rect(0, y, 250, 22, 8), "#C98A4B", opacity="0.55"))
        shelves.append(paint(rect(w - 250, y, 250, 22, 8), "#C98A4B", opacity="0.55"))
    fruit_shapes = []
    for y in (620, 1040):
        for x in (60, 140, 210):
            fruit_shapes.append(paint([circle(x, y - 26, 24), circle(x - 16, y - 56, 20), circle(x + 14, y - 58, 20)],
                                      "#B69AE8", opacity="0.5"))
        for x in (w - 200, w - 90):
            fruit_shapes.append(paint(ellipse(x, y - 42, 32, 40), "#FFD27A", opacity="0.6"))
            fruit_shapes.append(paint(path("M %s %s l -16 -34 l 16 12 l 16 -12 Z" % (num(x), num(y - 76))), "#8FD18F",
                                      opacity="0.6"))
    runner = path("M 390 %d L 690 %d L 600 200 L 480 200 Z" % (h, h))
    edges = stroke([path("M 400 %d L 486 200" % h), path("M 680 %d L 594 200" % h)], colour="#FFD3C8", width=10)
    planks = stroke([path("M 0 %d L %d %d" % (y, w, y)) for y in range(1800, h, 90)], colour="#C99260", width=4)
    return document(w, h, [
        paint(rect(0, 0, w, h), wall),
        paint(tiles, WHITE, opacity="0.28"),
    ] + shelves + fruit_shapes + [
        paint(rect(0, 1700, w, h - 1700), floor),
        planks,
        paint(rect(0, 1700, w, 16), "#C98A4B", opacity="0.6"),
        paint(runner, "#F28C82"),
        edges,
        paint(ellipse(540, 1770, 170, 26), INK, opacity="0.08"),
    ], defs)


def files():
    out = {"Game/Game9/Glassbottle": glassbottle(), "Game/Game9/Background": background()}
    for fruit in KINDS:
        out["Game/Game9/Glassbottle_Front_" + fruit] = glassbottle_front(fruit)
        out["Game/Game9/Fill_" + fruit] = fill(fruit)
        for state in STATES:
            out["Game/Game9/Btn_%s/%s" % (fruit, state)] = kind_button(fruit, state)
    return out
