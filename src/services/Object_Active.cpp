/*
 * Reads the return bounds from the main camera once at start, then tests the object's world
 * position against them on each update.
 */
#include "services/Object_Active.h"

#include "engine/scene/SceneObject.h"
#include "services/CameraExtents.h"
#include "services/ObjectPoolMgr.h"

void Object_Active::Start() {
    const eng::Vec2 half = MainCameraHalfExtents();
    // Half extents of 5 by 9 give bounds of 10 and 18.
    m_vCenter = {2 * half.x, 2 * half.y, 0};
}

void Object_Active::Update() {
    const eng::Vec3 p = transform().position();
    if (p.x > m_vCenter.x || p.x < -m_vCenter.x || p.y > m_vCenter.y || p.y < -m_vCenter.y) {
        if (ObjectPoolMgr* pools = ObjectPoolMgr::Instance())
            pools->PushPool(m_strObjectPoolName, &sceneObject(), nullptr);
    }
}
