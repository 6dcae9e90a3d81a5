/*
 * Turns a sprite into one textured quad: its texel rectangle becomes texture coordinates from 0 to
 * 1, and its local bounds are projected through the object's matrix and the camera.
 */
#include "engine/render/SpriteRenderer.h"

#include <utility>

#include "engine/scene/Transform.h"

namespace eng {

// Position and scale alone are applied, so the rectangle ignores rotation as well as flipX and
// flipY.
Rect SpriteRenderer::bounds() const {
    if (!sprite_) return {};
    const Vec3 scale = transform().lossyScale();
    const Vec3 p = transform().position();
    const Rect b = sprite_->localBounds();
    return {p.x + b.x * scale.x, p.y + b.y * scale.y, b.width * scale.x, b.height * scale.y};
}

void SpriteRenderer::AppendQuads(const Affine& m, const CameraView& view, std::vector<DrawQuad>& out) const {
    if (!sprite_ || !sprite_->texture() || color_.a <= 0) return;
    const Texture& tex = *sprite_->texture();
    const Rect r = sprite_->rect();
    Rect local = sprite_->localBounds();
    DrawQuad q;
    q.texture = &tex;
    q.color = color_;
    q.u0 = r.x / tex.width();
    q.u1 = (r.x + r.width) / tex.width();
    q.v0 = r.y / tex.height();
    q.v1 = (r.y + r.height) / tex.height();
    if (flipX_) {
        // Mirrors the rectangle about the pivot at 0: x = -1 with width 3 covers -1 to 2 and
        // becomes -2 to 1. Swapping u as well mirrors the picture inside it; with an off-centre
        // pivot both are needed.
        local.x = -(local.x + local.width);
        std::swap(q.u0, q.u1);
    }
    if (flipY_) {
        local.y = -(local.y + local.height);
        std::swap(q.v0, q.v1);
    }
    q.quad = Project(m, view, local);
    out.push_back(q);
}

}  // namespace eng
