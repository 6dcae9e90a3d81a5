/*
 * Drives the character's animator flags and its hop and shrink tweens.
 */
#include "minigames/game14/Game14_Player.h"

#include "engine/motion/Animator.h"
#include "engine/motion/Tweens.h"
#include "engine/scene/SceneObject.h"

void Game14_Player::Start() {
    m_aAnimator = GetComponent<eng::Animator>();
    if (m_aAnimator != nullptr) m_aAnimator->SetBool(kRunBool, true);
}

void Game14_Player::Jump(eng::Vec3 m_fTargetPos) {
    // The 0.2 second hop ends within the controller's 0.3 second jump lock, so hops do not
    // overlap.
    eng::Tweens::Jump(transform(), m_fTargetPos, kJumpPower, kJumpCount, kJumpSeconds);
}

void Game14_Player::Die() {
    if (m_aAnimator != nullptr) m_aAnimator->SetBool(kFallBool, true);
    eng::Tweens::Scale(transform(), 0.0f, kDieSeconds);
}
