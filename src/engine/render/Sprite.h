#pragma once
// A picture cut from a texture for drawing: the texel rectangle, its pixels per world unit
// and its pivot. The art is baked at ArtPixelsPerUnit() (the build's MINIGAMES_ART_PPU, 100)
// with the pivot at the centre; on a canvas such a sprite shows one texel per canvas unit.
#include <memory>
#include <string>

#include "engine/Math.h"
#include "engine/render/Texture.h"

namespace eng {

class Sprite {
public:
    // rect in texels, origin bottom-left; pivot as a fraction of the rect (0.5, 0.5 = centre).
    Sprite(std::shared_ptr<Texture> texture, Rect rect, float pixelsPerUnit, Vec2 pivot = {0.5f, 0.5f});
    // The whole texture at the art's scale, pivot at the centre, nine-sliced by the border
    // the art was baked with (if any).
    static std::shared_ptr<Sprite> Create(std::shared_ptr<Texture> texture);
    // art/<path>.pix below the asset folder; null when there is no such file.
    static std::shared_ptr<Sprite> LoadFromAssets(const std::string& path);

    static float ArtPixelsPerUnit();

    const std::shared_ptr<Texture>& texture() const { return texture_; }
    Rect rect() const { return rect_; }
    float pixelsPerUnit() const { return pixelsPerUnit_; }
    Vec2 pivot() const { return pivot_; }
    // Size in world units and the local rectangle it covers around the pivot.
    Vec2 size() const { return {rect_.width / pixelsPerUnit_, rect_.height / pixelsPerUnit_}; }
    Rect localBounds() const;
    // Nine-slice border in texels: left, bottom, right, top (zero: not sliced).
    struct Border {
        float left = 0, bottom = 0, right = 0, top = 0;
    };
    Border border() const { return border_; }
    void SetBorder(Border b) { border_ = b; }

private:
    std::shared_ptr<Texture> texture_;
    Rect rect_;
    float pixelsPerUnit_;
    Vec2 pivot_;
    Border border_;
};

}  // namespace eng
