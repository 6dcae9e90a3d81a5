// Frame cost of sorting the column (Game9), update only (headless), with the heap
// allocations its frames make; and the cost of loading the scene.
#include <memory>
#include <vector>

#include "BenchGame.h"
#include "FrameBench.h"
#include "core/run/DataMgr.h"
#include "engine/Input.h"
#include "engine/render/Sprite.h"
#include "kit/SceneKit.h"
#include "minigames/game09/Game9Scene.h"
#include "minigames/game09/Game9_Control.h"

using namespace eng;

namespace {

constexpr float kFrame = 1.0f / 60;
// The bot's pace: a press every eighth frame, about seven a second.
constexpr int kFramesPerPress = 8;

struct Game : framebench::BenchGame {
    Game() : BenchGame("Game9", BuildGame9Scene) {}
    // The hardest band's column of 15, its count started.
    Game9_Control* Start() {
        DataMgr::Instance()->m_nStage = 30;
        SceneManager::LoadScene("Game9");
        engine.RunSeconds(Game9_Control::kStartDelay + 0.05f);
        return FindObjectOfType<Game9_Control>();
    }
};

// With held_art the scene's own art stays decoded between the loads, so the figure is the
// building alone; without, each load decodes the art again, as it does after another scene.
void BM_Game9SceneLoadAndFirstFrame(benchmark::State& state, bool heldArt) {
    Game game;
    std::vector<std::shared_ptr<Sprite>> held;
    if (heldArt) {
        for (const char* path :
             {"Game/Game9/Background", "Game/Game9/Glassbottle", "Game/Game9/Glassbottle_Front_Grape",
              "Game/Game9/Glassbottle_Front_Pineapple", "Game/Game9/Btn_Grape/Normal", "Game/Game9/Btn_Grape/Pressed",
              "Game/Game9/Btn_Grape/Disabled", "Game/Game9/Btn_Pineapple/Normal", "Game/Game9/Btn_Pineapple/Pressed",
              "Game/Game9/Btn_Pineapple/Disabled"}) {
            held.push_back(scenekit::Art(path));
        }
    }
    for (auto _ : state) {
        SceneManager::LoadScene("Game9");
        game.engine.Frame(kFrame);
    }
}
BENCHMARK_CAPTURE(BM_Game9SceneLoadAndFirstFrame, decoding_art, false)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Game9SceneLoadAndFirstFrame, held_art, true)->Unit(benchmark::kMicrosecond);

// Sorting: the front kind's button pressed at the bot's pace, characters running to their
// bottles and the column stepping down; the stage is reloaded before the column runs out.
void BM_Game9SortingFrame(benchmark::State& state) {
    Game game;
    Game9_Control* control = game.Start();
    int frames = 0;
    framebench::RunFrames(
        state,
        [&] {
            const int phase = frames % kFramesPerPress;
            if (phase < 2 && control->m_LGame9_Player.size() > 1) {
                const bool grape = control->m_LGame9_Player.front()->m_eCharacter == Game9_Player::CHARACTER_NUBBI;
                const Vec2 at = scenekit::ScreenCenter(*Find(grape ? "Btn_Grape" : "Btn_Pineapple"));
                if (phase == 0)
                    Input::InjectTouchDown(0, at);
                else
                    Input::InjectTouchUp(0, at);
            }
            game.engine.Frame(kFrame);
            return ++frames % (kFramesPerPress * 12) != 0;
        },
        [&] { control = game.Start(); });
}
BENCHMARK(BM_Game9SortingFrame)->Unit(benchmark::kMicrosecond);

// Between presses: characters on their way, the column stepping, nothing pressed.
void BM_Game9RunningFrame(benchmark::State& state) {
    Game game;
    auto reload = [&] {
        Game9_Control* control = game.Start();
        for (int i = 0; i < 6; ++i) control->SetBtn(control->m_LGame9_Player.front()->m_eCharacter);
    };
    reload();
    int frames = 0;
    framebench::RunFrames(
        state,
        [&] {
            game.engine.Frame(kFrame);
            return ++frames % 40 != 0;
        },
        reload);
}
BENCHMARK(BM_Game9RunningFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
