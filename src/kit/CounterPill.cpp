/*
 * Builds the pill picture, pins it to the canvas's top-left corner and puts an empty number on it
 * as a child, so the number moves with the pill.
 */
#include "kit/CounterPill.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "kit/SceneKit.h"

namespace scenekit {
namespace {
constexpr float kNumberOutline = 6;
// The number's box is wider than the pill is tall, so three digits fit.
constexpr float kNumberWidthPerHeight = 1.4f;
}  // namespace

eng::Text* CreateCounterPill(eng::Transform& canvas, const std::string& name, const std::string& spritePath,
                             const CounterPillLayout& layout) {
    eng::Image* pill = CreateImage(name, canvas, spritePath, layout.fromTopLeft, layout.size);
    // The offset now counts from the corner, so a pill below the top edge needs a negative y.
    eng::RectTransform::Of(pill->sceneObject()).SetAnchors({0, 1}, {0, 1});
    // A pill 100 high gives a number box 140 by 100.
    eng::Text* number = CreateText("Count", pill->transform(), "", layout.fontSize, layout.numberAt,
                                   {layout.size.y * kNumberWidthPerHeight, layout.size.y});
    number->SetColor(eng::Color::Hex(kCreamColour));
    number->SetOutline(eng::Color::Hex(kInkColour), kNumberOutline);
    return number;
}

}  // namespace scenekit
