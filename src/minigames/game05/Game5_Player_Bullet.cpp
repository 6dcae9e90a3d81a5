#include "minigames/game05/Game5_Player_Bullet.h"

#include "engine/SceneObject.h"
#include "engine/Tweens.h"
#include "services/ObjectPoolMgr.h"

void Game5_Player_Bullet::MoveY() {
    eng::Tweens::MoveY(transform(), -m_vParentCenter.y - m_fOffset, kFallSeconds).SetEase(eng::Ease::Linear);
}

void Game5_Player_Bullet::Update() {
    if (!m_bStart || transform().localPosition().y >= -(m_vParentCenter.y + m_fOffset - kReturnAbove)) return;
    if (ObjectPoolMgr* pools = ObjectPoolMgr::Instance()) pools->PushPool(m_strPoolName, &sceneObject(), nullptr);
    SetEnabled(false);
}

void Game5_Player_Bullet::OnDisable() { eng::Tweens::Kill(transform()); }
