#pragma once
// One named pool of a scene: the template it copies, how many copies it keeps, and the copies
// now resting in it, oldest first. A give-back joins the end and a take leaves from the front,
// so the copy that has rested longest is reused first.
#include <deque>
#include <string>

#include "engine/scene/Object.h"
#include "engine/scene/Resources.h"

namespace eng {
class SceneObject;
class Transform;
}  // namespace eng

class PoolObject {
public:
    std::string ObjectName;
    eng::ObjectTemplate Template;
    int Count = 0;
    std::deque<eng::Ref<eng::SceneObject>> m_pList;

    void Initialize(eng::Transform* parent, bool active);
    eng::SceneObject* CreateObject(eng::Transform* parent, bool active);
    void PushPool(eng::SceneObject* object, eng::Transform* parent);
    // The copy that has rested longest, as it lies in the pool: inactive, under the manager.
    // Taking more than Count copies at once is a mistake of the caller: it gets null and the
    // log gets one error line naming the pool.
    eng::SceneObject* PopPool(eng::Transform* parent);
};
