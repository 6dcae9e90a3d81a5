#include "minigames/game06/Game6_Control.h"

#include "core/DataMgr.h"
#include "core/ScenesMgr.h"
#include "core/Timer.h"
#include "engine/SceneObject.h"
#include "engine/Slider.h"
#include "services/SoundMgr.h"

float Game6_Control::StageSeconds(int stage, bool hard) {
    if (hard || stage >= 30) return 6.0f;
    if (stage >= 20) return 7.0f;
    if (stage >= 10) return 8.0f;
    return 9.0f;
}

void Game6_Control::Awake() {
    Expose("StartTimer", &Game6_Control::StartTimer);
    GameBalance();
    if (DataMgr* data = DataMgr::Instance()) data->m_eCharacterName = DataMgr::CHARACTER_NUBBI;
    m_tTimer->EventMethod.Add(this, [this] { TimerGameOver(); });
    Invoke("StartTimer", kStartDelay);
}

void Game6_Control::OnDestroy() {
    if (m_tTimer != nullptr) m_tTimer->EventMethod.Remove(this);
}

void Game6_Control::GameBalance() {
    DataMgr* data = DataMgr::Instance();
    const float seconds = data != nullptr ? StageSeconds(data->m_nStage, data->m_bDifficulty) : StageSeconds(1, false);
    if (auto* slider = m_tTimer->sceneObject().GetComponent<eng::Slider>()) {
        slider->SetMaxValue(seconds);
        slider->SetValue(seconds);
    }
}

void Game6_Control::StartTimer() {
    m_tTimer->m_bTimering = true;
    PlayEffect("Game_Timer_Start");
}

void Game6_Control::SetGameClear() {
    m_bGameEnd = true;
    m_tTimer->m_bTimering = false;
    StartRoutine(GameOver(false, kReportDelay));
}

void Game6_Control::SetTimer(bool bTime) { m_tTimer->m_bTimering = bTime; }

void Game6_Control::TimerGameOver() {
    m_bGameEnd = true;
    PlayEffect("Fail");
    m_tTimer->m_bTimering = false;
    if (ScenesMgr* scenes = ScenesMgr::Instance()) scenes->GameOver(true, 0);
}

eng::Routine Game6_Control::GameOver(bool bGameOver, float fTime) {
    co_await eng::WaitSeconds{fTime};
    if (ScenesMgr* scenes = ScenesMgr::Instance()) scenes->GameOver(bGameOver, 0);
}
