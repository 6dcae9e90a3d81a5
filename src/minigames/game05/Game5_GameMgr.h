#pragma once
// Drop only the good apples to the monster: the stage controller. It runs the timer from
// the first frame and the crane's hum; the monster and the plate decide the stage by play.
#include "engine/Component.h"
#include "engine/Routine.h"
#include "services/StageTimeout.h"

class Timer;

class Game5_GameMgr : public eng::Component {
public:
    static constexpr float kStageSeconds = 15.0f;
    static constexpr float kMachineSeconds = 1.3f;  // between two plays of the hum

    // Set in the scene.
    Timer* m_tTimer = nullptr;

    void SetTimer(bool bTime);
    void TimerGameOver();

protected:
    void Start() override;

private:
    eng::Routine SoundMachine(float fTime);

    StageTimeout m_timeout;
};
