"""The one shading recipe of the game: flat base colour, a shade along the lower-right rim
(light comes from the upper left) and a white highlight at the upper left."""

from palette import WHITE
from svg import circle, ellipse, group, outlined, paint, transform


def shaded(shapes, base, shade, defs, inner="", light_offset=(-6, -8)):
    """Outlined shapes with the rim shade; `inner` (e.g. a belly patch) is clipped inside."""
    clip = defs.clip(shapes)
    lit = transform(paint(shapes, base), "translate(%d %d)" % light_offset)
    return outlined(shapes, base) + group(
        paint('<rect x="-3000" y="-3000" width="6000" height="6000"/>', shade) + lit + inner, clip_path=clip)


def highlight(x, y, rx, ry, rot=-35, dot=True):
    dot_shape = circle(x - rx * 0.9, y + ry * 2, max(2.0, ry * 0.4)) if dot else ""
    return paint(ellipse(x, y, rx, ry, rot=rot) + dot_shape, WHITE, opacity="0.6")
