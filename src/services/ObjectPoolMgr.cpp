#include "services/ObjectPoolMgr.h"

#include "engine/SceneObject.h"

void ObjectPoolMgr::Awake() {
    for (PoolObject& pool : objectpool) pool.Initialize(&transform(), false);
}

bool ObjectPoolMgr::PushPool(std::string_view _ObjectName, eng::SceneObject* _Object, eng::Transform* _Parent) {
    PoolObject* pool = GetPoolObject(_ObjectName);
    if (pool == nullptr) return false;
    pool->PushPool(_Object, _Parent != nullptr ? _Parent : &transform());
    return true;
}

eng::SceneObject* ObjectPoolMgr::PopPool(std::string_view _ObjectName, eng::Transform* _Parent) {
    PoolObject* pool = GetPoolObject(_ObjectName);
    return pool != nullptr ? pool->PopPool(_Parent) : nullptr;
}

PoolObject* ObjectPoolMgr::GetPoolObject(std::string_view _ObjectName) {
    for (PoolObject& pool : objectpool) {
        if (pool.ObjectName == _ObjectName) return &pool;
    }
    return nullptr;
}

void ObjectPoolMgr::SetObject(std::string_view _ObjectName, eng::SceneObject* _Object, eng::Transform* /*_Parent*/) {
    StartRoutine(ReSet(std::string(_ObjectName), eng::Ref<eng::SceneObject>(_Object)));
}

eng::Routine ObjectPoolMgr::ReSet(std::string _ObjectName, eng::Ref<eng::SceneObject> _Object) {
    co_await eng::WaitSeconds{kResetDelay};
    // The object may have gone with its parent during the wait; there is nothing to give back.
    if (eng::SceneObject* object = _Object.get()) PushPool(_ObjectName, object, nullptr);
}
