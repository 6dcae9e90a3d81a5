#pragma once
// What every mini-game controller shares with its stage timer: one scoped subscription to the
// timeout (gone with its owner, so no controller can forget the removal) and the common ways
// a stage starts its count and ends.
#include <functional>

#include "engine/scene/Object.h"
#include "engine/scene/Routine.h"

class Timer;

class StageTimeout {
public:
    StageTimeout() = default;
    ~StageTimeout() { Unsubscribe(); }
    StageTimeout(const StageTimeout&) = delete;
    StageTimeout& operator=(const StageTimeout&) = delete;

    // Registers the handler on the timer's timeout event, in place of any earlier one.
    void Subscribe(Timer& timer, std::function<void()> handler);
    void Unsubscribe();

private:
    eng::Ref<Timer> m_timer;
};

namespace stagekit {

// The count starts: the timer runs and "Game_Timer_Start" plays.
void StartCount(Timer& timer);
// The standard loss: "Fail", the count stopped, the loss reported with no score.
void ReportLoss(Timer& timer);
// The standard clear: "Clear", the count stopped, the clear reported with the score.
void ReportClear(Timer& timer, int score);
// The controllers' GameOver(bGameOver, fTime) routine: waits fTime seconds of game time,
// then reports the outcome with score 0.
eng::Routine ReportAfter(bool bGameOver, float fTime);
// Calls `then` once the scene's reveal fade is over (at once when no scene change is running):
// nothing the player must watch may happen while the screen is still dark.
eng::Routine AfterReveal(std::function<void()> then);

}  // namespace stagekit
