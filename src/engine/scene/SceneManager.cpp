/*
 * Keeps the scene table and turns load calls into work for the engine. The static calls go through
 * the current Engine: an unknown name is logged and refused, an async load waits in pending_, and
 * an immediate load is run or left to the engine, depending on whether a frame is in progress.
 */
#include "engine/scene/SceneManager.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/Log.h"

namespace eng {

// Registering a name again swaps the builder in place, so names stay unique and keep their first
// position.
void SceneManager::Register(std::string name, SceneBuilder builder) {
    for (auto& [n, b] : table_) {
        if (n == name) {
            b = std::move(builder);
            return;
        }
    }
    table_.emplace_back(std::move(name), std::move(builder));
}

bool SceneManager::Has(std::string_view name) const { return Find(name) != nullptr; }

std::vector<std::string> SceneManager::Names() const {
    std::vector<std::string> out;
    for (const auto& [n, b] : table_) out.push_back(n);
    return out;
}

// The pointer leads into table_, so a later Register that adds an entry can invalidate it.
const SceneBuilder* SceneManager::Find(std::string_view name) const {
    for (const auto& [n, b] : table_) {
        if (n == name) return &b;
    }
    return nullptr;
}

namespace {
void LogUnknown(std::string_view name) {
    Log::Error("Scene '" + std::string(name) + "' couldn't be loaded because it is not in the scene table");
}
}  // namespace

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(std::string_view name) {
    SceneManager& self = Engine::Current().scenes();
    if (!self.Has(name)) {
        LogUnknown(name);
        return nullptr;
    }
    auto op = std::make_shared<AsyncOperation>();
    op->sceneName = std::string(name);
    // The caller and pending_ share one operation, so an allowSceneActivation changed by the
    // caller shows here too.
    self.pending_.push_back(op);
    return op;
}

bool SceneManager::LoadScene(std::string_view name) {
    Engine& engine = Engine::Current();
    if (!engine.scenes().Has(name)) {
        LogUnknown(name);
        return false;
    }
    // Objects of the current scene may be on the call stack inside a frame, so only the name is
    // stored; a second call in that frame overwrites the first. True means the load was accepted,
    // not that it has happened.
    if (engine.inFrame())
        engine.pendingImmediateLoad_ = std::string(name);
    else
        engine.LoadNow(std::string(name));
    return true;
}

void SceneManager::Prepare(std::string_view name, std::string_view artFolder) {
    Engine::Current().resources().Prepare(name, artFolder);
}

const Scene& SceneManager::GetActiveScene() { return Engine::Current().activeScene(); }

}  // namespace eng
