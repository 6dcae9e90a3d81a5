#pragma once
// The glyph or label printed on a button's face: while the button is held down the face
// sinks onto its lip, so whatever is printed on it must sink with it or it would float.
#include "engine/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace eng {
class Button;
class RectTransform;
}  // namespace eng

class ButtonFace : public eng::Component {
public:
    // The face's own drop when pressed, in reference units, on a button 180 units tall.
    static constexpr float kPressDrop = 10.0f;

    // `print` is a child of this button; it moves down by `drop` while the button is held.
    void Follow(eng::RectTransform& print, float drop);

protected:
    void Update() override;

private:
    eng::Ref<eng::Button> m_button;
    eng::Ref<eng::RectTransform> m_print;
    eng::Vec2 m_rest{};
    float m_drop = 0;
    bool m_sunk = false;
};
