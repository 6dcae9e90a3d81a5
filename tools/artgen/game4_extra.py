"""Game4's harvest crate: a long wooden crate on the grass under the vine that the shaken
bunches drop into. Its front hides a fallen bunch, so the grapes end in the crate instead
of lying cut off at the edge of the view."""

from palette import INK, LEAF, OUTLINE
import game4
from svg import Defs, document, outlined, paint, rect

CRATE_W, CRATE_H = 1000, 240
RIM_H = 44          # the back rim, seen over the front planks
INSIDE = "#5A3A22"  # the shadowed inside of the crate


def crate():
    defs = Defs()
    w, h = CRATE_W, CRATE_H
    planks = [game4.plank(OUTLINE + 30, y, w - 2 * OUTLINE - 60, 58, defs) for y in (RIM_H + 8, RIM_H + 72, RIM_H + 136)]
    posts = [game4.plank(OUTLINE, RIM_H - 6, 64, h - RIM_H - OUTLINE + 6, defs),
             game4.plank(w - OUTLINE - 64, RIM_H - 6, 64, h - RIM_H - OUTLINE + 6, defs)]
    grapes = []
    for i, (dx, dy) in enumerate([(-26, -8), (0, -10), (26, -8), (-13, 12), (13, 12), (0, 32)]):
        grapes.append(game4.grape(w / 2 + dx, RIM_H + 96 + dy, 15, defs))
    leaf = outlined(game4.vine_leaf(w / 2 + 34, RIM_H + 66, 20, 30), LEAF, width=4)
    return document(w, h, [
        outlined(rect(OUTLINE + 12, OUTLINE, w - 2 * OUTLINE - 24, RIM_H + 10, 12), game4.WOOD_SHADE),
        paint(rect(OUTLINE + 26, OUTLINE + 12, w - 2 * OUTLINE - 52, RIM_H - 8, 8), INSIDE),
    ] + planks + posts + grapes + [leaf], defs)


def files():
    return {"Game/Game4/Crate": crate()}
