/*
 * Attaches components and keeps the active state of a subtree up to date. Both paths change flags
 * first and run callbacks afterwards, and objects whose creation steps have not run get no
 * callbacks from here.
 */
#include "engine/scene/SceneObject.h"

#include "engine/Engine.h"

namespace eng {

SceneObject::SceneObject(std::string name) : name_(std::move(name)) {}

SceneObject::~SceneObject() = default;

void SceneObject::Attach(std::unique_ptr<Component> c) {
    Component* raw = c.get();
    raw->object_ = this;
    components_.push_back(std::move(c));
    Engine::Current().RegisterComponent(raw);
    if (born_ && activeInHierarchy_) {
        raw->awoken_ = true;
        raw->Awake();
        // Awake may have disabled or destroyed the component or deactivated the object, so all
        // three are tested again.
        if (raw->enabled_ && activeInHierarchy_ && !raw->destroyed_) raw->OnEnable();
    }
}

void SceneObject::RefreshActiveInHierarchy(std::vector<SceneObject*>& changed) {
    Transform* p = transform_.parent();
    bool now = activeSelf_ && (p == nullptr || p->sceneObject().activeInHierarchy_);
    // Descendants depend on this result and their own flags, so an unchanged object ends the walk.
    // Otherwise parents enter the list before their children, and all listed objects switch the
    // same way.
    if (now == activeInHierarchy_) return;
    activeInHierarchy_ = now;
    changed.push_back(this);
    for (Transform* child : transform_.children()) child->sceneObject().RefreshActiveInHierarchy(changed);
}

void SceneObject::SetActive(bool active) {
    if (active == activeSelf_) return;
    activeSelf_ = active;
    std::vector<SceneObject*> changed;
    RefreshActiveInHierarchy(changed);
    if (changed.empty() || !born_) return;
    if (activeInHierarchy_)
        Engine::Current().Activate(changed);
    else
        Engine::Current().Deactivate(changed);
}

}  // namespace eng
