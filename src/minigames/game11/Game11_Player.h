#pragma once
// The climbing character: a jump tween carries it to a landing point, a platform's collider
// meeting its trigger lands it, and a missed jump drops it under gravity.
#include "engine/Math.h"
#include "services/Player.h"

namespace eng {
class Animator;
class Collider2D;
class RigidBody2D;
class Transform;
}  // namespace eng

class Game11_Player : public Player {
public:
    static constexpr const char* kJumpBool = "Jump_C";
    // Poses of our own beside the jump: the fall after a miss and the cheer of a clear.
    static constexpr const char* kFallBool = "Fall_C";
    static constexpr const char* kHappyBool = "Happy_C";
    static constexpr const char* kMonsterTag = "Monster";
    static constexpr float kJumpPower = 1.0f;
    static constexpr int kJumpCount = 1;
    static constexpr float kJumpSeconds = 1.0f;
    // The art faces right; facing left is the mirror, a half turn about the vertical axis.
    static constexpr float kFacingLeftDegrees = 180.0f;

    eng::Animator* m_aAnimator = nullptr;
    eng::Transform* m_tPose = nullptr;  // set in the scene: the drawing, turned to face the jump

    void Jump(eng::Vec3 m_fTargetPos);
    void Die();
    void Cheer();

protected:
    void Start() override;
    void OnTriggerEnter2D(eng::Collider2D& other) override;

private:
    void Face(float fTargetX);
};
