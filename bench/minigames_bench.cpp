// Frame costs of the belt parade (Game2), the grape shaking (Game4), the window wiping
// (Game6) and the pests' flight (Game7), update only (headless), with the heap allocations
// each steady frame makes.
#include "FrameBench.h"

#include "core/run/DataMgr.h"
#include "core/run/ScenesMgr.h"
#include "engine/Engine.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/render/Screen.h"
#include "engine/render/ScreenQuad.h"
#include "engine/ui/RectTransform.h"
#include "kit/SceneKit.h"
#include "minigames/game02/Game2Scene.h"
#include "minigames/game04/Game4Scene.h"
#include "minigames/game06/Game6Scene.h"
#include "minigames/game06/Scratch.h"
#include "minigames/game07/Game7Scene.h"
#include "platform/Storage.h"
#include "services/LongLivedServices.h"

using namespace eng;

namespace {

constexpr float kFrame = 1.0f / 60;

// An engine with the long-lived services, quiet, at the design screen size.
struct Game {
    Game() {
        Log::SetPrintLevel(LogLevel::Error);
        platform::Storage::UseFolder(framebench::BenchFolder());
        Screen::SetSize(Screen::kDesignWidth, Screen::kDesignHeight);
        engine.scenes().Register("Boot", [] { CreateLongLivedServices(); });
        engine.scenes().Register("GameOver", [] { scenekit::CreateFade(scenekit::CreateCanvas()); });
        engine.scenes().Register("Game2", BuildGame2Scene);
        engine.scenes().Register("Game4", BuildGame4Scene);
        engine.scenes().Register("Game6", BuildGame6Scene);
        engine.scenes().Register("Game7", BuildGame7Scene);
        SceneManager::LoadScene("Boot");
    }
    void Load(const char* scene, float warmUp) {
        SceneManager::LoadScene(scene);
        engine.RunSeconds(warmUp);
    }
    Engine engine;
};

// Loading a scene and its first frame, where the controllers set up (Game6 copies its layer).
void BM_SceneLoadAndFirstFrame(benchmark::State& state, const char* scene) {
    Game game;
    for (auto _ : state) {
        SceneManager::LoadScene(scene);
        game.engine.Frame(kFrame);
    }
}
BENCHMARK_CAPTURE(BM_SceneLoadAndFirstFrame, Game2, "Game2")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_SceneLoadAndFirstFrame, Game4, "Game4")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_SceneLoadAndFirstFrame, Game6, "Game6")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_SceneLoadAndFirstFrame, Game7, "Game7")->Unit(benchmark::kMicrosecond);

// The parade: fruits riding across, the belt scrolling (the first 2.5 s of stage 20).
void BM_Game2ParadeFrame(benchmark::State& state) {
    Game game;
    auto reload = [&] {
        DataMgr::Instance()->m_nStage = 20;
        game.Load("Game2", 0.1f);
    };
    reload();
    int frames = 0;
    framebench::RunFrames(
        state,
        [&] {
            game.engine.Frame(kFrame);
            return ++frames % 150 != 0;
        },
        reload);
}
BENCHMARK(BM_Game2ParadeFrame)->Unit(benchmark::kMicrosecond);

// Tapping: a finger lifted every fourth frame over the vine, bunches falling and shaking;
// seven taps, so the stage never ends inside the timing.
void BM_Game4TappingFrame(benchmark::State& state) {
    Game game;
    auto reload = [&] { game.Load("Game4", 2.05f); };
    reload();
    int frames = 0;
    framebench::RunFrames(
        state,
        [&] {
            const Vec2 at{540, 700};
            if (frames % 4 == 0) Input::InjectTouchDown(0, at);
            if (frames % 4 == 2) Input::InjectTouchUp(0, at);
            game.engine.Frame(kFrame);
            return ++frames % 28 != 0;
        },
        reload);
}
BENCHMARK(BM_Game4TappingFrame)->Unit(benchmark::kMicrosecond);

// Rubbing: a finger sweeping the pane in strokes one brush apart, 30 pixels a frame.
void BM_Game6RubbingFrame(benchmark::State& state) {
    Game game;
    Scratch* scratch = nullptr;
    float x = 0, y = 0;
    auto reload = [&] {
        game.Load("Game6", 0.6f);
        scratch = FindObjectOfType<Scratch>();
        x = 0;
        y = static_cast<float>(scratch->brushSize);
    };
    reload();
    framebench::RunFrames(
        state,
        [&] {
            const ScreenQuad q = scratch->rect->screenQuad();
            const Vec2 at = q.origin + Vec2{x, y};
            if (x == 0)
                Input::InjectTouchDown(0, at);
            else
                Input::InjectTouchMove(0, at);
            game.engine.Frame(kFrame);
            x += 30;
            if (x > q.axisU.x) {
                Input::InjectTouchUp(0, at);
                x = 0;
                y += 2.0f * static_cast<float>(scratch->brushSize);
            }
            return !scratch->m_bGameEnd && y < q.axisV.y;
        },
        reload);
}
BENCHMARK(BM_Game6RubbingFrame)->Unit(benchmark::kMicrosecond);

// The pests' flight on hard: nine pests on their paths, a finger coming down on an empty
// corner of the pond every fourth frame, so every pest runs its point query; the stage runs
// out its bar (reloaded outside the timing).
void BM_Game7FlightFrame(benchmark::State& state) {
    Game game;
    DataMgr::Instance()->m_bDifficulty = true;
    auto reload = [&] {
        while (ScenesMgr::Instance()->m_bSceneChanging) game.engine.Frame(kFrame);
        game.Load("Game7", 0.1f);
    };
    reload();
    int frames = 0;
    framebench::RunFrames(
        state,
        [&] {
            const Vec2 corner{30, 30};
            if (frames % 4 == 0) Input::InjectTouchDown(0, corner);
            if (frames % 4 == 2) Input::InjectTouchUp(0, corner);
            game.engine.Frame(kFrame);
            ++frames;
            return !ScenesMgr::Instance()->m_bSceneChanging;
        },
        reload);
}
BENCHMARK(BM_Game7FlightFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
