#pragma once
// Drop only the good apples to the monster: the stage controller. It runs the timer from
// the first frame and the crane's hum; the monster and the plate decide the stage by play.
#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"
#include "kit/StageController.h"

class Timer;

class Game5_GameMgr : public eng::Component, public StageController {
public:
    static constexpr float kStageSeconds = 15.0f;
    static constexpr float kMachineSeconds = 1.3f;  // between two plays of the hum

    // Set in the scene.

    void TimerGameOver() override;

protected:
    void Start() override;

private:
    eng::Routine SoundMachine(float fTime);
};
