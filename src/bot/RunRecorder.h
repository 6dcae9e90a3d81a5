#pragma once
// Watches the run from outside: each stage's outcome as the game-over scene records it, and
// when that scene has finished with the stage (the run moved on, or ended with its best
// records stored), and each practice try as it ends. Counts stages (practice tries
// included), clears and losses for the whole session.
#include <functional>
#include <optional>
#include <string>

#include "core/run/PracticeMgr.h"
#include "engine/Engine.h"

namespace bot {

struct StageResult {
    int stage = 0;
    std::string scene;  // "GameN"
    bool clear = false;
    int reported = 0;                 // the points the mini-game reported with its outcome (0 on a loss)
    std::optional<int> practiceBand;  // a practice try (stage is then the try's number)
};

class RunRecorder : public eng::EngineSystem {
public:
    using Listener = std::function<void(const StageResult&)>;

    static RunRecorder& Get();  // the current engine's (added on first use)

    void SetListener(Listener listener) { listener_ = std::move(listener); }
    int stages() const { return stages_; }
    int clears() const { return clears_; }
    int losses() const { return stages_ - clears_; }
    // "stage <n> <scene> <clear|lose> <score reported>"; a practice try:
    // "practice <try> <scene> band <1…4|hard> <clear|lose> <score reported>"
    static std::string StageLine(const StageResult& r);
    // "run stages <n> clears <c> losses <l> score <m_nScore> coins <coins>"
    std::string RunLine() const;
    // "progress not saved: <why>", printed after the run line only when saves failed.
    static std::string NotSavedLine(const std::string& why) { return "progress not saved: " + why; }

    void SceneLoaded() override;
    void LateFrame() override;

private:
    bool StageFinished() const;
    void Report(const StageResult& r);
    void WatchPractice();

    std::optional<StageResult> pending_;
    Listener listener_;
    eng::Ref<PracticeMgr> practice_;
    int practiceTries_ = 0;
    int stages_ = 0;
    int clears_ = 0;
};

}  // namespace bot
