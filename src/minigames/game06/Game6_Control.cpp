/*
 * Sets the stage's time, starts the count after a short delay and settles the outcome once the
 * pane is clean or time runs out. Both endings set m_bGameEnd, which Scratch reads before each
 * rub.
 */
#include "minigames/game06/Game6_Control.h"

#include "core/DataMgr.h"
#include "core/Timer.h"
#include "engine/SceneObject.h"
#include "engine/Slider.h"
#include "services/SoundMgr.h"

void Game6_Control::Awake() {
    // Invoke below finds the method by this name, so the two strings must match.
    Expose("StartTimer", &Game6_Control::StartTimer);
    GameBalance();
    if (DataMgr* data = DataMgr::Instance()) data->m_eCharacterName = DataMgr::CHARACTER_NUBBI;
    m_timeout.Subscribe(*m_tTimer, [this] { TimerGameOver(); });
    Invoke("StartTimer", kStartDelay);
}

void Game6_Control::GameBalance() {
    const float seconds = kStageSeconds.Current();
    if (auto* slider = m_tTimer->sceneObject().GetComponent<eng::Slider>()) {
        slider->SetMaxValue(seconds);
        slider->SetValue(seconds);
    }
}

void Game6_Control::StartTimer() { stagekit::StartCount(*m_tTimer); }

void Game6_Control::SetGameClear() {
    m_bGameEnd = true;
    // The count stops before the one-second wait for the report, so time does not run on after a
    // win.
    m_tTimer->m_bTimering = false;
    StartRoutine(GameOver(false, kReportDelay));
}

void Game6_Control::SetTimer(bool bTime) { m_tTimer->m_bTimering = bTime; }

void Game6_Control::TimerGameOver() {
    m_bGameEnd = true;
    stagekit::ReportLoss(*m_tTimer);
}
