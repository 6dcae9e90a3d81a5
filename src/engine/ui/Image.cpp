/*
 * Turns an image into textured quads and can size its rectangle to its sprite. AppendQuads reads
 * the rectangle and the active sprite, then adds one quad, or leaves a sliced image to
 * AppendSliced, which adds up to nine. Positions are in canvas units while texture coordinates are
 * fractions of the whole texture, so a border given in texels is converted once for each.
 */
#include "engine/ui/Image.h"

#include <algorithm>

#include "engine/AssetPaths.h"
#include "engine/ui/RectTransform.h"

namespace eng {
namespace {

// Canvas units per texel of a sprite: art baked at the common scale shows one to one.
float UnitsPerTexel(const Sprite& s) { return Sprite::ArtPixelsPerUnit() / s.pixelsPerUnit(); }

// The sprite must have a texture. A rectangle 64 texels wide at x 128 in a texture 256 wide gives
// x 0.5 and width 0.25.
Rect SpriteUv(const Sprite& s) {
    const Rect r = s.rect();
    const float w = static_cast<float>(s.texture()->width()), h = static_cast<float>(s.texture()->height());
    return {r.x / w, r.y / h, r.width / w, r.height / h};
}

}  // namespace

void Image::SetNativeSize() {
    const auto& s = activeSprite();
    if (!s) return;
    const float k = UnitsPerTexel(*s);
    rectTransform().SetSizeDelta({s->rect().width * k, s->rect().height * k});
}

void Image::AppendQuads(const Affine& m, float, std::vector<DrawQuad>& out) {
    const Color c = drawColor();
    if (c.a <= 0) return;
    Rect r = rectTransform().rect();
    const auto& s = activeSprite();
    if (!s || !s->texture()) {
        // The cut applies here too, so a fill bar works without a sprite.
        if (type_ == ImageType::Filled) r.width *= fillAmount_;
        out.push_back(Quad(m, r, nullptr, {0, 0, 1, 1}, c));
        return;
    }
    Rect uv = SpriteUv(*s);
    switch (type_) {
        case ImageType::Sliced:
            AppendSliced(m, r, *s, c, out);
            return;
        case ImageType::Filled:
            // Rectangle and texture part shrink by the same fraction, so the art is uncovered, not
            // squeezed: at 0.25 a rectangle 200 wide shows the sprite's left quarter in 50 units.
            r.width *= fillAmount_;
            uv.width *= fillAmount_;
            break;
        case ImageType::Simple:
            break;
    }
    out.push_back(Quad(m, r, s->texture().get(), uv, c));
}

void Image::AppendSliced(const Affine& m, Rect r, const Sprite& s, Color c, std::vector<DrawQuad>& out) const {
    const Sprite::Border b = s.border();
    const float k = UnitsPerTexel(s);
    // Borders wider than the rectangle shrink together, as a player would expect.
    const float fitX = std::min(1.0f, r.width / std::max((b.left + b.right) * k, 1e-6f));
    // The 1e-6 avoids a division by zero when there are no borders. Two borders of 30 units in a
    // height of 40 get the factor 2/3: 20 each, with nothing left between them.
    const float fitY = std::min(1.0f, r.height / std::max((b.bottom + b.top) * k, 1e-6f));
    const float xs[4] = {r.x, r.x + b.left * k * fitX, r.x + r.width - b.right * k * fitX, r.x + r.width};
    const float ys[4] = {r.y, r.y + b.bottom * k * fitY, r.y + r.height - b.top * k * fitY, r.y + r.height};
    const Rect uv = SpriteUv(s);
    const float tw = static_cast<float>(s.texture()->width()), th = static_cast<float>(s.texture()->height());
    // The fit factors are left out here: a shrunken corner still shows its whole art, drawn
    // smaller.
    const float us[4] = {uv.x, uv.x + b.left / tw, uv.x + uv.width - b.right / tw, uv.x + uv.width};
    const float vs[4] = {uv.y, uv.y + b.bottom / th, uv.y + uv.height - b.top / th, uv.y + uv.height};
    for (int j = 0; j < 3; ++j) {
        for (int i = 0; i < 3; ++i) {
            const Rect part{xs[i], ys[j], xs[i + 1] - xs[i], ys[j + 1] - ys[j]};
            // A missing border or a used-up middle leaves a cell without area, which is skipped.
            if (part.width <= 0 || part.height <= 0) continue;
            out.push_back(Quad(m, part, s.texture().get(), {us[i], vs[j], us[i + 1] - us[i], vs[j + 1] - vs[j]}, c));
        }
    }
}

}  // namespace eng
