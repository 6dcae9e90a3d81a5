#pragma once
// The pools of one scene. The scene fills objectpool (name, template, count); on creation every
// pool makes its copies, inactive, as children of the manager. Gameplay takes a copy by pool
// name, places and activates it, and gives it back when it is done. Dies with its scene; the
// accessor then finds the next scene's manager.
#include <string>
#include <string_view>
#include <vector>

#include "core/Singleton.h"
#include "engine/scene/Object.h"
#include "engine/scene/Routine.h"
#include "services/PoolObject.h"

class ObjectPoolMgr : public Singleton<ObjectPoolMgr> {
public:
    static constexpr float kResetDelay = 3.0f;  // seconds before SetObject gives a copy back

    std::vector<PoolObject> objectpool;

    // False, with the object left as it is, when no pool has that name. A null parent means
    // the manager itself.
    bool PushPool(std::string_view objectName, eng::SceneObject* object, eng::Transform* parent);
    // Null when no pool has that name (or, with an error line, when the pool is empty).
    eng::SceneObject* PopPool(std::string_view objectName, eng::Transform* parent);
    // The first definition with exactly that name; later ones of the same name are never used.
    PoolObject* GetPoolObject(std::string_view objectName);
    // Gives the object back to its pool, under the manager, after kResetDelay seconds.
    void SetObject(std::string_view objectName, eng::SceneObject* object, eng::Transform* parent);

protected:
    void Awake() override;

private:
    eng::Routine ReSet(std::string objectName, eng::Ref<eng::SceneObject> held);
};
