/*
 * Answers questions about the live scene by looking objects up afresh on every call, so no state
 * is kept here between frames. PressableNamed finds an object and hands it to Pressable, which
 * tests the button's own state before it raycasts.
 */
#include "bot/SceneReading.h"

#include <cmath>

#include "core/run/ScenesMgr.h"
#include "engine/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "kit/SceneKit.h"
#include "ui/gameover/GameOverScene.h"

namespace bot {
namespace {
// The end-of-run frame counts as in place this close to its resting height.
constexpr float kRestTolerance = 1.0f;
}  // namespace

bool SceneRevealed() {
    const ScenesMgr* scenes = ScenesMgr::TryInstance();
    // No ScenesMgr counts as revealed, and TryInstance keeps that case out of the error log.
    return scenes == nullptr || scenes->SceneShown();
}

bool Pressable(eng::SceneObject& button) {
    auto* b = button.GetComponent<eng::Button>();
    if (b == nullptr || !b->enabled() || !b->interactable() || !button.activeInHierarchy()) return false;
    eng::Graphic* top = eng::EventSystem::Raycast(scenekit::ScreenCenter(button));
    // The hit may be a child of the button, such as its label, so the walk climbs the parents
    // until it meets the button. A hit on nothing or on something outside the button runs out at
    // null.
    for (eng::Transform* t = top != nullptr ? &top->transform() : nullptr; t != nullptr; t = t->parent()) {
        if (&t->sceneObject() == &button) return true;
    }
    return false;
}

eng::SceneObject* PressableNamed(std::string_view name) {
    eng::SceneObject* obj = eng::Find(name);
    return obj != nullptr && Pressable(*obj) ? obj : nullptr;
}

bool EndOfRunPanelAtRest() {
    eng::SceneObject* panel = eng::Find(kGameOverPanelName);
    if (panel == nullptr || panel->transform().childCount() == 0) return false;
    // Only the first child's local y is measured, on either side of zero: -0.6 is at rest, 1.5 is
    // not.
    return std::fabs(panel->transform().GetChild(0)->localPosition().y) <= kRestTolerance;
}

}  // namespace bot
