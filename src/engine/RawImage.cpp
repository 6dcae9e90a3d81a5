/*
 * Draws one tinted quad over the element's rectangle, or nothing once its alpha is zero.
 */
#include "engine/RawImage.h"

#include "engine/RectTransform.h"

namespace eng {

void RawImage::AppendQuads(const Affine& m, float, std::vector<DrawQuad>& out) {
    const Color c = drawColor();
    if (c.a <= 0) return;
    out.push_back(Quad(m, rectTransform().rect(), texture_.get(), uvRect_, c));
}

}  // namespace eng
