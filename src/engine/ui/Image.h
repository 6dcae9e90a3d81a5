#pragma once
// A user-interface image: a sprite stretched over the rectangle, nine-sliced by the sprite's
// border (corners keep their size, edges and centre stretch), or filled horizontally from
// the left by fillAmount. Without a sprite it is a plain rectangle of its colour (the fade
// overlays). A button's sprite swap shows through overrideSprite.
#include <memory>

#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"

namespace eng {

enum class ImageType { Simple, Sliced, Filled };

class Image : public Graphic {
public:
    const std::shared_ptr<Sprite>& sprite() const { return sprite_; }
    void SetSprite(std::shared_ptr<Sprite> s) { sprite_ = std::move(s); }
    const std::shared_ptr<Sprite>& overrideSprite() const { return override_; }
    void SetOverrideSprite(std::shared_ptr<Sprite> s) { override_ = std::move(s); }
    const std::shared_ptr<Sprite>& activeSprite() const { return override_ ? override_ : sprite_; }
    ImageType type() const { return type_; }
    void SetType(ImageType t) { type_ = t; }
    float fillAmount() const { return fillAmount_; }
    void SetFillAmount(float f) { fillAmount_ = mathf::Clamp01(f); }
    // Sizes the rectangle to the sprite: one canvas unit per texel at the art's scale.
    void SetNativeSize();

    void AppendQuads(const Affine& localToScreen, float canvasScale, std::vector<DrawQuad>& out) override;

private:
    void AppendSliced(const Affine& m, Rect r, const Sprite& s, Color c, std::vector<DrawQuad>& out) const;

    std::shared_ptr<Sprite> sprite_;
    std::shared_ptr<Sprite> override_;
    ImageType type_ = ImageType::Simple;
    float fillAmount_ = 1.0f;
};

}  // namespace eng
