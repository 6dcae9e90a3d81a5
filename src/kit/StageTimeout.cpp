/*
 * Ties a handler to a timer's timeout, keyed by the subscriber's own address, and turns a stage
 * result into a sound, a stopped count and a call to ScenesMgr. Without a ScenesMgr instance the
 * report is dropped, but the sound and the stop still happen.
 */
#include "kit/StageTimeout.h"

#include <utility>

#include "core/run/ScenesMgr.h"
#include "core/run/Timer.h"
#include "kit/OutcomeStamp.h"
#include "services/SoundMgr.h"

void StageTimeout::Subscribe(Timer& timer, std::function<void()> handler) {
    Unsubscribe();
    timer.EventMethod.Add(this, std::move(handler));
    m_timer = eng::Ref<Timer>(&timer);
}

void StageTimeout::Unsubscribe() {
    // Null before the first Subscribe and after an Unsubscribe, so a repeated call does nothing.
    if (Timer* timer = m_timer.get()) timer->EventMethod.Remove(this);
    m_timer = {};
}

namespace stagekit {
namespace {

void Report(bool bDie, int score) {
    if (ScenesMgr* scenes = ScenesMgr::Instance()) scenes->GameOver(bDie, score);
}

}  // namespace

void StartCount(Timer& timer) {
    timer.m_bTimering = true;
    PlayEffect("Game_Timer_Start");
}

void ReportLoss(Timer& timer) {
    PlayEffect("Fail");
    timer.m_bTimering = false;
    Report(true, 0);
}

void ReportClear(Timer& timer, int score) {
    PlayEffect("Clear");
    timer.m_bTimering = false;
    Report(false, score);
}

eng::Routine ReportAfter(bool bGameOver, float fTime) {
    // The stage is decided now; the pause only lets the player see how it ended.
    const ScenesMgr* scenes = ScenesMgr::Instance();
    // During a scene change the callback and the stamp are skipped, yet the delayed report still
    // follows.
    if (scenes != nullptr && !scenes->m_bSceneChanging) {
        if (scenes->m_onDeciding) scenes->m_onDeciding();
        OutcomeStamp::ShowOutcome(bGameOver);
    }
    co_await eng::WaitSeconds{fTime};
    Report(bGameOver, 0);
}

// The instance is looked up again after every frame's wait; if there is none, `then` runs without
// further waiting.
eng::Routine AfterReveal(std::function<void()> then) {
    while (ScenesMgr::Instance() != nullptr && ScenesMgr::Instance()->m_bSceneChanging) co_await eng::NextFrame{};
    then();
}

}  // namespace stagekit
