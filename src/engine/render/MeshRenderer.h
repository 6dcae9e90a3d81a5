#pragma once
// A textured rectangle of a given size in world units, centred on its object, whose texture
// repeats: the offset scrolls it (it may grow without bound) and the scale tiles it. Used by
// scrolling backgrounds, usually on the sorting layer "BG".
#include <memory>

#include "engine/internal/Renderer.h"
#include "engine/render/Texture.h"

namespace eng {

class MeshRenderer : public Renderer {
public:
    const std::shared_ptr<Texture>& texture() const { return texture_; }
    void SetTexture(std::shared_ptr<Texture> t) { texture_ = std::move(t); }
    Vec2 size() const { return size_; }
    void SetSize(Vec2 s) { size_ = s; }
    Color color() const { return color_; }
    void SetColor(Color c) { color_ = c; }
    Vec2 mainTextureOffset() const { return offset_; }
    void SetMainTextureOffset(Vec2 o) { offset_ = o; }
    Vec2 mainTextureScale() const { return scale_; }
    void SetMainTextureScale(Vec2 s) { scale_ = s; }

    void AppendQuads(const Affine& localToWorld, const CameraView& view, std::vector<DrawQuad>& out) const override;

private:
    std::shared_ptr<Texture> texture_;
    Vec2 size_{1, 1};
    Color color_ = Color::White();
    Vec2 offset_{};
    Vec2 scale_{1, 1};
};

}  // namespace eng
