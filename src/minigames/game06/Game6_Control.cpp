/*
 * Prepares the timer on waking and starts the count after a short delay. The stage then ends
 * through SetGameClear or, when time runs out, through TimerGameOver.
 */
#include "minigames/game06/Game6_Control.h"

#include "core/run/DataMgr.h"
#include "core/run/Timer.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Slider.h"
#include "services/SoundMgr.h"

void Game6_Control::Awake() {
    Expose("StartTimer", &Game6_Control::StartTimer);
    GameBalance();
    if (DataMgr* data = DataMgr::Instance()) data->m_eCharacterName = DataMgr::CHARACTER_NUBBI;
    SubscribeTimeout();
    Invoke(&Game6_Control::StartTimer, kStartDelay);
}

void Game6_Control::GameBalance() {
    // Maximum and value both get the band's seconds, so the bar starts full at whatever length the
    // scene gave it.
    const float seconds = kStageSeconds.Current();
    if (auto* slider = m_tTimer->sceneObject().GetComponent<eng::Slider>()) {
        slider->SetMaxValue(seconds);
        slider->SetValue(seconds);
    }
}

void Game6_Control::StartTimer() { StartCount(); }

void Game6_Control::SetGameClear() {
    // The delayed report starts only if Decide accepts the clear.
    if (Decide(false)) StartRoutine(GameOver(false, kReportDelay));
}

void Game6_Control::TimerGameOver() { Lose(); }
