/*
 * Carries a pest along with its guide, turns it toward its flight and tests whether a new touch
 * lands on it. ResetMove and SetAnimation start each other in turn, giving the guide a new path
 * when the last one's time is up, while Update follows the guide and then tests the touch. A hit
 * goes to the controller, which holds the touch mark and the count that the pests share, and to
 * the pool, which hides the pair.
 */
#include "minigames/game07/Game7_Enemy.h"

#include "kit/ActionFeedback.h"

#include <cmath>

#include "engine/Engine.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "minigames/game07/Enemy_Guide_ObjectPool.h"
#include "minigames/game07/Game7_Control.h"
#include "minigames/game07/Game7_Enemy_Guide.h"
#include "services/Object_Shake.h"
#include "services/SoundMgr.h"

namespace {
constexpr float kRadToDeg = 57.29578f;
constexpr float kSpriteUpOffset = 90.0f;  // the sprite's nose points along its up axis
}  // namespace

void Game7_Enemy::Awake() {
    if (eng::SceneObject* control = eng::Find(Game7_Control::kObjectName)) {
        m_sGame7_Control = control->GetComponent<Game7_Control>();
    }
}

void Game7_Enemy::SetStart(int Index, eng::SceneObject* guide, int /*GameNumber*/) {
    m_iIndex = Index;
    m_gEnemy_Guide = guide;
    m_vParentCenter = Game7PlayArea();
    transform().SetPosition(Game7RandomPoint(m_vParentCenter));
    transform().SetLocalEulerAngles({0, 0, eng::Random::Range(0.0f, kMaxTiltDegrees)});
    if (m_gEnemy_Guide == nullptr) return;
    // Move puts the enemy wherever its guide is, so a guide left elsewhere would make it jump on
    // the next Update.
    m_gEnemy_Guide->transform().SetPosition(transform().position());
    m_gEnemy_Guide->transform().SetLocalRotation(transform().localRotation());
}

void Game7_Enemy::Start() { ResetMove(); }

void Game7_Enemy::ResetMove() {
    m_fMoveSpeed = eng::Random::Range(kPathFrom, kPathTo);
    if (auto* guide = m_gEnemy_Guide != nullptr ? m_gEnemy_Guide->GetComponent<Game7_Enemy_Guide>() : nullptr) {
        guide->GoMove(m_fMoveSpeed);
    }
    // The wait equals the path's duration. Without a guide the timer still runs, and one set
    // meanwhile is picked up next round.
    StartRoutine(SetAnimation(m_fMoveSpeed));
}

eng::Routine Game7_Enemy::SetAnimation(float fMoveSpeed) {
    co_await eng::WaitSeconds{fMoveSpeed};
    ResetMove();
}

void Game7_Enemy::Update() {
    Move();
    RayCast();
}

void Game7_Enemy::Move() {
    if (m_gEnemy_Guide == nullptr) return;
    const eng::Vec3 guide = m_gEnemy_Guide->transform().position();
    const eng::Vec3 at = transform().position();
    // Taken before the position is overwritten below; afterwards both differences would be 0 and
    // the heading lost.
    m_fx = guide.x - at.x;
    m_fy = guide.y - at.y;
    m_fRed = std::atan2(m_fy, m_fx);
    m_fAngle = m_fRed * kRadToDeg;
    transform().SetPosition(guide);
    // Flight straight up gives 90 − 90 = 0, an untilted sprite; flight to the right gives 0 − 90 =
    // −90, a clockwise quarter turn.
    const eng::Quat heading = eng::Quat::Euler(0, 0, m_fAngle - kSpriteUpOffset);
    transform().SetRotation(eng::Quat::Lerp(transform().rotation(), heading, kTurnFactor));
}

// Paused (the settings panel open over the pond), a finger is on the panel, not on a pest.
void Game7_Enemy::RayCast() {
    if (m_sGame7_Control == nullptr || m_sGame7_Control->Decided() || m_sGame7_Control->TouchTakenThisFrame()) return;
    if (eng::Time::timeScale() == 0) return;
    if (!TakeBeganTouch()) return;
    const eng::Camera* camera = eng::Camera::main();
    if (camera == nullptr) return;
    touchedPos = camera->ScreenToWorldPoint({tempTouchs.position.x, tempTouchs.position.y, 0});
    touchedPos.z = 0;
    const eng::RaycastHit2D hit = eng::Physics2D::Raycast(touchedPos.xy(), {0, 0}, 0);
    // The ray has zero length, so it tests just the touched point; the pest acts only if the
    // collider returned is its own.
    if (hit && &hit.collider->sceneObject() == &sceneObject()) Hit();
}

// The first touch, in the engine's order, that came down this frame.
bool Game7_Enemy::TakeBeganTouch() {
    for (const eng::Touch& touch : eng::Input::touches()) {
        // A finger that slides onto a pest after landing elsewhere does not count.
        if (touch.phase != eng::TouchPhase::Began) continue;
        tempTouchs = touch;
        return true;
    }
    return false;
}

void Game7_Enemy::Hit() {
    ActionFeedback::At(sceneObject(), Verdict::Right);
    m_sGame7_Control->TakeTouchThisFrame();
    m_sGame7_Control->SetEnemyDie();
    if (Enemy_Guide_ObjectPool* pool = Enemy_Guide_ObjectPool::Instance()) pool->SetEnemyActive(m_iIndex, false);
    if (const eng::Camera* camera = eng::Camera::main()) {
        if (auto* shake = camera->GetComponent<Object_Shake>()) {
            shake->StartRoutine(shake->WallShake(Object_Shake::DIRECTION_XY, kShakeAmount, kShakeSeconds));
        }
    }
    PlayEffect("Game7_Hit");
}
