"""The store's mini-game thumbnails, one per mini-game, for the 170 x 170 picture slot of a
store row: each is a tiny scene of what the player does, built from the mini-game's own
props and characters where they exist, at a reduced scale (their outlines shrink with
them, as in a miniature; the tile keeps the full 6 px outline)."""

import math

import characters

import game0
import game1
import game2
import game3
import game4
import game5
import game6
import game7
import game8
import game9
import game10
import game11
import game12
import game13
import game14
from compose import embed, eyes, mask, sparkle
from palette import (BUTTONS, CHARACTERS, DETAIL, GOLD, GOLD_SHADE, GRASS, GRASS_SHADE, HEART, INK, LEAF, OUTLINE, PANEL,
                     PANEL_EDGE, SKY_BOTTOM, SKY_TOP, TROUGH, WHITE)
from scenes import character_at
from shading import highlight, shaded
from svg import Defs, circle, document, ellipse, group, num, outlined, paint, path, rect, stroke, text, transform
from ui import round_button, star_path

SIZE = 170
INNER = SIZE - 2 * OUTLINE


def tile(background, content, defs):
    """The thumbnail's rounded tile: ink rim, the scene clipped inside, a soft top gloss."""
    clip = defs.clip(rect(OUTLINE, OUTLINE, INNER, INNER, 24))
    return document(SIZE, SIZE, [
        paint(rect(0, 0, SIZE, SIZE, 30), INK),
        group([background] + content, clip_path=clip),
        paint(rect(22, 11, SIZE - 44, 8, 4), WHITE, opacity="0.45"),
    ], defs)


def sky(defs, top=SKY_TOP, bottom=SKY_BOTTOM):
    return paint(rect(0, 0, SIZE, SIZE), defs.linear([(0, top), (1, bottom)]))


def flat(colour):
    return paint(rect(0, 0, SIZE, SIZE), colour)


def motion(lines, colour=WHITE, width=5):
    return stroke([path("M %s %s L %s %s" % tuple(num(v) for v in line)) for line in lines], colour=colour,
                  width=width)


def bold(x, y, string, size, fill=WHITE, outline=4):
    return text(x, y, string, size, fill, outline=outline)


def thumb_game0():
    """Count the fruit: a tray of fruit and an answer button."""
    defs = Defs()
    cells = []
    for i, kind in enumerate([0, 1, 0, 2]):
        x, y = 52 + 62 * (i % 2), 52 + 62 * (i // 2)
        cells.append(paint(rect(x - 27, y - 27, 54, 54, 12), "#F7E3C4"))
        cells.append(embed(game2.FRUITS[kind](), x, y, 0.3))
    answer = embed(round_button(200, "Orange", "Normal"), 136, 134, 0.28)
    return tile(flat("#FFE9C7"), [outlined(rect(18, 18, 130, 130, 18), "#C98A4B", width=4)] + cells
                + [answer, bold(136, 144, "2", 34)], defs)


def thumb_game1():
    """Dodge the stones, collect the stars."""
    defs = Defs()
    dots = paint([circle(x, y, 1.8) for x, y in ((20, 130), (150, 70), (60, 20), (110, 150), (30, 80))], WHITE,
                 opacity="0.5")
    return tile(sky(defs, *game1.SKY[:2]), [
        dots,
        embed(game1.star(True), 132, 42, 0.36),
        embed(game1.stone(0), 36, 44, 0.5, rot=135),
        embed(game1.stone(1), 140, 126, 0.5, rot=-60),
        embed(game1.stone(2), 30, 140, 0.42, rot=60),
        character_at("Yorri", "Stand", 84, 94, 0.56, defs),
    ], defs)


def thumb_game2():
    """Repeat the order of the fruits on the belt."""
    defs = Defs()
    buttons = []
    for i, kind in enumerate([4, 0, 2]):
        x = 40 + 45 * i
        buttons.append(embed(game2.tile_button("Normal"), x, 140, 0.22))
        buttons.append(embed(game2.icon(kind), x, 138, 0.22))
    return tile(flat("#DDF1CF"), [
        embed(game2.belt(), 85, 84, 0.3),
        embed(game2.FRUITS[4](), 54, 62, 0.32),
        embed(game2.FRUITS[0](), 122, 62, 0.32),
        motion([(88, 52, 100, 52), (86, 64, 102, 64)], colour="#9DBF8A", width=4),
    ] + buttons, defs)


def thumb_game3():
    """Stack the sliding monsters."""
    defs = Defs()
    return tile(sky(defs), [
        paint(rect(0, 140, SIZE, 30), "#B7804F"), paint(rect(0, 136, SIZE, 12), GRASS),
        embed(game3.monster(0), 66, 118, 0.36),
        embed(game3.monster(1), 66, 82, 0.36),
        embed(game3.monster(2), 140, 46, 0.36),
        motion([(162, 36, 176, 36), (162, 52, 176, 52)], colour=WHITE),
        character_at("Fippa", "Jump", 66, 30, 0.42, defs),
    ], defs)


def thumb_game4():
    """Shake down the grapes."""
    defs = Defs()
    vine = path("M -10 30 Q 85 80 180 30")
    return tile(sky(defs), [
        paint(rect(0, 130, SIZE, 40), "#86C96E"),
        paint(rect(0, 14, SIZE, 18), "#C98A4B"), paint(rect(0, 30, SIZE, 4), "#A86A38"),
        stroke(vine, colour=INK, width=12), stroke(vine, colour="#8A5A35", width=7),
        embed(game4.bunch(0), 46, 86, 0.32),
        embed(game4.bunch(1), 124, 118, 0.32),
        motion([(112, 62, 112, 76), (136, 60, 136, 74)], colour=WHITE),
        stroke([path("M 20 44 Q 14 50 20 56"), path("M 72 44 Q 78 50 72 56")], colour=INK, width=3),
    ], defs)


def thumb_game5():
    """Drop only the good apples to the monster."""
    defs = Defs()
    hinge = (85, 46)
    s = 0.3
    return tile(sky(defs), [
        paint(rect(0, 150, SIZE, 20), "#86C96E"),
        paint(rect(0, 8, SIZE, 10), "#A9B8CC"),
        embed(game5.claw_body(), hinge[0], hinge[1], s),
        embed(game5.good_apple(), hinge[0], hinge[1] + 1.7 * 100 * s, 0.2),
        embed(game5.finger(False), hinge[0] - 24 * s, hinge[1] + 98 * s, s),
        embed(game5.finger(True), hinge[0] + 24 * s, hinge[1] + 98 * s, s),
        embed(game5.cab(), hinge[0], hinge[1] - 90 * s, s),
        embed(game5.monster(), 85, 136, 0.3),
        embed(game5.bad_apple(), 142, 86, 0.2),
        stroke(path("M 128 72 L 156 100 M 156 72 L 128 100"), colour=HEART, width=6),
    ], defs)


def thumb_game6():
    """Wipe the window: a clean stripe rubbed through the grime, Nubbi behind."""
    defs = Defs()
    s = 0.15
    glass = (85, 88 - 50 * s)
    swipe = stroke(path("M 30 40 Q 80 60 60 100 Q 50 130 130 120"), colour="#000000", width=36)
    sponge = (outlined(rect(118, 104, 34, 24, 8), "#FFD447", width=3)
              + paint([circle(128, 112, 3), circle(140, 118, 2.5), circle(134, 110, 2)], "#E6A82B"))
    return tile(flat("#BFE4F7"), [
        embed(game6.room(), glass[0], glass[1], s),
        embed(game6.nubbi(), glass[0], glass[1] + game6.NUBBI_AT * s, s),
        embed(game6.mouth(True), glass[0], glass[1] + (game6.NUBBI_AT + game6.MOUTH_AT[1]) * s, s),
        group(embed(game6.grime(), glass[0], glass[1], s), mask=mask(defs, swipe, SIZE)),
        embed(game6.frame(), 85, 88, s),
        sponge,
    ], defs)


def thumb_game7():
    """Tap the flying pests over the sleeping Zubo on its lily pad; one pest is being hit."""
    defs = Defs()
    hit = outlined(sparkle(128, 66, 20), GOLD, width=3) + paint(circle(128, 66, 5), WHITE)
    return tile(sky(defs, "#5B5AA6", "#F2B6B8"), [
        paint(rect(0, 118, SIZE, 60), "#5C87C6"), paint(rect(0, 118, SIZE, 4), WHITE, opacity="0.3"),
        embed(game7.sleeper(), 82, 120, 0.34),
        embed(game7.drop(), 82 + (game7.NOSTRIL[0] - game7.SLEEPER_W / 2) * 0.34,
              120 + (game7.NOSTRIL[1] - game7.SLEEPER_H / 2) * 0.34, 0.34),
        embed(game7.pest(), 36, 40, 0.36, rot=-30), embed(game7.pest(), 146, 106, 0.32, rot=60),
        embed(game7.pest(), 128, 66, 0.34, rot=15), hit,
    ], defs)


def thumb_game8():
    """Switch lanes to dodge the cars: Zubo runs up the free lane between two cars."""
    defs = Defs()
    lane = 50
    dashes = paint([rect(x - 2.5, y, 5, 16, 2.5) for x in (85 - lane / 2, 85 + lane / 2) for y in range(-6, SIZE, 30)],
                   WHITE, opacity="0.8")
    return tile(flat(game8.ASPHALT), [
        paint([rect(0, 0, 10, SIZE), rect(SIZE - 10, 0, 10, SIZE)], GRASS),
        paint([rect(10, 0, 4, SIZE), rect(SIZE - 14, 0, 4, SIZE)], WHITE, opacity="0.7"),
        dashes,
        embed(game8.car(0), 85 - lane, 52, 0.3), embed(game8.car(1), 85 + lane, 88, 0.3),
        motion([(35, 2, 35, 8), (85 + lane, 36, 85 + lane, 42)], colour=WHITE, width=3),
        character_at("Zubo", "BackRun0", 85, 130, 0.5, defs),
    ], defs)


def thumb_game9():
    """Send each character to its bottle: the queue between the grape and pineapple bottles,
    a Nubbi running off to the grapes."""
    defs = Defs()
    bottles = [transform(game9.bottle_miniature(fruit, level, defs), "translate(%d 14) scale(0.2)" % x)
               for fruit, level, x in (("Grape", 250, 4), ("Pineapple", 140, 106))]
    return tile(flat("#FFEBCF"), [
        paint(rect(0, 132, SIZE, 38), "#E9BF8A"),
        paint(path("M 66 170 L 104 170 L 96 40 L 74 40 Z"), "#F28C82"),
    ] + bottles + [
        character_at("Yorri", "Stand", 85, 70, 0.36, defs),
        character_at("Nubbi", "Stand", 85, 96, 0.36, defs),
        character_at("Yorri", "Stand", 85, 122, 0.36, defs),
        character_at("Nubbi", "Run1", 40, 142, 0.36, defs, flip=True),
        motion([(62, 134, 74, 134), (60, 146, 72, 146)], colour=WHITE, width=3),
    ], defs)


def thumb_game10():
    """Keep the character balanced: Fippa on the drum, leaning towards a red fall zone."""
    defs = Defs()
    return tile(flat(game10.TENT), game10.thumbnail_scene(85, 112, 0.28, 24), defs)


def thumb_game11():
    """Jump up the platforms with the power bar: Fippa hopping between the game's own
    platforms, the bar below with its needle in the zone."""
    defs = Defs()
    arc = group(path("M 56 100 Q 92 34 118 64"), fill="none", stroke=WHITE, stroke_width=4,
                stroke_dasharray="3 9", stroke_linecap="round")
    return tile(sky(defs), [
        embed(game11.platform(), 50, 114, 0.3), embed(game11.platform(), 120, 80, 0.3),
        embed(game11.platform(), 50, 46, 0.3),
        arc,
        character_at("Fippa", "Jump", 100, 46, 0.42, defs),
        embed(game11.bar(game11.ZONES[0]), 85, 146, 0.16),
        embed(game11.needle(), 85 + (game11.bar_x(5.2) - game11.BAR_W / 2) * 0.16, 146, 0.16),
    ], defs)


def thumb_game12():
    """Collect the stars on the seesaw: Zubo running up the tipped board on its pillar."""
    defs = Defs()
    tilt = "rotate(-12 85 104)"
    return tile(sky(defs), [
        paint(rect(0, 146, SIZE, 24), game12.SEA[0]),
        embed(game12.pillar(), 85, 104 + 81, 0.14),
        transform(embed(game12.plank(), 85, 104, 0.15) + character_at("Zubo", "Run0", 58, 76, 0.42, defs), tilt),
        embed(game1.star(True), 142, 58, 0.28), embed(game1.star(False), 26, 112, 0.2),
        motion([(22, 62, 36, 62), (20, 74, 34, 74)], colour=WHITE),
    ], defs)


def thumb_game13():
    """Key in the code: Yorri's yellow keypad, the code on its dark window with the keyed
    symbols red, and a finger's key going down."""
    defs = Defs()
    yorri = CHARACTERS["Yorri"]
    keys = []
    labels = ["1", "2", "3", "4", "5", "6", "7", "8", "9", "*", "0", "#"]
    for i, label in enumerate(labels):
        x, y = 47 + 38 * (i % 3), 96 + 20 * (i // 3)
        mark = label in "*#"
        face, lip = (game13.MARK_FACE, game13.MARK_LIP) if mark else (game13.KEY_FACE, game13.KEY_LIP)
        sink = 3 if label == "3" else 0
        keys.append(outlined(rect(x - 16, y - 8, 32, 17, 6), lip, width=2))
        keys.append(paint(rect(x - 16, y - 8 + sink, 32, 13, 6), face))
        keys.append(text(x, y + 3 + sink, label, 13, WHITE if mark else INK))
    code = [("7", "#FF0000"), ("*", "#FF0000"), ("3", game13.DASH), ("#", game13.DASH)]
    return tile(flat("#F2CF98"), [
        transform(outlined([characters.leaf(a, s) for a, s in ((-34, 16), (34, 16), (0, 22))], LEAF, width=3),
                  "translate(85 64)"),
        outlined(rect(18, 30, 134, 160, 18), yorri["base"], width=3),
        outlined(rect(26, 38, 118, 38, 9), game13.SCREEN, width=3),
    ] + [text(52 + 22 * i, 68, ch, 24, colour) for i, (ch, colour) in enumerate(code)] + keys, defs)


def thumb_game14():
    """Climb the steps by matching footholds: Yorri on a column of floating steps, the goal flag
    on top, the three shaped buttons below."""
    defs = Defs()
    steps = []
    for i, kind in enumerate([2, 0, 1]):
        y = 112 - 34 * i
        steps.append(embed(game14.step(), 85, y, 0.26))
        steps.append(embed(game14.foothold(kind), 85, y - 2, 0.26))
    buttons = [embed(game14.button(kind, "Normal"), 40 + 45 * kind, 148, 0.17) for kind in range(3)]
    return tile(sky(defs), steps + [embed(game14.flag(), 106, 34, 0.26),
                                    character_at("Yorri", "BackRun1", 85, 100, 0.36, defs)] + buttons, defs)


def thumb_toy_archery():
    """The aim-and-shoot toy: the bow low on the left of a meadow, an arrow arcing up across
    the sky from it."""
    defs = Defs()
    trail = stroke(path("M 60 118 Q 92 52 140 44"), colour=WHITE, width=4)
    return tile(sky(defs), [
        paint(ellipse(40, 176, 90, 40), GRASS_SHADE), paint(ellipse(140, 180, 90, 44), GRASS),
        embed(game13.bow(), 50, 122, 0.42, rot=-35),
        trail,
        embed(game13.arrow(), 132, 46, 0.42, rot=-20),
    ], defs)


THUMBS = [thumb_game0, thumb_game1, thumb_game2, thumb_game3, thumb_game4, thumb_game5, thumb_game6, thumb_game7,
          thumb_game8, thumb_game9, thumb_game10, thumb_game11, thumb_game12, thumb_game13, thumb_game14]


def files():
    out = {"UI/Store/Game%d" % n: draw() for n, draw in enumerate(THUMBS)}
    out["UI/Store/Toy_Archery"] = thumb_toy_archery()
    return out
