#pragma once
// Wipe the window: the stage's count and outcome. The rubbing itself is Scratch's.
#include "core/DifficultyBand.h"
#include "engine/Component.h"
#include "engine/Routine.h"
#include "services/StageTimeout.h"

class Timer;

class Game6_Control : public eng::Component {
public:
    Timer* m_tTimer = nullptr;  // set in the scene
    bool m_bGameEnd = false;    // decided (clean or timed out): the rubbing stops

    static constexpr float kStartDelay = 0.5f;
    static constexpr float kReportDelay = 1.0f;

    static constexpr ByBand<float> kStageSeconds{9.0f, 8.0f, 7.0f, 6.0f};
    static float StageSeconds(int stage, bool hard) { return kStageSeconds.For(stage, hard); }

    void GameBalance();
    void StartTimer();
    void SetGameClear();
    void SetTimer(bool bTime);
    void TimerGameOver();
    eng::Routine GameOver(bool bGameOver, float fTime) { return stagekit::ReportAfter(bGameOver, fTime); }

protected:
    void Awake() override;

private:
    StageTimeout m_timeout;
};
