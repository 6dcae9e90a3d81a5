#pragma once
// One shot arrow: it turns along its flight, so it points where it is going as it falls.
#include "engine/scene/Component.h"

namespace eng {
class RigidBody2D;
}

class Game13_Arrow : public eng::Component {
public:
    eng::RigidBody2D* m_Rigidbody2D = nullptr;

protected:
    void Start() override;
    void Update() override;
};
