/*
 * Holds a button's state and shows it on the target graphic. Each setter stores its value and
 * calls ApplyLook, which works out the whole look again from the current state, so setters can
 * come in any order. The event system drives SetPressed and Click.
 */
#include "engine/ui/Button.h"

#include "engine/scene/Resources.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"

namespace eng {

Graphic* Button::targetGraphic() const {
    // Looked up on first use and again whenever the reference is empty.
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
    // ApplyLook touches just the property of the current transition, so a leftover tint or sprite
    // would otherwise stay after the switch.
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
    // A path still waiting would replace this sprite the next time the state shows, so it is
    // dropped.
    pressedPath_.clear();
    ApplyLook();
}

void Button::SetDisabledSprite(std::shared_ptr<Sprite> s) {
    disabledSprite_ = std::move(s);
    disabledPath_.clear();
    ApplyLook();
}

void Button::SetPressedSpritePath(std::string path) {
    pressedSprite_.reset();
    pressedPath_ = std::move(path);
    ApplyLook();
}

void Button::SetDisabledSpritePath(std::string path) {
    disabledSprite_.reset();
    disabledPath_ = std::move(path);
    ApplyLook();
}

const std::shared_ptr<Sprite>& Button::StateSprite(std::shared_ptr<Sprite>& sprite, std::string& path) {
    if (!path.empty()) {
        sprite = Resources::Load<Sprite>(path);
        // Clearing the path makes this a single load; later calls return the stored sprite.
        path.clear();
    }
    return sprite;
}

void Button::SetPressed(bool pressed) {
    pressed_ = pressed;
    ApplyLook();
}

void Button::Click() {
    // Tested at release, as the button may have been switched off since the press.
    if (interactable_ && isActiveAndEnabled()) onClick.Invoke();
}

void Button::OnEnable() {
    EventSystem::current();  // clicks need it running, whether or not anyone asked it anything
    ApplyLook();
}

void Button::OnDisable() {
    // Without this a button disabled while held would look pressed when enabled again.
    pressed_ = false;
    ApplyLook();
}

void Button::ApplyLook() {
    Graphic* g = targetGraphic();
    if (g == nullptr) return;
    // Disabled wins over pressed: a held button that stops being interactable shows the disabled
    // look.
    const bool down = pressed_ && interactable_;
    if (transition_ == Transition::ColorTint) {
        g->SetTint(!interactable_ ? colors_.disabled : (down ? colors_.pressed : colors_.normal));
    } else if (transition_ == Transition::SpriteSwap) {
        auto* img = dynamic_cast<Image*>(g);
        if (img == nullptr) return;
        if (!interactable_)
            img->SetOverrideSprite(StateSprite(disabledSprite_, disabledPath_));
        else
            img->SetOverrideSprite(down ? StateSprite(pressedSprite_, pressedPath_) : nullptr);
    }
}

}  // namespace eng
