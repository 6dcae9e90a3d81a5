"""Helpers the mini-game props share: placing one finished sprite inside another (the store
thumbnails are small scenes built from the props themselves), faces for the props that
have one, and the counter pill that sits behind a number label."""

import itertools
import math
import re

from palette import DETAIL, INK, OUTLINE, TROUGH, WHITE
from svg import circle, document, ellipse, group, num, outlined, paint, path, rect, stroke

_embedded = itertools.count()
_SIZE = re.compile(r'<svg[^>]* width="(\d+)" height="(\d+)"')


def _parts(doc):
    """A finished document's width, height and everything inside its <svg> element."""
    width, height = (int(v) for v in _SIZE.search(doc).groups())
    return width, height, doc[doc.index(">", doc.index("<svg")) + 1:doc.rindex("</svg>")]


def embed(doc, cx, cy, scale=1.0, rot=0.0, flip=False):
    """A finished SVG document drawn with its centre at (cx, cy). Its clip and gradient ids
    get a prefix of their own, so any number of documents can share one page."""
    width, height, body = _parts(doc)
    prefix = "e%d" % next(_embedded)
    body = re.sub(r'id="([^"]+)"', lambda m: 'id="%s%s"' % (prefix, m.group(1)), body)
    body = re.sub(r'url\(#([^)]+)\)', lambda m: 'url(#%s%s)' % (prefix, m.group(1)), body)
    sx = -scale if flip else scale
    return group(body, transform="translate(%s %s) rotate(%s) scale(%s %s) translate(%s %s)" % (
        num(cx), num(cy), num(rot), num(sx), num(scale), num(-width / 2), num(-height / 2)))


def halved(doc):
    """A finished document baked at half its size: the image that shows it stretches it back
    with filtered sampling. For soft art without outlines (a background, a room behind glass),
    which loses nothing there, while its texels take a quarter of the memory and the decoding."""
    width, height, body = _parts(doc)
    return document(width // 2, height // 2, [group(body, transform="scale(0.5)")])


def eyes(points, rx, ry):
    """Solid ink ovals with the two white sparkles of every face in the game."""
    out = ""
    for x, y in points:
        out += paint(ellipse(x, y, rx, ry), INK)
        out += paint(circle(x + rx * 0.3, y - ry * 0.38, rx * 0.42) + circle(x - rx * 0.34, y + ry * 0.38, rx * 0.2),
                     WHITE)
    return out


def smile(x, y, w, depth, width=DETAIL):
    return stroke(path("M %s %s Q %s %s %s %s" % (num(x - w), num(y), num(x), num(y + depth), num(x + w), num(y))),
                  width=width)


def open_mouth(x, y, w, h, mouth="#7A2238", tongue="#FF7A8A"):
    d = "M %s %s Q %s %s %s %s Z" % (num(x - w), num(y), num(x), num(y + h * 2), num(x + w), num(y))
    return (group(path(d), fill=mouth, stroke=INK, stroke_width=DETAIL - 1, stroke_linejoin="round")
            + paint(ellipse(x, y + h * 0.85, w * 0.45, h * 0.3), tongue))


def cheeks(points, rx, ry, colour="#FF8FB1", opacity="0.55"):
    return paint([ellipse(x, y, rx, ry) for x, y in points], colour, opacity=opacity)


def counter_pill(width, height, icon):
    """A dark pill for a number label with an icon over its left end (like the coin
    counter); the game writes the number in white over the right part."""
    h = height - 2 * OUTLINE - 16
    return [
        outlined(rect(height * 0.45, (height - h) / 2, width - height * 0.45 - 2 * OUTLINE, h, h / 2), TROUGH),
        paint(rect(height * 0.8, (height - h) / 2 + 8, width - height * 1.3, 8, 4), WHITE, opacity="0.25"),
        icon,
    ]


def blob(cx, cy, radii, rot=0.0):
    """A smooth closed shape through points at the given radii, evenly spaced round
    (cx, cy) from angle `rot` (degrees): stones, bushes, puffs, smudges."""
    n = len(radii)
    pts = []
    for i, r in enumerate(radii):
        a = math.radians(rot + 360.0 * i / n)
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    d = "M %s %s" % (num(pts[0][0]), num(pts[0][1]))
    for i in range(n):
        p0, p1, p2, p3 = pts[i - 1], pts[i], pts[(i + 1) % n], pts[(i + 2) % n]
        c1 = (p1[0] + (p2[0] - p0[0]) / 6, p1[1] + (p2[1] - p0[1]) / 6)
        c2 = (p2[0] - (p3[0] - p1[0]) / 6, p2[1] - (p3[1] - p1[1]) / 6)
        d += " C %s %s %s %s %s %s" % (num(c1[0]), num(c1[1]), num(c2[0]), num(c2[1]), num(p2[0]), num(p2[1]))
    return path(d + " Z")


def sparkle(cx, cy, r):
    """A four-pointed glint with concave sides."""
    k = r * 0.22
    return path("M %s %s Q %s %s %s %s Q %s %s %s %s Q %s %s %s %s Q %s %s %s %s Z" % (
        num(cx), num(cy - r), num(cx + k), num(cy - k), num(cx + r), num(cy),
        num(cx + k), num(cy + k), num(cx), num(cy + r), num(cx - k), num(cy + k), num(cx - r), num(cy),
        num(cx - k), num(cy - k), num(cx), num(cy - r)))


def mask(defs, cut, size):
    """A mask over a `size` square page that hides whatever `cut` paints (in black): a
    bite out of a silhouette, a wiped stripe out of a layer of grime."""
    mid = "m%d" % len(defs.items)
    defs.items.append('<mask id="%s" maskUnits="userSpaceOnUse" x="0" y="0" width="%d" height="%d">'
                      '<rect width="%d" height="%d" fill="#FFFFFF"/>%s</mask>' % (mid, size, size, size, size, cut))
    return "url(#%s)" % mid
