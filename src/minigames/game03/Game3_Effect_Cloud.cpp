/*
 * Places the puff by its local position, then polls the animator each frame and pushes the object
 * to its pool once the end state shows.
 */
#include "minigames/game03/Game3_Effect_Cloud.h"

#include "engine/motion/Animator.h"
#include "engine/scene/SceneObject.h"
#include "services/ObjectPoolMgr.h"

void Game3_Effect_Cloud::SetInit(eng::Vec3 pVecPos) { transform().SetLocalPosition(pVecPos); }

void Game3_Effect_Cloud::Update() {
    if (m_aAnimator == nullptr || !m_aAnimator->IsName(kEndState)) return;
    if (ObjectPoolMgr* pools = ObjectPoolMgr::Instance()) pools->PushPool(m_PoolName, &sceneObject(), nullptr);
}
