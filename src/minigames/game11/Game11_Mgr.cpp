/*
 * Runs the stage from the frame loop: each Update judges a new tap against the bar's present
 * value, turns the sweep round at its ends, then moves it. A tap starts the character's jump
 * whatever the verdict, and Hit or Miss then starts the routine that carries on from there.
 * m_bIsStop is the gate they share: both set it, which freezes the bar and blocks further taps,
 * and StartTimer lowers it when the rest is over. m_nPlayerJumpCount is both the number of hits
 * and the index in m_gMonsterList of the platform the character stands on.
 */
#include "minigames/game11/Game11_Mgr.h"

#include "core/run/DataMgr.h"
#include "core/run/Timer.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "engine/motion/Tweens.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "kit/SceneKit.h"
#include "minigames/game11/Game11_Monster.h"
#include "minigames/game11/Game11_Player.h"
#include "services/ObjectPoolMgr.h"
#include "services/SoundMgr.h"

void Game11_Mgr::Awake() {
    Expose("GameOver", &Game11_Mgr::GameOver);
    m_gMonsterList.reserve(static_cast<size_t>(m_nMonsterCount));
}

void Game11_Mgr::Start() {
    if (DataMgr* data = DataMgr::Instance()) data->m_eCharacterName = DataMgr::CHARACTER_FIPPA;
    GameBalance();
    m_gMonsterList.clear();
    StartRoutine(CreateMonster(0));
    if (auto* bar = m_tTimer->GetComponent<eng::Slider>()) {
        bar->SetMaxValue(kStageSeconds);
        bar->SetValue(kStageSeconds);
    }
    SubscribeTimeout();
    StartCount();
}

// Copies the current band's row into the members that InZone and MoveValue read. The bar's picture
// is looked for as the slider's first child; without it the numbers still apply, but the drawn
// zone keeps its old look.
void Game11_Mgr::GameBalance() {
    const Game11_Balance& band = kBalance.Current();
    m_fMinvalue = band.fMinvalue;
    m_fMaxValue = band.fMaxValue;
    m_fSliderSpeed = band.fSliderSpeed;
    eng::Transform* picture = m_gSlider->transform().childCount() > 0 ? m_gSlider->transform().GetChild(0) : nullptr;
    if (auto* image = picture != nullptr ? picture->sceneObject().GetComponent<eng::Image>() : nullptr) {
        image->SetSprite(scenekit::Art(band.sBarSprite));
    }
}

// The size is cast to int so the comparison stays signed. An empty list gives 1 < 0, so false;
// with five platforms it holds for counts 0 to 3.
bool Game11_Mgr::HasNextPlatform() const { return m_nPlayerJumpCount + 1 < static_cast<int>(m_gMonsterList.size()); }

eng::Routine Game11_Mgr::CreateMonster(float fTime) {
    co_await eng::WaitSeconds{fTime};
    ObjectPoolMgr* pools = ObjectPoolMgr::Instance();
    for (int i = 0; i < m_nMonsterCount && pools != nullptr; ++i) {
        eng::SceneObject* platform = pools->PopPool(kMonsterPool, nullptr);
        if (platform == nullptr) break;
        if (auto* monster = platform->GetComponent<Game11_Monster>()) {
            // Even indices go right and odd ones left, rising by 2: (1.5, -3), (-1.5, -1), (1.5,
            // 1), (-1.5, 3), (1.5, 5).
            monster->SetInit({i % 2 == 0 ? kPlatformX : -kPlatformX, 2.0f * static_cast<float>(i) - 3.0f, 0});
        }
        platform->SetActive(true);
        m_gMonsterList.push_back(platform);
    }
}

void Game11_Mgr::Update() {
    // The tap is judged before the bar moves, so it counts against the value left by the previous
    // frame.
    TouchStop();
    CheckValue();
    MoveValue();
}

void Game11_Mgr::TouchStop() {
    const auto& touches = eng::Input::touches();
    if (touches.empty()) return;
    m_Touchs = touches.back();
    if (eng::EventSystem::IsPointerOverGameObject(m_Touchs.fingerId)) return;
    if (m_Touchs.phase != eng::TouchPhase::Began || m_bIsStop || Decided()) return;
    // The platforms are laid out a frame after the start: a tap before that has nowhere to go.
    if (!HasNextPlatform()) return;
    const eng::Vec3 next = m_gMonsterList[static_cast<size_t>(m_nPlayerJumpCount + 1)]->transform().localPosition();
    PlayEffect("Game14_Jump");
    // The offset lifts the landing point above the platform's own position: the first jump aims at
    // x -1.5, y -1 + 0.72 = -0.28. A miss gets the same target, and DiePlayer cuts the jump short.
    m_gPlayer->Jump({next.x, next.y + m_fPlayerOffsetY, 0});
    if (InZone(m_gSlider->value())) {
        MarkNeedle(Verdict::Right);
        Hit();
    } else {
        MarkNeedle(Verdict::Wrong);
        MarkZone();
        Miss();
    }
}

// The answer on the power bar: at the needle where the tap stopped it.
void Game11_Mgr::MarkNeedle(Verdict verdict) const {
    const eng::RectTransform* fill = m_gSlider->fillRect();
    const eng::Transform* needle = fill != nullptr ? fill->transform().FindChild("Needle") : nullptr;
    if (needle != nullptr) ActionFeedback::At(needle->sceneObject(), verdict, ActionCue().Size(kBarMarkSize));
}

// After a tap outside it, the middle of the zone the tap should have hit.
void Game11_Mgr::MarkZone() const {
    const eng::RectTransform* fill = m_gSlider->fillRect();
    const eng::Transform* track = fill != nullptr ? fill->transform().parent() : nullptr;
    if (track == nullptr) return;
    const float range = m_gSlider->maxValue() - m_gSlider->minValue();
    // The zone's middle as a fraction of the bar's length: on a bar from 0 to 10, a zone of 3.1 to
    // 6.9 gives 0.5. A bar without length would divide by zero, so it takes the centre.
    const float middle = range > 0 ? ((m_fMinvalue + m_fMaxValue) / 2 - m_gSlider->minValue()) / range : 0.5f;
    const eng::ScreenQuad q = eng::RectTransform::Of(track->sceneObject()).screenQuad();
    ActionFeedback::AtScreen(q.origin + q.axisU * middle + q.axisV * 0.5f, Verdict::Due,
                             ActionCue().Size(kBarMarkSize));
}

void Game11_Mgr::Hit() {
    StartRoutine(StartTimer(kPauseSeconds));
    m_bIsStop = true;
    ++m_nPlayerJumpCount;
    if (m_nPlayerJumpCount >= kCameraClimbsFrom) ClimbCamera();
}

void Game11_Mgr::Miss() {
    StartRoutine(DiePlayer(kFallDelay));
    m_bIsStop = true;
}

void Game11_Mgr::ClimbCamera() {
    eng::Camera* camera = eng::Camera::main();
    const auto* collider = m_gPlayer->GetComponent<eng::Collider2D>();
    if (camera == nullptr || collider == nullptr) return;
    eng::Transform& t = camera->transform();
    // The target is relative to the camera's present height, so the climbs of successive hits add
    // up.
    eng::Tweens::MoveY(t, t.position().y + 2 * collider->bounds().height, kCameraClimbSeconds);
}

// Between the two ends neither branch runs, so the bar keeps the direction it last had.
void Game11_Mgr::CheckValue() {
    const float value = m_gSlider->value();
    if (value >= m_gSlider->maxValue())
        m_bIsCheckValue = true;
    else if (value <= m_gSlider->minValue())
        m_bIsCheckValue = false;
}

void Game11_Mgr::MoveValue() {
    if (m_bIsStop) return;
    const float step = m_fSliderSpeed * eng::Time::deltaTime();
    m_gSlider->SetValue(m_gSlider->value() + (m_bIsCheckValue ? -step : step));
}

eng::Routine Game11_Mgr::StartTimer(float fTime) {
    co_await eng::WaitSeconds{fTime};
    // A stage the timer decided during the pause stays lost: its count is not restarted and
    // no clear follows the fail.
    if (Decided()) co_return;
    SetTimer(true);
    m_bIsStop = false;
    m_nRandomIndex = eng::Random::Range(0, 2);
    // A draw of 1 starts the bar at its minimum moving up, any other draw at its maximum moving
    // down.
    m_gSlider->SetValue(m_nRandomIndex == 1 ? m_gSlider->minValue() : m_gSlider->maxValue());
    m_bIsCheckValue = m_nRandomIndex != 1;
    // With five platforms this holds from the fourth hit, when the character is on index 4, and
    // scores 5 * 4 = 20. The bar was released just above, so it has to be stopped again.
    if (m_nPlayerJumpCount > m_nMonsterCount - 2) {
        m_bIsStop = true;
        m_gPlayer->Cheer();
        Clear(kPointsPerPlatform * m_nPlayerJumpCount);
    }
}

eng::Routine Game11_Mgr::DiePlayer(float fTime) {
    co_await eng::WaitSeconds{fTime};
    PlayEffect("Game11_Fall");
    m_gPlayer->Die();
    // The loss is reported 0.3 + 0.5 = 0.8 seconds after the tap.
    Invoke(&Game11_Mgr::GameOver, kReportDelay);
}

void Game11_Mgr::GameOver() { Lose(); }

// The timeout ends the stage as a fall does: "Fail", the count stopped, the loss reported.
void Game11_Mgr::TimerGameOver() { GameOver(); }
