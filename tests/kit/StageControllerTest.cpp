// The decided rule, for every mini-game of the table: whatever decides a stage first (a win, a
// loss, or the bar running out in the middle of play), that outcome is the one reported, no
// second outcome clip follows it, and presses all over the screen after it change nothing a
// player sees or hears. Each case is played twice from the same seed, once with presses after
// the decision and once without; the two must end alike.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/SceneTable.h"
#include "bot/BotInput.h"
#include "bot/SceneReading.h"
#include "bot/SolverTable.h"
#include "core/MiniGameTable.h"
#include "core/run/DataMgr.h"
#include "core/run/ScenesMgr.h"
#include "core/run/Timer.h"
#include "engine/Engine.h"
#include "engine/Random.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSystem.h"
#include "engine/internal/NullAudioBackend.h"
#include "engine/render/Screen.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "kit/StageController.h"
#include "support/GameTest.h"

namespace {

constexpr float kFrame = 1.0f / 60;
constexpr int kMostFramesToDecide = 60 * 40;
// Longer than every pause between a decision and its report (2 s at most) and the fade after it.
constexpr int kWatchFrames = 60 * 5;
// The bar is emptied this long into the count, while the solver is busy playing: at a few
// moments, so that one of them falls in the middle of an action (a jump, a run, a key).
constexpr int kTimeoutsInPlay[] = {31, 47, 64};
constexpr uint32_t kSeed = 29;
constexpr int kHoldFrames = 20;
// Frames the solver may leave the finger at rest before the presses all over the screen begin.
constexpr int kIdleFrames = 10;

struct Ending {
    bot::Goal goal;
    int timeoutAfterFrames;  // 0: no timeout forced
    std::string name;
};

std::vector<Ending> Endings() {
    std::vector<Ending> endings{{bot::Goal::Win, 0, "won"}, {bot::Goal::Lose, 0, "lost"}};
    for (int frames : kTimeoutsInPlay) {
        endings.push_back({bot::Goal::Win, frames, "timed out " + std::to_string(frames) + " frames into the count"});
    }
    return endings;
}

struct StageRun {
    bool decided = false;
    bool decidedLost = false;
    bool reported = false;
    bool reportedLost = false;
    int outcomeClips = 0;                 // "Clear" and "Fail" over the whole stage
    std::string outcomeClip;              // the first of them
    std::vector<std::string> clipsAfter;  // every clip from the decision to the report
    std::vector<std::string> shownAtEnd;  // the stage's last frame
};

// Every active object of the stage, in hierarchy order: a mark, a star taken, a step climbed
// or a piece put in play shows here. (Positions are left out: the physics of two runs in one
// process may part by a ten-thousandth.)
void Describe(const eng::Transform& t, std::vector<std::string>& out) {
    const eng::SceneObject& object = t.sceneObject();
    if (!object.activeInHierarchy()) return;
    // Marks are numbered by the slot they take, which is no matter here.
    const bool mark =
        object.name().starts_with("Mark") && object.name().find_first_not_of("0123456789", 4) == std::string::npos;
    out.push_back(mark ? "Mark" : object.name());
    for (const eng::Transform* child : t.children()) Describe(*child, out);
}

class StageControllerTest : public testsupport::GameTest, public ::testing::WithParamInterface<int> {
protected:
    void SetUp() override { StartGame(); }

    // Each run on an engine of its own, so that the two runs of a case start from the same state.
    void StartGame() {
        RegisterScenes(engine().scenes());
        RegisterPlainScene("GameOver");
        StartServices();
        auto& audio = dynamic_cast<eng::NullAudioBackend&>(eng::AudioSystem::Get().backend());
        audio.OnPlay([this](const eng::AudioClip& clip) { OnClip(clip.name()); });
    }

    std::string Scene() const { return std::string(kMiniGames[static_cast<size_t>(GetParam())].scene); }

    StageRun Play(const Ending& ending, bool pressAfter) {
        RestartEngine();
        StartGame();
        FinishSceneChange();
        eng::Random::FixSeed(kSeed);
        DataMgr::Instance()->m_nStage = 1;
        DataMgr::Instance()->m_bDifficulty = false;
        eng::SceneManager::LoadScene(Scene());
        run_ = StageRun{};
        watching_ = false;
        const auto solver = bot::MakeSolver(Scene());
        bot::BotInput finger;
        StageController* controller = nullptr;
        int counted = 0;
        for (int frame = 0; frame < kMostFramesToDecide && !run_.decided; ++frame) {
            // A stage that reports without being decided fails below; its controller is gone.
            if (ScenesMgr::Instance()->m_bSceneChanging) return run_;
            if (controller == nullptr) controller = eng::FindObjectOfType<StageController>();
            finger.BeginFrame();
            if (bot::SceneRevealed()) {
                solver->Step(ending.goal, finger);
            }
            if (controller != nullptr && controller->m_tTimer->m_bTimering) ++counted;
            if (ending.timeoutAfterFrames > 0 && counted >= ending.timeoutAfterFrames && finger.down() &&
                controller->m_tTimer->m_bTimering) {
                controller->m_tTimer->m_sSlider->SetValue(0);
            }
            engine().Frame(kFrame);
            if (controller != nullptr && controller->Decided()) {
                run_.decided = true;
                run_.decidedLost = controller->DecidedLost();
            }
        }
        if (!run_.decided) return run_;
        watching_ = true;
        Watch(*solver, finger, pressAfter);
        return run_;
    }

private:
    void FinishSceneChange() {
        for (int i = 0; i < 600 && ScenesMgr::Instance()->m_bSceneChanging; ++i) engine().Frame(kFrame);
    }

    void OnClip(const std::string& name) {
        if (name == "Clear" || name == "Fail") {
            if (run_.outcomeClips++ == 0) run_.outcomeClip = name;
        }
        if (watching_) run_.clipsAfter.push_back(name);
    }

    // From the decision to the end of the stage, if asked: the solver plays on for the other
    // outcome, and whenever it has nothing to do, presses and holds go all over the screen but
    // on the pause button. Otherwise the finger stays as it was (a held finger stays down).
    void Watch(bot::Solver& solver, bot::BotInput& finger, bool pressAfter) {
        const std::vector<eng::Vec2> points = PressPoints();
        const bot::Goal other = run_.decidedLost ? bot::Goal::Win : bot::Goal::Lose;
        size_t next = 0;
        int held = 0;
        int idle = 0;
        for (int frame = 0; frame < kWatchFrames; ++frame) {
            if (!run_.reported && ScenesMgr::Instance()->m_bSceneChanging) {
                run_.reported = true;
                run_.reportedLost = DataMgr::Instance()->m_bDie;
            }
            // The stage plays on under the fade until the next scene replaces it.
            const eng::Scene& scene = eng::SceneManager::GetActiveScene();
            if (scene.name() != Scene()) return;
            run_.shownAtEnd.clear();
            for (const eng::Transform* root : scene.roots()) Describe(*root, run_.shownAtEnd);
            finger.BeginFrame();
            if (finger.ready()) solver.Step(other, finger);
            idle = finger.ready() ? idle + 1 : 0;
            if (!pressAfter) {
                engine().Frame(kFrame);
                continue;
            }
            if (finger.down() && ++held >= kHoldFrames) {
                finger.Release();
                held = 0;
            } else if (idle > kIdleFrames && !points.empty()) {
                const eng::Vec2 at = points[next++ % points.size()];
                if (next % 2 == 0) {
                    finger.Tap(at);
                } else {
                    finger.Press(at);
                }
            }
            engine().Frame(kFrame);
        }
    }

    static std::vector<eng::Vec2> PressPoints() {
        eng::SceneObject* pause = eng::Find("Btn_Setting");
        const float w = static_cast<float>(eng::Screen::width());
        const float h = static_cast<float>(eng::Screen::height());
        std::vector<eng::Vec2> points;
        for (int row = 0; row < 9; ++row) {
            for (int column = 0; column < 5; ++column) {
                // Rows in a shuffled order, so that holds and taps reach every part of the screen.
                const eng::Vec2 at{w * (0.1f + 0.2f * static_cast<float>(column)),
                                   h * (0.05f + 0.1f * static_cast<float>((row * 4) % 9))};
                if (pause != nullptr && eng::RectTransform::Of(*pause).Contains(at)) continue;
                points.push_back(at);
            }
        }
        return points;
    }

    StageRun run_;
    bool watching_ = false;
};

TEST_P(StageControllerTest, TheFirstOutcomeStandsAndNothingAfterItChangesTheStage) {
    ASSERT_TRUE(bot::HasSolver(Scene()));
    for (const Ending& ending : Endings()) {
        SCOPED_TRACE(Scene() + " " + ending.name);
        const StageRun quiet = Play(ending, false);
        const StageRun pressed = Play(ending, true);
        ASSERT_TRUE(quiet.decided);
        ASSERT_TRUE(pressed.decided);
        EXPECT_TRUE(pressed.reported) << "reported within " << kWatchFrames << " frames of the decision";
        EXPECT_EQ(pressed.reportedLost, pressed.decidedLost) << "the decided outcome is the one reported";
        EXPECT_LE(pressed.outcomeClips, 1) << "one outcome clip at most";
        if (pressed.outcomeClips > 0) {
            EXPECT_EQ(pressed.outcomeClip, pressed.decidedLost ? "Fail" : "Clear");
        }
        EXPECT_EQ(pressed.decidedLost, quiet.decidedLost);
        EXPECT_EQ(pressed.clipsAfter, quiet.clipsAfter) << "presses after the decision made a sound";
        EXPECT_EQ(pressed.shownAtEnd, quiet.shownAtEnd) << "presses after the decision showed or hid something";
    }
}

INSTANTIATE_TEST_SUITE_P(EveryMiniGame, StageControllerTest, ::testing::Range(0, kMiniGameCount),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return std::string(kMiniGames[static_cast<size_t>(info.param)].scene);
                         });

}  // namespace
