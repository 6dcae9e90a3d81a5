#include "ui/settings/LazyPanel.h"

#include <utility>

#include "engine/Engine.h"
#include "engine/scene/SceneObject.h"

void LazyPanel::Defer(eng::SceneObject& root, Builder build) {
    root.SetActive(false);
    root.AddComponent<LazyPanel>()->build_ = std::move(build);
}

void LazyPanel::Build(eng::SceneObject& root) {
    LazyPanel* lazy = root.GetComponent<LazyPanel>();
    if (lazy == nullptr || !lazy->build_) return;
    const Builder build = std::move(lazy->build_);
    lazy->build_ = nullptr;
    // Created as a scene builder creates them: every object of the panel is there before
    // any of its creation steps runs.
    eng::Engine::BuildScope scope;
    build(root);
}

void LazyPanel::Open(eng::SceneObject& root) {
    Build(root);
    root.SetActive(true);
}
