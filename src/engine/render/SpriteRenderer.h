#pragma once
// Draws a sprite at its object's transform: pivot at the object's position, one world unit
// per pixelsPerUnit texels. The full transform applies, so a rotation of 180 degrees about
// y draws the sprite mirrored; flipX / flipY mirror it about the pivot without touching the
// transform.
#include <memory>

#include "engine/internal/Renderer.h"
#include "engine/render/Sprite.h"

namespace eng {

class SpriteRenderer : public Renderer {
public:
    const std::shared_ptr<Sprite>& sprite() const { return sprite_; }
    void SetSprite(std::shared_ptr<Sprite> sprite) { sprite_ = std::move(sprite); }
    Color color() const { return color_; }
    void SetColor(Color c) { color_ = c; }
    bool flipX() const { return flipX_; }
    void SetFlipX(bool f) { flipX_ = f; }
    bool flipY() const { return flipY_; }
    void SetFlipY(bool f) { flipY_ = f; }
    // The sprite's rectangle in world units around the object's position (unrotated).
    Rect bounds() const;

    void AppendQuads(const Affine& localToWorld, const CameraView& view, std::vector<DrawQuad>& out) const override;

private:
    std::shared_ptr<Sprite> sprite_;
    Color color_ = Color::White();
    bool flipX_ = false;
    bool flipY_ = false;
};

}  // namespace eng
