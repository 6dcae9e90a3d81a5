/*
 * Runs the crane: a looping tween carries the claw between its turning points, while routines with
 * short waits refill it, release the drop lock and close the fingers. Update checks for a tap;
 * Drop then sets the lock, frees the held apple to its own fall and starts those routines again.
 * gMonster is the held apple, null from a drop until the next CreateMonster, and m_bIsTouch is the
 * lock.
 */
#include "minigames/game05/Game5_Player.h"

#include "engine/Random.h"
#include "engine/motion/Tweens.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Resources.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/EventSystem.h"
#include "minigames/game05/Game5_Player_Bullet.h"
#include "services/CameraExtents.h"
#include "services/ObjectPoolMgr.h"
#include "services/SoundMgr.h"

namespace {
// The drop opens the claw: the fingers turn outward by 2 × atan(0.5), about 53 degrees.
const eng::Quat kLeftOpen = eng::Quat(1, 0, 0, -0.5f).Normalized();
const eng::Quat kRightOpen = eng::Quat(1, 0, 0, 0.5f).Normalized();
}  // namespace

void Game5_Player::Start() {
    m_sprGood = eng::Resources::Load<eng::Sprite>(kGoodApple);
    m_sprBad = eng::Resources::Load<eng::Sprite>(kBadApple);
    m_vParentCenter = MainCameraHalfExtents();
    // Must be set before MoveX, which takes its end points from it. With half extents of 5 by 10
    // the walk runs from x -3.9 to 3.9 at y 8.
    m_vecPos = {m_vParentCenter.x - kTurnInset, m_vParentCenter.y - kWalkBelowTop};
    transform().SetLocalPosition({-m_vecPos.x, m_vecPos.y, 0});
    StartRoutine(MoveX());
    StartRoutine(CreateMonster(0));
    m_bIsTouch = true;
    StartRoutine(TouchCount(kDropLockSeconds));
    // The closed pose is whatever the fingers have here, before the first drop; MoveArm puts it
    // back.
    if (gLeftArm != nullptr) gLeftRot = gLeftArm->transform().localRotation();
    if (gRightArm != nullptr) gRightRot = gRightArm->transform().localRotation();
}

// A walk to the right, a pause, a walk back, a pause: 2.6 s a loop, swinging at each start
// and end. Moves start slowly (quadratic ease-in).
eng::Routine Game5_Player::MoveX() {
    eng::Transform& t = transform();
    auto swing = [&t](float degrees) { return eng::Tweens::Rotate(t, {0, 0, degrees}, kSwingSeconds); };
    eng::Sequence walk = eng::Tweens::NewSequence();
    walk.Append(eng::Tweens::LocalMove(t, {m_vecPos.x, m_vecPos.y, 0}, kWalkSeconds).SetEase(eng::Ease::InQuad));
    walk.Insert(0.1f, swing(-10));
    walk.Insert(1.0f, swing(25));
    walk.Insert(1.2f, swing(0));
    // Appended after the swing at 1.2, which stretches the sequence to 1.3 s, so the way back
    // starts at 1.3 and the crane rests for 0.3 s at the turn.
    walk.Append(eng::Tweens::LocalMove(t, {-m_vecPos.x, m_vecPos.y, 0}, kWalkSeconds).SetEase(eng::Ease::InQuad));
    walk.Insert(1.3f, swing(10));
    walk.Insert(2.3f, swing(-25));
    walk.Insert(2.5f, swing(0));
    // A loop ends at the left turn without tilt, just where the next one begins, so the restart
    // does not jump.
    walk.SetLoops(-1, eng::LoopType::Restart);
    co_await eng::NextFrame{};
}

eng::Routine Game5_Player::CreateMonster(float fTime) {
    co_await eng::WaitSeconds{fTime};
    m_nRandomIndex = eng::Random::Range(0, 2);
    ObjectPoolMgr* pools = ObjectPoolMgr::Instance();
    eng::SceneObject* apple = pools != nullptr ? pools->PopPool(kApplePool, nullptr) : nullptr;
    if (apple == nullptr) co_return;
    gMonster = apple;
    eng::Transform& at = apple->transform();
    at.SetParent(&transform(), false);
    at.SetLocalPosition({0, 0, 0});
    at.SetLocalPosition(kHeldAt);
    at.SetLocalRotation(eng::Quat::Identity());
    at.SetLocalScale(kHeldScale);
    // After two bad apples m_nBlackCount is 2, so the third is good whatever was drawn, and the
    // count goes back to 0.
    const bool good = m_nRandomIndex == 0 || m_nBlackCount >= kMostBadInARow;
    if (auto* bullet = apple->GetComponent<Game5_Player_Bullet>()) {
        bullet->m_bDie = !good;
        // An apple that once fell past the view switched its check off; every apple taken
        // out again checks afresh, so none is ever lost below the screen.
        bullet->SetEnabled(true);
    }
    if (auto* renderer = apple->GetComponent<eng::SpriteRenderer>()) {
        renderer->SetSprite(good ? m_sprGood : m_sprBad);
    }
    m_nBlackCount = good ? 0 : m_nBlackCount + 1;
    apple->SetActive(true);
}

eng::Routine Game5_Player::TouchCount(float fTime) {
    co_await eng::WaitSeconds{fTime};
    m_bIsTouch = false;
}

eng::Routine Game5_Player::MoveArm(float fTime) {
    co_await eng::WaitSeconds{fTime};
    if (gLeftArm != nullptr) gLeftArm->transform().SetLocalRotation(gLeftRot);
    if (gRightArm != nullptr) gRightArm->transform().SetLocalRotation(gRightRot);
}

void Game5_Player::Update() {
    if (DropTapped()) Drop();
    FollowWithHead();
}

bool Game5_Player::DropTapped() {
    const int count = eng::Input::touchCount();
    if (count == 0) return false;
    // Only the last touch in the list counts, and one that begins during the lock is ignored, not
    // kept for later.
    m_Touchs = eng::Input::GetTouch(count - 1);
    if (eng::EventSystem::IsPointerOverGameObject(m_Touchs.fingerId)) return false;
    return m_Touchs.phase == eng::TouchPhase::Began && !m_bIsTouch;
}

void Game5_Player::Drop() {
    m_bIsTouch = true;
    PlayEffect("Game5_Apple");
    // The next apple is due after 0.3 s and the lock ends after 0.5 s, so the claw has time to
    // refill before another tap counts.
    StartRoutine(CreateMonster(kNextAppleSeconds));
    StartRoutine(TouchCount(kDropLockSeconds));
    if (gLeftArm != nullptr) gLeftArm->transform().SetLocalRotation(kLeftOpen);
    if (gRightArm != nullptr) gRightArm->transform().SetLocalRotation(kRightOpen);
    StartRoutine(MoveArm(kArmSeconds));
    if (gMonster != nullptr) {
        // Detached before the fall starts, or the apple would go on moving and swinging with the
        // claw.
        gMonster->transform().SetParent(nullptr, true);
        if (auto* bullet = gMonster->GetComponent<Game5_Player_Bullet>()) {
            bullet->MoveY();
            bullet->m_bStart = true;
        }
    }
    gMonster = nullptr;
}

// Copies x alone, so the cab keeps its height and stays upright while the claw swings.
void Game5_Player::FollowWithHead() {
    if (gHead == nullptr) return;
    eng::Transform& head = gHead->transform();
    head.SetLocalPosition({transform().localPosition().x, head.localPosition().y, 0});
}
