/*
 * Finds pools by name and passes copies in and out of them, at once or after a delay run as a
 * routine.
 */
#include "services/ObjectPoolMgr.h"

#include "engine/scene/SceneObject.h"

void ObjectPoolMgr::Awake() {
    for (PoolObject& pool : objectpool) pool.Initialize(&transform(), false);
}

bool ObjectPoolMgr::PushPool(std::string_view objectName, eng::SceneObject* object, eng::Transform* parent) {
    PoolObject* pool = GetPoolObject(objectName);
    if (pool == nullptr) return false;
    pool->PushPool(object, parent != nullptr ? parent : &transform());
    return true;
}

eng::SceneObject* ObjectPoolMgr::PopPool(std::string_view objectName, eng::Transform* parent) {
    PoolObject* pool = GetPoolObject(objectName);
    return pool != nullptr ? pool->PopPool(parent) : nullptr;
}

// The pointer leads into the objectpool vector, so it must not be kept across a change to that
// vector.
PoolObject* ObjectPoolMgr::GetPoolObject(std::string_view objectName) {
    for (PoolObject& pool : objectpool) {
        if (pool.ObjectName == objectName) return &pool;
    }
    return nullptr;
}

void ObjectPoolMgr::SetObject(std::string_view objectName, eng::SceneObject* object, eng::Transform* /*parent*/) {
    // The routine outlives this call, so it gets its own copy of the name and a reference that can
    // tell when the object is gone.
    StartRoutine(ReSet(std::string(objectName), eng::Ref<eng::SceneObject>(object)));
}

eng::Routine ObjectPoolMgr::ReSet(std::string objectName, eng::Ref<eng::SceneObject> held) {
    // The name is looked up only after the wait; if no pool has it, the object stays as it is.
    co_await eng::WaitSeconds{kResetDelay};
    // The object may have gone with its parent during the wait; there is nothing to give back.
    if (eng::SceneObject* object = held.get()) PushPool(objectName, object, nullptr);
}
