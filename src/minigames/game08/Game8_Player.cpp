#include "minigames/game08/Game8_Player.h"

#include <string>

#include "core/run/Timer.h"
#include "engine/Time.h"
#include "engine/motion/Animator.h"
#include "engine/motion/Tweens.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/EventSystem.h"
#include "kit/ActionFeedback.h"
#include "minigames/game08/Game8_Mgr.h"
#include "minigames/game08/Game8_Monster.h"
#include "services/CameraExtents.h"
#include "services/SoundMgr.h"

namespace {
const std::string kMoveClip = "Game8_PlayerMove";
}  // namespace

void Game8_Player::Start() {
    m_bIsDead = false;
    m_aAnimator = GetComponent<eng::Animator>();
    if (m_aAnimator != nullptr) m_aAnimator->SetBool(kRunBool, true);
    m_vParentCenter = MainCameraHalfExtents();
}

void Game8_Player::SetTimer(bool bTime) { m_tTimer->m_bTimering = bTime; }

void Game8_Player::Update() {
    // Runs before the early return below, because the cheer is due when the timer has already
    // stopped.
    CheerAtTheClear();
    // Paused (time scale 0), the road stands still and so does the character.
    if (m_bIsDead || !m_tTimer->m_bTimering || eng::Time::deltaTime() <= 0) return;
    const int count = eng::Input::touchCount();
    if (count == 0) return;
    // Only the last touch in the list is read, so with two fingers down index 1 counts and index 0
    // is ignored. A finger held down moves the character once, in its Began frame.
    m_Touchs = eng::Input::GetTouch(count - 1);
    if (eng::EventSystem::IsPointerOverGameObject(m_Touchs.fingerId)) return;
    if (m_Touchs.phase != eng::TouchPhase::Began) return;
    ChangeLane();
}

// The thirds are whole pixels of the screen's width; the middle third moves toward the
// touch, to the left when it is exactly on the character.
void Game8_Player::ChangeLane() {
    const eng::Camera* camera = eng::Camera::main();
    if (camera == nullptr) return;
    const eng::Vec2 pointer = eng::Input::mousePosition();
    const float wx = camera->ScreenToWorldPoint({pointer.x, pointer.y, 0}).x;
    PlayEffect(kMoveClip);
    // Integer division: a width of 1000 gives 333, the middle third ends at 666 and the leftover
    // pixel falls to the right third.
    const float third = static_cast<float>(eng::Screen::width() / 3);
    const float cx = m_vParentCenter.x;
    eng::Vec3 at = transform().localPosition();
    if (pointer.x < third) {
        // With a half width of 5, a step from 0 passes (-3.65 > -5) and one from -3.65 is refused
        // (-7.3). The sound has played by then, so a refused step is still heard.
        if (at.x - m_fMoveX > -cx) at.x -= m_fMoveX;
    } else if (pointer.x < 2 * third) {
        at.x += wx > at.x ? m_fMoveX : -m_fMoveX;
    } else if (at.x + m_fMoveX < cx) {
        at.x += m_fMoveX;
    }
    transform().SetLocalPosition(at);
}

void Game8_Player::OnTriggerEnter2D(eng::Collider2D& other) {
    if (other.sceneObject().CompareTag("Monster")) HitByCar(other.sceneObject());
}

// A car met after the bar ran out (the stage is cleared) changes nothing.
void Game8_Player::HitByCar(eng::SceneObject& car) {
    if (m_sMgr->Decided()) return;
    ActionFeedback::At(sceneObject(), Verdict::Wrong);
    if (auto* monster = car.GetComponent<Game8_Monster>()) monster->LeaveAfterHit();
    if (auto* box = GetComponent<eng::BoxCollider2D>()) box->SetTrigger(false);
    eng::Tweens::MoveY(transform(), kFallToY, kFallSeconds);
    m_bIsDead = true;
    if (m_aAnimator != nullptr) {
        m_aAnimator->SetBool(kRunBool, false);
        m_aAnimator->Play(kFallState);
    }
    m_sMgr->Lose();
}

// Once the bar has run out with the character unhurt, it stops running and cheers.
void Game8_Player::CheerAtTheClear() {
    // Before the stage starts the timer is stopped too, so the time left must also be used up.
    if (m_bIsDead || m_aAnimator == nullptr || m_tTimer->m_bTimering || m_tTimer->TimeLeft() > 0) return;
    // The run flag doubles as a once-only guard: it is cleared below, so later frames return here.
    if (!m_aAnimator->GetBool(kRunBool)) return;
    m_aAnimator->SetBool(kRunBool, false);
}
