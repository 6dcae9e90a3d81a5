/*
 * Checks the star's animation at every fixed step and returns the star to its pool near the end of
 * its last state.
 */
#include "services/Effect_Star0.h"

#include "engine/motion/Animator.h"
#include "engine/scene/SceneObject.h"
#include "services/ObjectPoolMgr.h"

void Effect_Star0::FixedUpdate() {
    if (m_aAnimator == nullptr) return;
    const eng::AnimatorStateInfo state = m_aAnimator->GetCurrentAnimatorStateInfo(0);
    if (!state.IsName(kEndState) || state.normalizedTime < kReturnTime) return;
    // Cleared before the star goes back, so that its next use can be counted again.
    m_bCollision = false;
    ObjectPoolMgr* pools = ObjectPoolMgr::Instance();
    if (pools == nullptr) return;
    transform().SetParent(&pools->transform());
    pools->PushPool(m_PoolName, &sceneObject(), nullptr);
}
