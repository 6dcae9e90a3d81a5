/*
 * Turns each frame's pointer changes into button presses and clicks. LateFrame feeds Down and Up,
 * which find the button through ButtonAt and Raycast, and presses_ remembers which button each
 * pointer went down on until that pointer is released.
 */
#include "engine/ui/EventSystem.h"

#include <algorithm>

#include "engine/Input.h"
#include "engine/internal/UiTree.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace eng {

EventSystem& EventSystem::current() { return Engine::Current().GetOrAddSystem<EventSystem>(); }

Graphic* EventSystem::Raycast(Vec2 p) {
    const auto& entries = UiTree::Get().Build();
    // Walked from the back because later entries are drawn over earlier ones.
    for (auto it = entries.rbegin(); it != entries.rend(); ++it) {
        if (!it->graphic->raycastTarget()) continue;
        if (ScreenQuad::Of(it->localToScreen, it->graphic->rectTransform().rect()).Contains(p)) return it->graphic;
    }
    return nullptr;
}

bool EventSystem::IsPointerOverGameObject(int pointerId) {
    if (pointerId == kMousePointer) return Raycast(Input::mousePosition()) != nullptr;
    for (const Touch& t : Input::touches()) {
        if (t.fingerId == pointerId) return Raycast(t.position) != nullptr;
    }
    return false;
}

Button* EventSystem::ButtonAt(Vec2 p) {
    Graphic* hit = Raycast(p);
    // Climbs from the graphic to its ancestors, so a press on a label inside a button reaches the
    // button. Only the top-most graphic is tried: one with no enabled button above it blocks
    // whatever lies beneath.
    for (Transform* t = hit != nullptr ? &hit->transform() : nullptr; t != nullptr; t = t->parent()) {
        if (auto* b = t->sceneObject().GetComponent<Button>(); b != nullptr && b->enabled()) return b;
    }
    return nullptr;
}

void EventSystem::Down(int pointer, Vec2 p) {
    Button* b = ButtonAt(p);
    if (b == nullptr) return;
    // A button that is not interactable is recorded too; ApplyLook and Click check that
    // themselves.
    presses_.push_back({pointer, b});
    b->SetPressed(true);
}

void EventSystem::Up(int pointer, Vec2 p, bool canceled) {
    auto it = std::find_if(presses_.begin(), presses_.end(), [&](const Press& pr) { return pr.pointer == pointer; });
    if (it == presses_.end()) return;
    Button* pressed = it->button.get();
    // Removed first, so the search below sees only the other pointers. With two fingers on a
    // button, lifting one leaves it pressed.
    presses_.erase(it);
    // The button may have been destroyed while it was held.
    if (pressed == nullptr) return;
    const bool heldElsewhere =
        std::any_of(presses_.begin(), presses_.end(), [&](const Press& pr) { return pr.button.get() == pressed; });
    if (!heldElsewhere) pressed->SetPressed(false);
    // Click comes last because its handlers may destroy the button.
    if (!canceled && ButtonAt(p) == pressed) pressed->Click();
}

void EventSystem::LateFrame() {
    for (const Touch& t : Input::touches()) {
        if (t.phase == TouchPhase::Began)
            Down(t.fingerId, t.position);
        else if (t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled)
            Up(t.fingerId, t.position, t.phase == TouchPhase::Canceled);
    }
    // Going on would handle the same mouse press twice.
    if (!Input::touchSupported()) return;  // the mouse was touch 0 above
    if (Input::GetMouseButtonDown(0)) Down(kMousePointer, Input::mousePosition());
    if (Input::GetMouseButtonUp(0)) Up(kMousePointer, Input::mousePosition(), false);
}

}  // namespace eng
