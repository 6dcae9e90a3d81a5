#include "minigames/game08/Game8_Monster.h"

#include "engine/Random.h"
#include "engine/Time.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "kit/ActionFeedback.h"
#include "minigames/game08/Game8_Mgr.h"
#include "services/CameraExtents.h"
#include "services/ObjectPoolMgr.h"

void Game8_Monster::Start() {
    GameBalance();
    m_bIsDead = false;
    m_vParentCenter = MainCameraHalfExtents();
    m_bBoxCollider2D = GetComponent<eng::BoxCollider2D>();
}

void Game8_Monster::GameBalance() { m_fSpeed = Game8_Mgr::kBalance.Current().carSpeed; }

void Game8_Monster::SetInit(int randomindex) {
    m_nRandomIndex = randomindex;
    // The upper bound is exclusive, so the result is a valid index into m_sprCar.
    m_nRandomColor = eng::Random::Range(0, kColours);
    // Lanes 0, 1, 2 sit at −m_fPosX, 0 and m_fPosX.
    transform().SetLocalPosition({static_cast<float>(randomindex - 1) * m_fPosX, m_fEndPos, 0});
    if (auto* renderer = GetComponent<eng::SpriteRenderer>()) renderer->SetSprite(m_sprCar[m_nRandomColor]);
}

void Game8_Monster::Update() {
    const float y = transform().localPosition().y;
    if (y < HarmlessBelow() && m_bBoxCollider2D != nullptr) m_bBoxCollider2D->SetEnabled(false);
    if (y < -(m_vParentCenter.y + m_fOffset)) {
        PushPool();
        return;
    }
    if (!m_bIsDead) {
        transform().SetLocalPosition(transform().localPosition() -
                                     transform().up() * (m_fSpeed * eng::Time::deltaTime()));
    }
}

void Game8_Monster::PushPool() {
    // Update switched the collider off near the end of the trip; it must be on again before the
    // car is reused.
    if (m_bBoxCollider2D != nullptr) m_bBoxCollider2D->SetEnabled(true);
    if (ObjectPoolMgr* pools = ObjectPoolMgr::Instance()) pools->PushPool(m_strPoolName, &sceneObject(), nullptr);
}

void Game8_Monster::LeaveAfterHit() {
    ActionFeedback::At(sceneObject(), Verdict::Wrong);
    if (m_bBoxCollider2D != nullptr) m_bBoxCollider2D->SetEnabled(false);
    StartRoutine(PushPoolAfter(kHitShownSeconds));
}

eng::Routine Game8_Monster::PushPoolAfter(float seconds) {
    co_await eng::WaitSeconds{seconds};
    PushPool();
}
