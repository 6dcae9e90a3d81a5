#include "bot/SceneReading.h"

#include "core/SceneKit.h"
#include "engine/Button.h"
#include "engine/Engine.h"
#include "engine/EventSystem.h"
#include "engine/Graphic.h"

namespace bot {

bool SceneRevealed() {
    eng::SceneObject* fade = eng::Find("Fade");
    if (fade == nullptr) return true;
    eng::Transform& t = fade->transform();
    return t.childCount() == 0 || !t.GetChild(0)->sceneObject().activeSelf();
}

bool Pressable(eng::SceneObject& button) {
    auto* b = button.GetComponent<eng::Button>();
    if (b == nullptr || !b->enabled() || !b->interactable() || !button.activeInHierarchy()) return false;
    eng::Graphic* top = eng::EventSystem::Raycast(scenekit::ScreenCenter(button));
    for (eng::Transform* t = top != nullptr ? &top->transform() : nullptr; t != nullptr; t = t->parent()) {
        if (&t->sceneObject() == &button) return true;
    }
    return false;
}

eng::SceneObject* PressableNamed(std::string_view name) {
    eng::SceneObject* obj = eng::Find(name);
    return obj != nullptr && Pressable(*obj) ? obj : nullptr;
}

}  // namespace bot
