#include "minigames/game10/Game10_Player.h"

#include "core/run/DataMgr.h"
#include "core/run/Timer.h"
#include "engine/Input.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "engine/motion/Animator.h"
#include "engine/motion/Tweens.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "kit/ActionFeedback.h"
#include "services/SoundMgr.h"

namespace {

// Both bounds included, as the ranges of the rules are written. A reading never goes below 0
// or reaches 360, so [-5, 65] and [295, 365] are the two sides of upright.
constexpr bool Within(float angle, float low, float high) { return angle >= low && angle <= high; }
constexpr bool LeansCounterClockwise(float angle) { return Within(angle, -5, 65); }
constexpr bool LeansClockwise(float angle) { return Within(angle, 295, 365); }

}  // namespace

// Every lean past the zone's near edge falls, not only one inside the ten-degree zone: a frame
// longer than ten degrees' turn (0.13 s at the fastest turn) would otherwise step over the zone
// and leave the figure standing at a lean no one could hold, to be cleared by the timeout.
Game10_Player::Fall Game10_Player::FallFor(float angle) {
    if (angle >= 40 && angle < 180) return {true, 90, -300};
    if (angle >= 180 && angle <= 320) return {true, 210, 300};
    return {};
}

float Game10_Player::Angle() const { return transform().localEulerAngles().z; }

void Game10_Player::Awake() { Expose("GameStart", &Game10_Player::GameStart); }

void Game10_Player::Start() {
    if (DataMgr* data = DataMgr::Instance()) data->m_eCharacterName = DataMgr::CHARACTER_FIPPA;
    m_fSpeed = kBaseSpeed;
    GameBalance();
    if (const eng::Camera* camera = eng::Camera::main()) m_fCenter = static_cast<float>(camera->pixelWidth() / 2);
    m_tRectTransform = &eng::RectTransform::Of(sceneObject());
    SubscribeTimeout();
    Invoke(&Game10_Player::GameStart, kStartDelay);
}

void Game10_Player::GameBalance() {
    const SpeedRange& range = kSpeedBands.Current();
    m_fSpeed = static_cast<float>(eng::Random::Range(range.from, range.to));
}

void Game10_Player::GameStart() {
    m_bRotation = true;
    m_bGameStart = true;
    m_AnimationName = kFootR;
    m_FootAnimator->SetBool(kFootR, true);
    StartCount();
}

void Game10_Player::Update() {
    if (!m_bGameStart) return;
    MouseStep();
    TouchStep();
    TurningStep();
    FallCheck();
}

// The mouse counts a pointer exactly on the dividing line as right; the touch step, which
// runs after it and so decides where a device reports both, counts it as left.
void Game10_Player::MouseStep() {
    if (eng::Input::GetMouseButtonDown(0)) Press(eng::Input::mousePosition().x < m_fCenter);
    if (eng::Input::GetMouseButtonUp(0)) Release();
}

// Only the first touch of the list is read. A touch the system cancels lets go as a lifted
// one does, or the figure would go on turning into a fall with no finger on the screen.
void Game10_Player::TouchStep() {
    if (eng::Input::touchCount() == 0) return;
    const eng::Touch touch = eng::Input::GetTouch(0);
    if (touch.phase == eng::TouchPhase::Began) Press(touch.position.x <= m_fCenter);
    if (touch.phase == eng::TouchPhase::Ended || touch.phase == eng::TouchPhase::Canceled) Release();
}

void Game10_Player::Press(bool left) {
    m_bRotation = false;
    const float angle = Angle();
    if (left) {
        if (Within(angle, 300, 360) && !m_bRL) m_FootAnimator->SetFloat(kReverse, -1);
        m_bRL = false;
        m_fRLSpeed = 1;
        m_AnimationName = kFootR;
        m_FootAnimator->SetBool(kFootR, true);
    } else {
        if (Within(angle, 0, 60) && m_bRL) m_FootAnimator->SetFloat(kReverse, -1);
        m_bRL = true;
        m_fRLSpeed = -1;
        m_AnimationName = kFootL;
        m_FootAnimator->SetBool(kFootL, true);
    }
}

void Game10_Player::Release() {
    m_bRotation = true;
    m_FootAnimator->SetFloat(kReverse, 1);
    const float angle = Angle();
    if (LeansCounterClockwise(angle)) SwitchFoot(kFootR);
    if (LeansClockwise(angle)) SwitchFoot(kFootL);
}

void Game10_Player::SwitchFoot(std::string_view foot) {
    m_FootAnimator->SetBool(m_AnimationName, false);
    m_FootAnimator->SetBool(foot, true);
    m_AnimationName = foot;
}

void Game10_Player::TurningStep() {
    const float angle = Angle();
    FootSide(angle);
    float turn = 0;
    if (!m_bRotation) {
        turn = m_fSpeed * m_fRLSpeed;
    } else if (LeansCounterClockwise(angle)) {
        turn = m_fSpeed;
    } else if (LeansClockwise(angle)) {
        turn = -m_fSpeed;
    } else {
        return;
    }
    transform().SetEulerAngles({0, 0, angle + turn * eng::Time::deltaTime()});
}

// The feet follow the side the figure leans to.
void Game10_Player::FootSide(float angle) {
    if (LeansClockwise(angle) && m_bRL) {
        m_FootAnimator->SetBool(kFootR, false);
        m_FootAnimator->SetFloat(kReverse, 1);
        m_FootAnimator->SetBool(kFootL, true);
        m_bRL = false;
        m_AnimationName = kFootL;
    }
    if (LeansCounterClockwise(angle) && !m_bRL) {
        m_FootAnimator->SetBool(kFootL, false);
        m_FootAnimator->SetFloat(kReverse, 1);
        m_FootAnimator->SetBool(kFootR, true);
        m_bRL = true;
        m_AnimationName = kFootR;
    }
}

void Game10_Player::FallCheck() {
    const Fall fall = FallFor(Angle());
    if (fall.falls) PlayerDie(fall.endRotation, fall.endX);
}

void Game10_Player::PlayerDie(float nLR, float nDieX) {
    if (!Decide(true)) return;
    ActionFeedback::At(sceneObject(), Verdict::Wrong, ActionCue().Size(kFallMarkSize));
    m_bGameStart = false;
    m_bRotation = false;
    eng::Tweens::Rotate(transform(), {0, 0, nLR}, kFallSeconds);
    eng::Tweens::LocalMoveX(transform(), nDieX, kFallSeconds);
    eng::Tweens::Scale(transform(), eng::Vec3{0, 0, 0}, kFallSeconds);
    PlayEffect("Game11_Fall");
    StartRoutine(GameOver(true, kReportDelay));
}

// Still standing: the figure straightens up and the clear is reported a moment later.
void Game10_Player::TimerGameOver() {
    Decide(false);
    PlayEffect("Clear");
    m_bGameStart = false;
    if (m_FootAnimator->GetFloat(kReverse) == -1) m_FootAnimator->SetFloat(kReverse, 1);
    m_FootAnimator->SetBool(m_AnimationName, false);
    m_FootAnimator->SetBool(kFootL, true);
    m_FootAnimator->SetFloat(kReverse, 1);
    eng::Tweens::Rotate(transform(), {0, 0, 0}, kUprightSeconds);
    StartRoutine(GameOver(false, kReportDelay));
}

eng::Routine Game10_Player::GameOver(bool bGameOver, float fTime) { return ReportAfter(bGameOver, fTime); }
