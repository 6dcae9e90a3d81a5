/*
 * Fills a pool from its template and moves copies between rest and use. The list holds resting
 * copies only; a copy in use is not tracked until it is pushed back.
 */
#include "services/PoolObject.h"

#include "engine/Engine.h"
#include "engine/Log.h"

void PoolObject::Initialize(eng::Transform* parent, bool active) {
    if (!Template) {
        eng::Log::Error("Object pool \"" + ObjectName + "\" has no template");
        return;
    }
    // Copies are appended, so a second call would add Count more.
    for (int i = 0; i < Count; ++i) m_pList.emplace_back(CreateObject(parent, active));
}

eng::SceneObject* PoolObject::CreateObject(eng::Transform* parent, bool active) {
    eng::SceneObject* instance = eng::Instantiate(Template);
    instance->SetName(ObjectName);
    instance->transform().SetParent(parent);
    instance->SetActive(active);
    return instance;
}

void PoolObject::PushPool(eng::SceneObject* object, eng::Transform* parent) {
    object->transform().SetParent(parent);
    object->SetActive(false);
    // Nothing checks for duplicates: push a copy once per take, or two takers can get the same
    // one.
    m_pList.emplace_back(object);
}

eng::SceneObject* PoolObject::PopPool(eng::Transform* /*parent*/) {
    // A copy destroyed while resting (its parent went away) cannot be handed out again.
    while (!m_pList.empty()) {
        eng::SceneObject* instance = m_pList.front().get();
        // Removed before the null test, so references to destroyed copies are discarded along the
        // way.
        m_pList.pop_front();
        if (instance != nullptr) return instance;
    }
    eng::Log::Error("Object pool \"" + ObjectName + "\" is empty");
    return nullptr;
}
