// Frame costs of dodging the stones (Game1) and dropping the apples (Game5), update only
// (headless), with the heap allocations a steady frame makes; and the cost of loading each.
#include <cmath>

#include "FrameBench.h"
#include "core/run/DataMgr.h"
#include "core/run/ScenesMgr.h"
#include "engine/Engine.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/render/Screen.h"
#include "kit/SceneKit.h"
#include "minigames/game01/Game1Scene.h"
#include "minigames/game05/Game5Scene.h"
#include "platform/Storage.h"
#include "services/LongLivedServices.h"

using namespace eng;

namespace {

constexpr float kFrame = 1.0f / 60;

// The game's services in a quiet engine at the design screen size, and the two stages on
// their hardest setting: twelve stones in flight, five stars or apples to get.
class Stage {
public:
    explicit Stage(const char* scene) : scene_(scene) {
        Log::SetPrintLevel(LogLevel::Error);
        platform::Storage::UseFolder(framebench::BenchFolder());
        Screen::SetSize(Screen::kDesignWidth, Screen::kDesignHeight);
        engine_.scenes().Register("Boot", [] { CreateLongLivedServices(); });
        engine_.scenes().Register("GameOver", [] { scenekit::CreateFade(scenekit::CreateCanvas()); });
        engine_.scenes().Register("Game1", BuildGame1Scene);
        engine_.scenes().Register("Game5", BuildGame5Scene);
        SceneManager::LoadScene("Boot");
        DataMgr::Instance()->m_bDifficulty = true;
    }
    // A fresh stage, run past its opening (again if the stage is decided on the way); an
    // outcome first runs its scene change to the end.
    void Restart(float seconds) {
        do {
            while (Decided()) Frame();
            SceneManager::LoadScene(scene_);
            engine_.RunSeconds(seconds);
        } while (Decided() || SceneManager::GetActiveScene().name() != scene_);
    }
    // One frame; false once the stage is decided.
    bool Frame() {
        engine_.Frame(kFrame);
        return !Decided();
    }
    static bool Decided() { return ScenesMgr::Instance()->m_bSceneChanging; }

private:
    const char* scene_;
    Engine engine_;
};

// Times frames of a stage (`step` injects what it will, then runs one frame); a decided stage
// is started again outside the timing.
template <typename Step>
void TimeFrames(benchmark::State& state, Stage& stage, float warmUp, Step step) {
    long frame = 0;
    stage.Restart(warmUp);
    framebench::RunFrames(
        state, [&] { return step(frame++); }, [&] { stage.Restart(warmUp); });
}

void BM_SceneLoadAndFirstFrame(benchmark::State& state, const char* scene) {
    Stage stage(scene);
    for (auto _ : state) stage.Restart(kFrame);
}
BENCHMARK_CAPTURE(BM_SceneLoadAndFirstFrame, Game1, "Game1")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_SceneLoadAndFirstFrame, Game5, "Game5")->Unit(benchmark::kMicrosecond);

// From the last wave on (7 s in): twelve stones flying and wrapping, stars coming and
// fading, and a finger dragging the character round a circle in the lower half.
void BM_Game1DodgingFrame(benchmark::State& state) {
    Stage stage("Game1");
    TimeFrames(state, stage, 7.1f, [&stage](long frame) {
        const float a = static_cast<float>(frame) * 0.05f;
        const Vec2 at{540 + 300 * std::cos(a), 600 + 300 * std::sin(a)};
        if (frame % 120 == 0)
            Input::InjectTouchDown(0, at);
        else
            Input::InjectTouchMove(0, at);
        return stage.Frame();
    });
}
BENCHMARK(BM_Game1DodgingFrame)->Unit(benchmark::kMicrosecond);

// The crane walking and humming, a tap every 31 frames letting an apple fall wherever the
// claw is, apples landing in the basket, on the plate or below the view.
void BM_Game5DroppingFrame(benchmark::State& state) {
    Stage stage("Game5");
    TimeFrames(state, stage, 0.6f, [&stage](long frame) {
        const Vec2 sky{540, 1300};
        if (frame % 31 == 0) Input::InjectTouchDown(0, sky);
        if (frame % 31 == 1) Input::InjectTouchUp(0, sky);
        return stage.Frame();
    });
}
BENCHMARK(BM_Game5DroppingFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
