"""Small helpers that write SVG text. Shapes carry geometry only; paint comes from the
group they are put in, so one list of shapes can be drawn as outline, fill and clip."""

from palette import INK, OUTLINE


def num(v):
    return ("%.2f" % v).rstrip("0").rstrip(".")


def ellipse(cx, cy, rx, ry, rot=0):
    t = ' transform="rotate(%s %s %s)"' % (num(rot), num(cx), num(cy)) if rot else ""
    return '<ellipse cx="%s" cy="%s" rx="%s" ry="%s"%s/>' % (num(cx), num(cy), num(rx), num(ry), t)


def circle(cx, cy, r):
    return '<circle cx="%s" cy="%s" r="%s"/>' % (num(cx), num(cy), num(r))


def rect(x, y, w, h, r=0):
    return '<rect x="%s" y="%s" width="%s" height="%s" rx="%s"/>' % (num(x), num(y), num(w), num(h), num(r))


def path(d):
    return '<path d="%s"/>' % d


def group(content, **attrs):
    a = "".join(' %s="%s"' % (k.replace("_", "-"), v) for k, v in attrs.items())
    return "<g%s>%s</g>" % (a, "".join(content) if isinstance(content, list) else content)


def paint(shapes, fill, **attrs):
    return group(shapes, fill=fill, **attrs)


def outlined(shapes, fill, width=OUTLINE, ink=INK):
    """Shapes with one outline around their union: a fat ink stroke under a plain fill."""
    under = group(shapes, fill=ink, stroke=ink, stroke_width=num(2 * width), stroke_linejoin="round")
    return under + paint(shapes, fill)


def stroke(shapes, colour=INK, width=OUTLINE, cap="round"):
    return group(shapes, fill="none", stroke=colour, stroke_width=num(width), stroke_linecap=cap,
                 stroke_linejoin="round")


def transform(content, t):
    return group(content, transform=t)


class Defs:
    """Collects clip paths and gradients for one document; ids are numbered per document."""

    def __init__(self):
        self.items = []

    def clip(self, shapes):
        cid = "c%d" % len(self.items)
        self.items.append('<clipPath id="%s">%s</clipPath>' % (cid, "".join(shapes)))
        return "url(#%s)" % cid

    def linear(self, stops, x1=0, y1=0, x2=0, y2=1):
        gid = "g%d" % len(self.items)
        s = "".join('<stop offset="%s" stop-color="%s"/>' % (num(o), c) for o, c in stops)
        self.items.append('<linearGradient id="%s" x1="%s" y1="%s" x2="%s" y2="%s">%s</linearGradient>'
                          % (gid, num(x1), num(y1), num(x2), num(y2), s))
        return "url(#%s)" % gid

    def radial(self, stops, cx=0.5, cy=0.5, r=0.5):
        gid = "g%d" % len(self.items)
        s = "".join('<stop offset="%s" stop-color="%s" stop-opacity="%s"/>' % (num(o), c, num(a))
                    for o, c, a in stops)
        self.items.append('<radialGradient id="%s" cx="%s" cy="%s" r="%s">%s</radialGradient>'
                          % (gid, num(cx), num(cy), num(r), s))
        return "url(#%s)" % gid

    def text(self):
        return "<defs>%s</defs>" % "".join(self.items) if self.items else ""


def document(width, height, content, defs=None, slice=None):
    """slice: a nine-slice border (left, bottom, right, top) the bake carries to the game."""
    body = "".join(content) if isinstance(content, list) else content
    sliced = ' data-slice="%d %d %d %d"' % slice if slice else ""
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d"%s>\n%s%s\n</svg>\n'
            % (width, height, width, height, sliced, defs.text() if defs else "", body))


def text(x, y, string, size, fill, weight="bold", anchor="middle", outline=0, ink=INK, spacing=0):
    """Quicksand text; an outline is drawn under the fill (paint-order stroke)."""
    stroke_attr = ""
    if outline:
        stroke_attr = (' stroke="%s" stroke-width="%s" stroke-linejoin="round" paint-order="stroke"'
                       % (ink, num(2 * outline)))
    return ('<text x="%s" y="%s" font-family="Quicksand" font-weight="%s" font-size="%s" '
            'text-anchor="%s" letter-spacing="%s" fill="%s"%s>%s</text>'
            % (num(x), num(y), weight, num(size), anchor, num(spacing), fill, stroke_attr, string))
