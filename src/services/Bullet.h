#pragma once
// Common shape of moving hazards and projectiles: a speed, half the visible world area (taken
// on creation, for spawn points and end points) and the end of the current flight.
#include "engine/Math.h"
#include "engine/scene/Component.h"

class Bullet : public eng::Component {
public:
    float fSpeed = 0;

protected:
    eng::Vec2 m_vParentCenter;
    eng::Vec3 m_vEndPos;

    void Awake() override;
};
