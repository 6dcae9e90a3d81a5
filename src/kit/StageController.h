#pragma once
// What every mini-game controller is: the owner of its stage. It holds the stage timer, its
// timeout subscription and the decided state. The first outcome decides the stage; from then on
// the count stays stopped, the timeout does not run, and a second outcome is refused, so no
// input, count or routine of the stage can change what was decided. The controllers still
// guard their input with Decided() so that a decided stage also stops looking alive.
//
// A mix-in beside the component class (eng::Component, or Player where the character runs the
// stage), so that the contract's names stay members of every controller.
#include "kit/StageTimeout.h"

class Timer;

class StageController {
public:
    Timer* m_tTimer = nullptr;  // set in the scene

    StageController() = default;
    virtual ~StageController() = default;
    StageController(const StageController&) = delete;
    StageController& operator=(const StageController&) = delete;

    // The contract's: scenes may bind it to controls. The count of a decided stage stays stopped.
    void SetTimer(bool bTime);
    // The timeout handler, called only while the stage is undecided.
    virtual void TimerGameOver() = 0;

    bool Decided() const { return m_bGameEnd; }
    // What was decided: a loss (true) or a clear.
    bool DecidedLost() const { return m_bLost; }

    // Decided and reported at once: "Clear" with the score, or "Fail" with none. Nothing when
    // the stage was decided before. Also what the stage's other components end it with.
    void Clear(int score);
    void Lose();

protected:
    // At set-up: TimerGameOver on the timer's timeout, removed with the controller.
    void SubscribeTimeout();
    // The count starts with "Game_Timer_Start", unless the stage is decided already.
    void StartCount();
    // Decides the stage and stops the count. False, changing nothing, when it was decided
    // before: the caller then reports nothing and plays nothing.
    bool Decide(bool bLost);
    // The contract's GameOver(bGameOver, fTime) routine: decided now (the stamp shows), reported
    // fTime later with score 0. Start it only when Decide(bGameOver) said yes.
    static eng::Routine ReportAfter(bool bGameOver, float fTime) { return stagekit::ReportAfter(bGameOver, fTime); }

private:
    StageTimeout m_timeout;
    bool m_bGameEnd = false;
    bool m_bLost = false;
};
