/*
 * Counts finished taps and drops a bunch for each pair, walking m_tGrapes with nGrapesCount, which
 * is both the number dropped and the index of the next. Start sets the bar's maximum and fills the
 * list; after a delay StartTimer clears m_bStop, which lets taps in, and starts the count. The
 * last drop or the timeout sets m_bStop again and ends the stage.
 */
#include "minigames/game04/Game4_Stem.h"

#include "core/run/DataMgr.h"
#include "core/run/Timer.h"
#include "engine/Input.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "engine/motion/Tweens.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Slider.h"
#include "kit/ActionFeedback.h"
#include "services/Object_Shake.h"
#include "services/SoundMgr.h"

float Game4_Stem::StageSeconds(int stage, bool hard) {
    const SecondsRange range = kStageSeconds.For(stage, hard);
    // A band with equal ends needs no draw: {4.0, 4.0} gives 4 seconds, while {3.5, 3.9} gives a
    // value between its ends.
    return range.shortest == range.longest ? range.shortest : eng::Random::Range(range.shortest, range.longest);
}

void Game4_Stem::Awake() { Expose("StartTimer", &Game4_Stem::StartTimer); }

void Game4_Stem::Start() {
    if (DataMgr* data = DataMgr::Instance()) data->m_eCharacterName = DataMgr::CHARACTER_NUBBI;
    GameBalance();
    SubscribeTimeout();
    const auto& children = transform().children();
    m_tGrapes.assign(children.rbegin(), children.rend());
    Invoke(&Game4_Stem::StartTimer, kStartDelay);
}

// Only the maximum: the timer fills the bar when it starts.
void Game4_Stem::GameBalance() {
    const RunStage run = CurrentRunStage();
    const float seconds = StageSeconds(run.stage, run.hard);
    if (auto* slider = m_tTimer->sceneObject().GetComponent<eng::Slider>()) slider->SetMaxValue(seconds);
}

void Game4_Stem::StartTimer() {
    m_bStop = false;
    StartCount();
}

void Game4_Stem::Update() {
    // While time stands still, with a delta of 0, taps are not counted.
    if (eng::Time::deltaTime() > 0) Touch();
}

void Game4_Stem::Touch() {
    if (eng::Input::touchCount() == 0 || m_bStop) return;
    const eng::Touch& touch = eng::Input::touches().front();
    if (eng::EventSystem::IsPointerOverGameObject(touch.fingerId)) return;
    if (touch.phase != eng::TouchPhase::Ended) return;
    // The first tap makes the count 1 and returns; the second makes it 2 and drops a bunch, which
    // resets the count to 0.
    if (++nTouchCount < kTapsPerDrop) return;
    DropNextBunch();
}

void Game4_Stem::DropNextBunch() {
    ActionFeedback::At(m_tGrapes[nGrapesCount]->sceneObject(), Verdict::Right);
    eng::Tweens::MoveY(*m_tGrapes[nGrapesCount], kDropToY, kDropSeconds).SetEase(eng::Ease::OutSine);
    nTouchCount = 0;
    ++nGrapesCount;
    if (eng::Transform* support = transform().parent()) {
        if (auto* shake = support->sceneObject().GetComponent<Object_Shake>()) {
            shake->Shake(Object_Shake::DIRECTION_X, kSupportShake, kShakeSeconds);
        }
    }
    if (auto* shake = GetComponent<Object_Shake>()) shake->Shake(Object_Shake::DIRECTION_X, kStemShake, kShakeSeconds);
    PlayEffect("Game4_Grape");
    if (nGrapesCount != static_cast<int>(m_tGrapes.size())) return;
    // nGrapesCount is now one past the last index, so a further drop would read beyond the list.
    // The stage clears on the tap itself, without waiting for the bunch to finish falling.
    m_bStop = true;
    Clear(0);
}

// Taps stop with the loss too: a bunch dropped after it would play "Clear" over the "Fail".
void Game4_Stem::TimerGameOver() {
    m_bStop = true;
    // The bunches still hanging are what was left to shake down.
    for (size_t i = static_cast<size_t>(nGrapesCount); i < m_tGrapes.size(); ++i) {
        ActionFeedback::At(m_tGrapes[i]->sceneObject(), Verdict::Due);
    }
    Lose();
}
