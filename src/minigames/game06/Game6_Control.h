/*
 * Keeps the stage's length by difficulty band and passes its start, clear and timeout on to
 * StageController.
 */
#pragma once
// Wipe the window: the stage's count and outcome. The rubbing itself is Scratch's.
#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"
#include "kit/DifficultyBand.h"
#include "kit/StageController.h"

class Timer;

class Game6_Control : public eng::Component, public StageController {
public:
    static constexpr float kStartDelay = 0.5f;
    static constexpr float kReportDelay = 1.0f;

    // Later bands get less time, from 9 s in the first down to 6 s in the last.
    static constexpr ByBand<float> kStageSeconds{9.0f, 8.0f, 7.0f, 6.0f};
    static float StageSeconds(int stage, bool hard) { return kStageSeconds.For(stage, hard); }

    void GameBalance();
    void StartTimer();
    void SetGameClear();
    void TimerGameOver() override;
    // A false bGameOver reports a clear, as SetGameClear does after kReportDelay.
    eng::Routine GameOver(bool bGameOver, float fTime) { return ReportAfter(bGameOver, fTime); }

protected:
    void Awake() override;

private:
};
