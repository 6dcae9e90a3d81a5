/*
 * Decides the stage from the character's trigger contacts. A stone leads to HitByStone and a loss,
 * a star to PickUpStar and, once enough are taken, a clear. The timer's running flag is the shared
 * gate: once it is off, hits are ignored and stars can no longer clear the stage. Both endings go
 * through StopPlaying before the controller is told.
 */
#include "minigames/game01/Game1_Player.h"

#include <string>

#include "core/run/Timer.h"
#include "engine/motion/Animator.h"
#include "engine/motion/Tweens.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"
#include "kit/ActionFeedback.h"
#include "minigames/game01/Game1_AvoidBullet_Mgr.h"
#include "minigames/game01/Game1_Effect_Star.h"
#include "minigames/game01/Game1_Monster_Bullet.h"
#include "minigames/game01/Game1_Touch_Move.h"
#include "services/CameraExtents.h"
#include "services/ObjectPoolMgr.h"
#include "services/SoundMgr.h"

void Game1_Player::GameBalance() {
    m_nStarCount = kStarCount.Current();
    ShowStarCount();
}

void Game1_Player::Start() {
    GameBalance();
    StartRoutine(EyeLoop());
    // Keeps the full target for the score, as m_nStarCount counts down; GameBalance must have set
    // it by now.
    m_nStarScore = m_nStarCount;
    m_vParentCenter = MainCameraHalfExtents();
    if (const eng::Camera* camera = eng::Camera::main()) {
        m_vScreenCenter = {static_cast<float>(camera->pixelWidth() / 2), static_cast<float>(camera->pixelHeight() / 2)};
    }
}

// Returns true, changing nothing, if the timer had already stopped; otherwise stores the new state
// and returns false.
bool Game1_Player::SetTimer(bool bTime) {
    if (!m_tTimer->m_bTimering) return true;
    m_tTimer->m_bTimering = bTime;
    return false;
}

eng::Routine Game1_Player::EyeLoop() {
    for (;;) {
        co_await eng::WaitSeconds{kBlinkSeconds};
        // The index flips between 0 and 1 on each wait; another value holds the current picture.
        if (m_nEyeCount == 0) {
            m_nEyeCount = 1;
        } else if (m_nEyeCount == 1) {
            m_nEyeCount = 0;
        } else {
            continue;
        }
        if (m_gPlayer_Eye.empty() || m_gPlayer_Eye[0] == nullptr || m_nEyeCount >= static_cast<int>(m_sprEye.size())) {
            continue;
        }
        if (auto* renderer = m_gPlayer_Eye[0]->GetComponent<eng::SpriteRenderer>())
            renderer->SetSprite(m_sprEye[m_nEyeCount]);
    }
}

void Game1_Player::OnTriggerEnter2D(eng::Collider2D& other) {
    eng::SceneObject& obj = other.sceneObject();
    if (obj.CompareTag("Monster")) {
        HitByStone(obj);
    } else if (obj.CompareTag("Effect")) {
        PickUpStar(obj);
    }
}

void Game1_Player::HitByStone(eng::SceneObject& stone) {
    // Only the first hit counts: a second stone touching in the same step finds the timer stopped.
    if (!m_tTimer->m_bTimering) return;
    m_tTimer->m_bTimering = false;  // no star counts while it falls
    ActionFeedback::At(sceneObject(), Verdict::Wrong);
    PlayEffect("Game1_Hit");
    if (auto* bullet = stone.GetComponent<Game1_Monster_Bullet>()) {
        if (ObjectPoolMgr* pools = ObjectPoolMgr::Instance()) pools->PushPool(bullet->GetPoolName(), &stone, nullptr);
    }
    const eng::Vec3 at = transform().position();
    eng::Tweens::Scale(transform(), {kShrinkScale, kShrinkScale, 1}, kShrinkSeconds);
    // Lands one unit below the view, straight down from where it was hit: with a half height of 5,
    // at y = -6.
    eng::Tweens::Jump(transform(), {at.x, -1.0f - m_vParentCenter.y, 0}, kFallJumpHeight, 1, kFallSeconds);
    StopPlaying();
    m_sMgr->Lose();
}

void Game1_Player::PickUpStar(eng::SceneObject& star) {
    auto* effect = star.GetComponent<Game1_Effect_Star>();
    // A star that has begun to fade can't be taken, even while it is still visible.
    if (effect == nullptr || effect->Fading()) return;
    PlayEffect("Game1_Star");
    // The burst and the label are placed from the star, so both come before it goes back to the
    // pool.
    ShowBurst(star.transform());
    ActionFeedback::At(star, Verdict::Right, ActionCue().Label("+1"));
    effect->PushPool();
    --m_nStarCount;
    ShowStarCount();
    // With a target of 3 the count goes 2, 1, 0 and clears at 0, for 30 points. The minimum then
    // drops to -100, so a further star, at -1, can't clear again.
    if (m_nStarCount > m_nMinCount || !m_tTimer->m_bTimering) return;
    m_nMinCount = kCleared;
    StopPlaying();
    m_sMgr->Clear(m_nStarScore * kPointsPerStar);
}

void Game1_Player::ShowBurst(const eng::Transform& star) {
    ObjectPoolMgr* pools = ObjectPoolMgr::Instance();
    eng::SceneObject* burst = pools != nullptr ? pools->PopPool(kBurstPool, nullptr) : nullptr;
    if (burst == nullptr) return;
    // Placed and scaled before it is activated, so it starts at the star and in its size.
    burst->transform().SetPosition(star.position());
    burst->transform().SetLocalScale(star.localScale());
    burst->SetActive(true);
}

void Game1_Player::StopPlaying() {
    // Dragging has to stop here, or it would pull against the fall tween after a hit.
    if (auto* drag = GetComponent<Game1_Touch_Move>()) drag->SetEnabled(false);
    if (auto* box = GetComponent<eng::BoxCollider2D>()) box->SetTrigger(false);
}

void Game1_Player::ShowStarCount() {
    if (m_tStarCount != nullptr) m_tStarCount->SetText(std::to_string(m_nStarCount));
}
