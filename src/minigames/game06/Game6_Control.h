#pragma once
// Wipe the window: the stage's count and outcome. The rubbing itself is Scratch's.
#include "engine/Component.h"
#include "engine/Routine.h"

class Timer;

class Game6_Control : public eng::Component {
public:
    Timer* m_tTimer = nullptr;  // set in the scene
    bool m_bGameEnd = false;    // decided (clean or timed out): the rubbing stops

    static constexpr float kStartDelay = 0.5f;
    static constexpr float kReportDelay = 1.0f;

    static float StageSeconds(int stage, bool hard);

    void GameBalance();
    void StartTimer();
    void SetGameClear();
    void SetTimer(bool bTime);
    void TimerGameOver();
    eng::Routine GameOver(bool bGameOver, float fTime);

protected:
    void Awake() override;
    void OnDestroy() override;
};
