/*
 * Builds sprites from textures, carrying over the baked scale and nine-slice border, and works out
 * the rectangle a sprite covers around its pivot.
 */
#include "engine/render/Sprite.h"

#include <algorithm>

#include "engine/AssetPaths.h"

#ifndef MINIGAMES_ART_PPU
#define MINIGAMES_ART_PPU 100
#endif

namespace eng {

float Sprite::ArtPixelsPerUnit() { return static_cast<float>(MINIGAMES_ART_PPU); }

// The lower bound keeps size() from dividing by zero or a negative scale.
Sprite::Sprite(std::shared_ptr<Texture> texture, Rect rect, float pixelsPerUnit, Vec2 pivot)
    : texture_(std::move(texture)), rect_(rect), pixelsPerUnit_(std::max(pixelsPerUnit, 1e-3f)), pivot_(pivot) {}

std::shared_ptr<Sprite> Sprite::Create(std::shared_ptr<Texture> texture) {
    if (!texture) return nullptr;
    const Rect r{0, 0, static_cast<float>(texture->width()), static_cast<float>(texture->height())};
    // Half-size art has 2 art pixels per texel: 100 / 2 = 50 texels per unit, so 512 texels span
    // 10.24 units, just as 1024 would at full size.
    const float pixelsPerUnit = ArtPixelsPerUnit() / static_cast<float>(texture->artPixelsPerTexel());
    // Read before the texture pointer is moved into the sprite below.
    const Texture::Slice slice = texture->bakedSlice();
    auto sprite = std::make_shared<Sprite>(std::move(texture), r, pixelsPerUnit);
    sprite->SetBorder({static_cast<float>(slice.left), static_cast<float>(slice.bottom),
                       static_cast<float>(slice.right), static_cast<float>(slice.top)});
    return sprite;
}

std::shared_ptr<Sprite> Sprite::LoadFromAssets(const std::string& path) {
    // A file that fails to load gives a null texture, which Create passes on as a null sprite.
    return Create(Texture::LoadBaked(ArtFile(path)));
}

Rect Sprite::localBounds() const {
    const Vec2 s = size();
    return {-pivot_.x * s.x, -pivot_.y * s.y, s.x, s.y};
}

}  // namespace eng
