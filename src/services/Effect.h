#pragma once
// Common shape of pooled effect animations: the pool the effect gives itself back to (set in
// the scene) and the animator of its own object, taken on creation.
#include <string>

#include "engine/scene/Component.h"

namespace eng {
class Animator;
}

class Effect : public eng::Component {
public:
    std::string m_PoolName;

protected:
    eng::Animator* m_aAnimator = nullptr;

    void Awake() override;
};
