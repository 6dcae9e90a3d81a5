#pragma once
// The climbing character, seen from behind: it runs in place on its step, hops onto the next
// one when the controller says so, and shrinks into the hole when it falls.
#include "engine/Math.h"
#include "services/Player.h"

namespace eng {
class Animator;
}

class Game14_Player : public Player {
public:
    eng::Animator* m_aAnimator = nullptr;

    static constexpr const char* kRunBool = "Back_Run";
    // Shows the falling pose while the character shrinks (the fall reads at a glance).
    static constexpr const char* kFallBool = "Fall";
    static constexpr float kJumpPower = 0.5f;
    static constexpr int kJumpCount = 1;
    static constexpr float kJumpSeconds = 0.2f;
    static constexpr float kDieSeconds = 1.2f;

    void Jump(eng::Vec3 m_fTargetPos);
    void Die();

protected:
    void Start() override;
};
