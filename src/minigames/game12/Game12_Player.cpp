#include "minigames/game12/Game12_Player.h"

#include "core/run/DataMgr.h"
#include "core/run/Timer.h"
#include "engine/Engine.h"
#include "engine/Input.h"
#include "engine/Time.h"
#include "engine/motion/Animator.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/RigidBody2D.h"
#include "engine/render/Screen.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "kit/ActionFeedback.h"
#include "minigames/game12/Game12_Seesaw.h"
#include "services/CameraExtents.h"
#include "services/Effect_Star0.h"
#include "services/SoundMgr.h"

namespace {
constexpr eng::Vec3 kRight{1, 0, 0};
constexpr eng::Vec3 kLeft{-1, 0, 0};
// Facing left is the figure's mirror: half a turn about y.
constexpr eng::Vec3 kFacingRight{0, 0, 0};
constexpr eng::Vec3 kFacingLeft{0, 180, 0};
}  // namespace

void Game12_Player::Awake() { Expose("GameStart", &Game12_Player::GameStart); }

void Game12_Player::Start() {
    if (DataMgr* data = DataMgr::Instance()) data->m_eCharacterName = DataMgr::CHARACTER_ZUBO;
    m_vCenter = MainCameraHalfExtents();
    GameBalance();
    ShowCount();
    m_fSpeed = kRunSpeed;
    m_Rigidbody2D = GetComponent<eng::RigidBody2D>();
    m_tChild = transform().GetChild(0);
    if (m_tChild != nullptr) m_Animator = m_tChild->sceneObject().GetComponent<eng::Animator>();
    if (m_gObject_Seesaw != nullptr) m_sSeesaw = m_gObject_Seesaw->GetComponent<Game12_Seesaw>();
    SubscribeTimeout();
    Invoke(&Game12_Player::GameStart, kStartDelay);
}

void Game12_Player::GameBalance() {
    const Balance& balance = kBalance.Current();
    nWeinbeereCount = balance.stars;
    if (auto* slider = m_tTimer->GetComponent<eng::Slider>()) {
        // Maximum before value: the scene builds the bar with the first band's 10 seconds, while
        // the third band needs 11.
        slider->SetMaxValue(balance.seconds);
        slider->SetValue(balance.seconds);
    }
}

void Game12_Player::GameStart() { StartCount(); }

void Game12_Player::Update() {
    if (m_bDie || Decided()) return;
    const float dt = eng::Time::deltaTime();
    if (m_bMove) transform().Translate(transform().rotation() * (m_vDirection * (m_fSpeed * dt)));
    if (dt <= 0) return;
    TouchStep();
    FallCheck();
}

void Game12_Player::TouchStep() {
    if (eng::Input::touchCount() == 0) return;
    const eng::Touch touch = eng::Input::GetTouch(0);
    if (touch.phase == eng::TouchPhase::Ended) {
        StopRunning();
        return;
    }
    if (touch.phase != eng::TouchPhase::Began) return;
    // A press on the settings button opens the panel; it must not also set the character off.
    if (eng::EventSystem::IsPointerOverGameObject(touch.fingerId)) return;
    m_bMove = true;
    const bool right = touch.position.x > static_cast<float>(eng::Screen::width() / 2);
    m_vDirection = right ? kRight : kLeft;
    if (m_tChild != nullptr) m_tChild->SetLocalEulerAngles(right ? kFacingRight : kFacingLeft);
    if (m_Animator != nullptr) m_Animator->SetBool(kRunBool, true);
}

void Game12_Player::FallCheck() {
    // The fall decides the stage: the count stops, and the loss is reported when the fall is seen.
    if (transform().position().y > -m_vCenter.y || !Decide(true)) return;
    m_bDie = true;
    // Where it went over the edge, raised into view.
    ActionFeedback::AtWorld({transform().position().x, kFallMarkRise - m_vCenter.y, 0}, Verdict::Wrong);
    PlayEffect("Game11_Fall");
    StartRoutine(ReportAfter(true, kOutcomeDelay));
}

void Game12_Player::OnTriggerEnter2D(eng::Collider2D& other) {
    eng::SceneObject& object = other.sceneObject();
    if (Decided() || !object.CompareTag(kStarTag)) return;
    auto* star = object.GetComponent<Effect_Star0>();
    if (star == nullptr || star->m_bCollision) return;
    PlayEffect("Game12_Star_Boom");
    ActionFeedback::At(object, Verdict::Right, ActionCue().Label("+1"));
    star->m_bCollision = true;
    if (auto* animator = object.GetComponent<eng::Animator>()) animator->SetBool(kStarEndBool, true);
    --nWeinbeereCount;
    ShowCount();
    if (nWeinbeereCount > 0) {
        if (m_sSeesaw != nullptr) m_sSeesaw->CreateWeinBeere();
        return;
    }
    CollectedAll();
}

void Game12_Player::CollectedAll() {
    if (!Decide(false)) return;
    PlayEffect("Clear");
    m_bDie = true;
    StopRunning();
    // Only x is held: the character stays where it stood and still rides the seesaw up and
    // down; its rotation stays frozen so it does not topple on the slope.
    if (m_Rigidbody2D != nullptr) {
        m_Rigidbody2D->SetConstraints(eng::RigidBody2D::kFreezePositionX | eng::RigidBody2D::kFreezeRotation);
    }
    StartRoutine(ReportAfter(false, kOutcomeDelay));
}

void Game12_Player::ShowCount() {
    if (m_tStarCount != nullptr) m_tStarCount->SetText(std::to_string(nWeinbeereCount));
}

void Game12_Player::StopRunning() {
    m_bMove = false;
    if (m_Animator != nullptr) m_Animator->SetBool(kRunBool, false);
}

// The character stops where it stands: a star run into after the timeout is not collected.
// The star still waiting is what was left to collect.
void Game12_Player::TimerGameOver() {
    StopRunning();
    for (const Effect_Star0* star : eng::FindObjectsOfType<Effect_Star0>()) {
        if (!star->m_bCollision) ActionFeedback::At(star->sceneObject(), Verdict::Due);
    }
    Lose();
}
