/*
 * Drops an apple with a tween and returns it to its pool in one of two ways: Update does so once
 * it has sunk low enough, TakeBack when a catcher is touched. Disabling the apple kills the tween.
 */
#include "minigames/game05/Game5_Player_Bullet.h"

#include "engine/motion/Tweens.h"
#include "engine/physics/Collider2D.h"
#include "engine/scene/SceneObject.h"
#include "services/ObjectPoolMgr.h"

void Game5_Player_Bullet::MoveY() {
    eng::Tweens::MoveY(transform(), -m_vParentCenter.y - m_fOffset, kFallSeconds).SetEase(eng::Ease::Linear);
}

void Game5_Player_Bullet::Update() {
    // With m_vParentCenter.y at 10 the fall aims for -11.5 and the apple goes back below -11, just
    // before the tween ends.
    if (!m_bStart || transform().localPosition().y >= -(m_vParentCenter.y + m_fOffset - kReturnAbove)) return;
    if (ObjectPoolMgr* pools = ObjectPoolMgr::Instance()) pools->PushPool(m_strPoolName, &sceneObject(), nullptr);
    SetEnabled(false);
}

Game5_Player_Bullet* Game5_Player_Bullet::TakeBack(eng::Collider2D& other) {
    eng::SceneObject& obj = other.sceneObject();
    auto* apple = obj.CompareTag("Player_Bullet") ? obj.GetComponent<Game5_Player_Bullet>() : nullptr;
    if (apple == nullptr) return nullptr;
    if (ObjectPoolMgr* pools = ObjectPoolMgr::Instance()) pools->PushPool(apple->m_strPoolName, &obj, nullptr);
    return apple;
}

void Game5_Player_Bullet::OnDisable() { eng::Tweens::Kill(transform()); }
