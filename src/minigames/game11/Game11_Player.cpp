/*
 * Moves the character by tween or by physics and mirrors each change in an animator bool, the jump
 * one being raised by Jump and lowered on landing.
 */
#include "minigames/game11/Game11_Player.h"

#include "engine/motion/Animator.h"
#include "engine/motion/Tweens.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/RigidBody2D.h"
#include "engine/scene/SceneObject.h"

void Game11_Player::Start() { m_aAnimator = GetComponent<eng::Animator>(); }

void Game11_Player::Jump(eng::Vec3 m_fTargetPos) {
    Face(m_fTargetPos.x);
    eng::Tweens::Jump(transform(), m_fTargetPos, kJumpPower, kJumpCount, kJumpSeconds, false);
    if (m_aAnimator != nullptr && !m_aAnimator->GetBool(kJumpBool)) m_aAnimator->SetBool(kJumpBool, true);
}

void Game11_Player::Face(float fTargetX) {
    // A target straight above gives no side to turn to, so the facing stays as it was.
    if (m_tPose == nullptr || fTargetX == transform().position().x) return;
    m_tPose->SetLocalEulerAngles({0, fTargetX < transform().position().x ? kFacingLeftDegrees : 0, 0});
}

void Game11_Player::Die() {
    // The tween has to go first, or it would keep setting the position against the fall.
    eng::Tweens::Kill(transform());
    if (auto* body = GetComponent<eng::RigidBody2D>()) body->SetBodyType(eng::RigidBody2D::BodyType::Dynamic);
    if (m_aAnimator != nullptr) m_aAnimator->SetBool(kFallBool, true);
}

void Game11_Player::Cheer() {
    if (m_aAnimator != nullptr) m_aAnimator->SetBool(kHappyBool, true);
}

void Game11_Player::OnTriggerEnter2D(eng::Collider2D& other) {
    if (!other.sceneObject().CompareTag(kMonsterTag)) return;
    // Only a jump in progress can land; touching a platform at other times changes neither pose
    // nor facing.
    if (m_aAnimator == nullptr || !m_aAnimator->GetBool(kJumpBool)) return;
    m_aAnimator->SetBool(kJumpBool, false);
    Face(0);  // the platforms zigzag, so the next one is always across the middle
}
