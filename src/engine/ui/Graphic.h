#pragma once
// Base of the drawn user-interface elements (images, raw images, texts): a colour, whether
// the element catches pointers (raycastTarget), and the rectangle it fills. A button's
// pressed or disabled look multiplies the colour through a separate tint, so the colour the
// game sets is never overwritten.
#include <vector>

#include "engine/Math.h"
#include "engine/internal/RenderFrame.h"
#include "engine/scene/Component.h"

namespace eng {

class RectTransform;
class Texture;

class Graphic : public Component {
public:
    Color color() const { return color_; }
    void SetColor(Color c) { color_ = c; }
    bool raycastTarget() const { return raycastTarget_; }
    void SetRaycastTarget(bool on) { raycastTarget_ = on; }
    Color tint() const { return tint_; }
    void SetTint(Color t) { tint_ = t; }
    RectTransform& rectTransform() const;

    // Appends what the element draws; localToScreen maps its local canvas units to screen
    // pixels and canvasScale is screen pixels per canvas unit.
    virtual void AppendQuads(const Affine& localToScreen, float canvasScale, std::vector<DrawQuad>& out) = 0;

protected:
    void Awake() override;
    Color drawColor() const { return {color_.r * tint_.r, color_.g * tint_.g, color_.b * tint_.b, color_.a * tint_.a}; }
    // One quad of the local rectangle showing texture coordinates (u0, v0)-(u1, v1).
    static DrawQuad Quad(const Affine& localToScreen, Rect local, const Texture* tex, Rect uv, Color c);

private:
    Color color_ = Color::White();
    Color tint_ = Color::White();
    bool raycastTarget_ = true;
};

}  // namespace eng
