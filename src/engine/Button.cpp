/*
 * Keeps a button's state and shows it on a graphic by tint or by sprite. Each setter stores its
 * value and calls ApplyLook, which works out the whole look afresh, so the order of the setters
 * does not matter.
 */
#include "engine/Button.h"

#include "engine/EventSystem.h"
#include "engine/Graphic.h"
#include "engine/Image.h"
#include "engine/SceneObject.h"

namespace eng {

Graphic* Button::targetGraphic() const {
    // Looked up on first need, and again whenever the target is empty; setting a null target
    // therefore goes back to the object's own graphic.
    if (!target_) target_ = GetComponent<Graphic>();
    return target_.get();
}

void Button::SetTargetGraphic(Graphic* g) {
    target_ = g;
    ApplyLook();
}

void Button::SetInteractable(bool on) {
    interactable_ = on;
    ApplyLook();
}

void Button::SetTransition(Transition t) {
    // The old look is taken off before the new kind applies.
    SetPressed(false);
    // ApplyLook touches only what its own transition uses, so a tint or sprite left by the old
    // kind would stay.
    if (Graphic* g = targetGraphic()) g->SetTint(Color::White());
    if (auto* img = dynamic_cast<Image*>(targetGraphic())) img->SetOverrideSprite(nullptr);
    transition_ = t;
    ApplyLook();
}

void Button::SetColors(Colors c) {
    colors_ = c;
    ApplyLook();
}

void Button::SetPressedSprite(std::shared_ptr<Sprite> s) {
    pressedSprite_ = std::move(s);
    ApplyLook();
}

void Button::SetDisabledSprite(std::shared_ptr<Sprite> s) {
    disabledSprite_ = std::move(s);
    ApplyLook();
}

void Button::SetPressed(bool pressed) {
    pressed_ = pressed;
    ApplyLook();
}

void Button::Click() {
    if (interactable_ && isActiveAndEnabled()) onClick.Invoke();
}

void Button::OnEnable() {
    EventSystem::current();  // clicks need it running, whether or not anyone asked it anything
    ApplyLook();
}

void Button::OnDisable() {
    // Otherwise a button disabled while held down would come back looking pressed.
    pressed_ = false;
    ApplyLook();
}

void Button::ApplyLook() {
    Graphic* g = targetGraphic();
    if (g == nullptr) return;
    // Disabled wins over pressed, and pressed over normal.
    const bool down = pressed_ && interactable_;
    if (transition_ == Transition::ColorTint) {
        g->SetTint(!interactable_ ? colors_.disabled : (down ? colors_.pressed : colors_.normal));
    } else if (transition_ == Transition::SpriteSwap) {
        if (auto* img = dynamic_cast<Image*>(g)) img->SetOverrideSprite(!interactable_ ? disabledSprite_ : (down ? pressedSprite_ : nullptr));
    }
}

}  // namespace eng
