/*
 * Starts the stage in one pass: the repeating machine sound, the slider filled to the stage
 * length, then the timeout subscription and the count. Running out of time loses the stage.
 */
#include "minigames/game05/Game5_GameMgr.h"

#include "core/run/DataMgr.h"
#include "core/run/Timer.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Slider.h"
#include "services/SoundMgr.h"

void Game5_GameMgr::Start() {
    if (DataMgr* data = DataMgr::Instance()) data->m_eCharacterName = DataMgr::CHARACTER_KEMLO;
    StartRoutine(SoundMachine(kMachineSeconds));
    if (auto* slider = m_tTimer->GetComponent<eng::Slider>()) {
        slider->SetMaxValue(kStageSeconds);
        slider->SetValue(kStageSeconds);
    }
    SubscribeTimeout();
    StartCount();
}

eng::Routine Game5_GameMgr::SoundMachine(float fTime) {
    // Has no exit of its own; the sound plays at once, then again every fTime seconds.
    for (;;) {
        PlayEffect("Game5_Machine");
        co_await eng::WaitSeconds{fTime};
    }
}

void Game5_GameMgr::TimerGameOver() { Lose(); }
