#include "services/PoolObject.h"

#include "engine/Engine.h"
#include "engine/Log.h"

void PoolObject::Initialize(eng::Transform* _Parent, bool _Active) {
    if (!Template) {
        eng::Log::Error("Object pool \"" + ObjectName + "\" has no template");
        return;
    }
    for (int i = 0; i < Count; ++i) m_pList.emplace_back(CreateObject(_Parent, _Active));
}

eng::SceneObject* PoolObject::CreateObject(eng::Transform* _Parent, bool _Active) {
    eng::SceneObject* instance = eng::Instantiate(Template);
    instance->SetName(ObjectName);
    instance->transform().SetParent(_Parent);
    instance->SetActive(_Active);
    return instance;
}

void PoolObject::PushPool(eng::SceneObject* _Object, eng::Transform* _Parent) {
    _Object->transform().SetParent(_Parent);
    _Object->SetActive(false);
    m_pList.emplace_back(_Object);
}

eng::SceneObject* PoolObject::PopPool(eng::Transform* /*_Parent*/) {
    // A copy destroyed while resting (its parent went away) cannot be handed out again.
    while (!m_pList.empty()) {
        eng::SceneObject* instance = m_pList.front().get();
        m_pList.pop_front();
        if (instance != nullptr) return instance;
    }
    eng::Log::Error("Object pool \"" + ObjectName + "\" is empty");
    return nullptr;
}
