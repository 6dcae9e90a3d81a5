/*
 * Draws the chosen part of a texture as one quad over the rectangle, unless fully transparent.
 */
#include "engine/ui/RawImage.h"

#include "engine/ui/RectTransform.h"

namespace eng {

void RawImage::AppendQuads(const Affine& m, float, std::vector<DrawQuad>& out) {
    const Color c = drawColor();
    if (c.a <= 0) return;
    out.push_back(Quad(m, rectTransform().rect(), texture_.get(), uvRect_, c));
}

}  // namespace eng
