"""Icon glyphs: white shapes with the ink outline, drawn on the round buttons (or alone).
All are 110 x 110; the glyph keeps a 10-unit margin for its outline."""

import math

from palette import GOLD, GOLD_SHADE, HEART, INK, OUTLINE, WHITE
from svg import circle, document, group, num, outlined, paint, path, rect, stroke, transform
from ui import heart_path, star_path

S = 110
C = S / 2


def thick_line(shapes, width=14, colour=WHITE):
    """A white stroke with the ink outline around it (for arcs and open shapes)."""
    return stroke(shapes, colour=INK, width=width + 2 * OUTLINE) + stroke(shapes, colour=colour, width=width)


def gear():
    teeth = [transform(rect(C - 9, 10, 18, 22, 4), "rotate(%d %s %s)" % (a, num(C), num(C))) for a in range(0, 360, 45)]
    return [outlined(teeth + [circle(C, C, 30)], WHITE),
            group(circle(C, C, 11), fill="none", stroke=INK, stroke_width=OUTLINE)]


def home():
    house = path("M 55 14 L 98 52 L 86 52 L 86 94 L 24 94 L 24 52 L 12 52 Z")
    door = rect(46, 64, 18, 30, 5)
    return [outlined(house, WHITE), group(door, fill="none", stroke=INK, stroke_width=5)]


def restart():
    r = 30
    start, end = math.radians(-60), math.radians(215)
    arc = path("M %s %s A %d %d 0 1 1 %s %s" % (num(C + r * math.cos(start)), num(C + r * math.sin(start)), r, r,
                                                 num(C + r * math.cos(end)), num(C + r * math.sin(end))))
    tip_x, tip_y = C + r * math.cos(start), C + r * math.sin(start)
    head = path("M %s %s L %s %s L %s %s Z" % (num(tip_x - 20), num(tip_y - 8), num(tip_x + 10), num(tip_y - 16),
                                               num(tip_x + 4), num(tip_y + 14)))
    return [thick_line(arc), outlined(head, WHITE)]


def back():
    arrow = path("M 14 55 L 52 20 L 52 40 L 94 40 L 94 70 L 52 70 L 52 90 Z")
    return [outlined(arrow, WHITE)]


def play():
    return [outlined(path("M 34 18 L 92 55 L 34 92 Z"), WHITE)]


def continue_ad():
    screen = rect(10, 22, 78, 62, 12)
    tri = path("M 40 38 L 62 53 L 40 68 Z")
    return [outlined(screen, WHITE), paint(tri, INK),
            outlined(heart_path(84, 28, 16), HEART, width=4),
            stroke(path("M 78 28 L 90 28 M 84 22 L 84 34"), colour=WHITE, width=4)]


def leaderboard():
    blocks = [rect(12, 58, 28, 38, 4), rect(41, 40, 28, 56, 4), rect(70, 66, 28, 30, 4)]
    return [outlined(blocks, WHITE), outlined(star_path(55, 22, 16), GOLD, width=4)]


def store():
    bag = path("M 20 42 L 90 42 L 84 96 L 26 96 Z")
    handle = path("M 38 46 L 38 34 Q 38 16 55 16 Q 72 16 72 34 L 72 46")
    return [thick_line(handle, width=8), outlined(bag, WHITE),
            paint(circle(40, 56, 4) + circle(70, 56, 4), INK)]


def lock():
    shackle = path("M 34 52 L 34 36 Q 34 14 55 14 Q 76 14 76 36 L 76 52")
    body = rect(20, 48, 70, 50, 12)
    keyhole = path("M 55 62 m -7 0 a 7 7 0 1 1 14 0 q 0 5 -4 7 l 2 12 h -10 l 2 -12 q -4 -2 -4 -7 Z")
    return [thick_line(shackle, width=12, colour=GOLD_SHADE), outlined(body, GOLD), paint(keyhole, INK),
            paint(rect(28, 54, 54, 8, 4), WHITE, opacity="0.45")]


def close():
    cross = path("M 24 24 L 86 86 M 86 24 L 24 86")
    return [thick_line(cross, width=18)]


def music():
    stems = path("M 44 78 L 44 26 L 88 16 L 88 68")
    return [thick_line(stems, width=9), outlined([circle(34, 80, 14), circle(78, 70, 14)], WHITE),
            thick_line(path("M 44 30 L 88 20"), width=12)]


def effects():
    speaker = path("M 14 42 L 34 42 L 58 20 L 58 90 L 34 68 L 14 68 Z")
    waves = [path("M 70 38 Q 80 55 70 72"), path("M 82 28 Q 98 55 82 82")]
    return [outlined(speaker, WHITE), thick_line(waves, width=7)]


def check():
    return [thick_line(path("M 22 56 L 46 80 L 90 30"), width=16)]


def trophy():
    """The records: a gold cup on a stand, a star on its bowl."""
    handles = path("M 30 30 Q 12 30 14 46 Q 16 58 34 60 M 80 30 Q 98 30 96 46 Q 94 58 76 60")
    cup = path("M 28 18 L 82 18 L 80 48 Q 76 70 55 72 Q 34 70 30 48 Z")
    stand = [rect(48, 70, 14, 14, 3), rect(32, 82, 46, 14, 5)]
    return [thick_line(handles, width=7, colour=GOLD_SHADE), outlined(stand, GOLD_SHADE), outlined(cup, GOLD),
            outlined(star_path(55, 40, 12), WHITE, width=3)]


ICONS = {"Settings": gear, "Home": home, "Restart": restart, "Back": back, "Play": play,
         "Continue": continue_ad, "Leaderboard": leaderboard, "Store": store, "Lock": lock,
         "Close": close, "Music": music, "Effects": effects, "Check": check, "Records": trophy}


def files():
    return {"UI/Icon/%s" % name: document(S, S, draw()) for name, draw in ICONS.items()}
