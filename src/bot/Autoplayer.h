#pragma once
// The autoplayer: from the main menu it starts runs (tapping a start button), plays every
// stage through the solver of its mini-game, trying to win, to lose or either at random, gets
// past full-screen ads by tapping their close button, and at the end of a run restarts from
// the end-of-run panel (using the run's continue first when asked to). In practice it plays
// each try and goes again from the result panel. Everything it does is
// a tap or a drag through the input layer, decided from what the scene shows.
#include <cstdint>
#include <memory>
#include <string>

#include "bot/BotInput.h"
#include "bot/Solver.h"
#include "engine/Engine.h"
#include "engine/Random.h"

namespace bot {

enum class Mode { Win, Lose, Random };

struct AutoplaySettings {
    Mode mode = Mode::Win;
    bool hard = false;          // start runs with the hard button
    bool takeContinue = false;  // at the end of a run, try the rewarded continue before restarting
    uint32_t seed = 1;          // the bot's own choices (random mode)
};

class Autoplayer : public eng::EngineSystem {
public:
    explicit Autoplayer(AutoplaySettings settings);
    ~Autoplayer() override;

    // Names of the main menu's start buttons.
    static constexpr const char* kStartNormalButton = "Btn_Start_Normal";
    static constexpr const char* kStartHardButton = "Btn_Start_Hard";
    // Continue attempts per end of run before the bot restarts instead (no ad may be ready).
    static constexpr int kContinueTries = 3;
    // Frames between two presses of the same end-of-run button while nothing happens.
    static constexpr int kRetryFrames = 60;
    // Frames from the menu's first frame to the first press of start: a player looks at the
    // menu a moment, its reveal included (a second, as between two tries at a button).
    static constexpr int kMenuLookFrames = kRetryFrames;
    // Real seconds a first-run card stays up before PLAY: it has popped in and can be read.
    static constexpr double kCardReadSeconds = 1.0;

    void SetTakeContinue(bool on) { settings_.takeContinue = on; }

    void BeginFrame() override;
    // A practice try loads the same scene again: its stage starts afresh like any other.
    void SceneLoaded() override { scene_.clear(); }

private:
    void EnterScene(const std::string& scene);
    bool CloseFullScreenAd();
    // Presses PLAY on an open first-run card; true while one is open.
    bool DismissFirstRunCard();
    void StartRun();
    void EndOfRun();
    void TapIfPressable(const char* name);

    AutoplaySettings settings_;
    BotInput finger_;
    eng::Rng rng_;
    std::string scene_;
    std::unique_ptr<Solver> solver_;
    Goal goal_ = Goal::Win;
    int retryWait_ = 0;
    int continueTries_ = 0;
};

}  // namespace bot
