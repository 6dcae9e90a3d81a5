"""Game6's rubbing layer: the grime drawing at half resolution, 300 x 380 texels shown over
the 600 x 760 glass (two canvas units a texel). The brush then clears a quarter of the
texels for the same stroke, which keeps a rubbing frame cheap; the blotchy dirt looks the
same at either resolution."""

from compose import embed
import game6
from svg import document

SCALE = 0.5


def layer():
    w, h = int(game6.GLASS_W * SCALE), int(game6.GLASS_H * SCALE)
    return document(w, h, embed(game6.grime(), w / 2, h / 2, SCALE))


def files():
    return {"Game/Game6/Grime_Layer": layer()}
