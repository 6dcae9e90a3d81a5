// Practice and records: the frame that builds the practice grid or the records panel (they are
// built when first opened), a frame of the open grid, and the records file's write at the end
// of a try.
#include "FrameBench.h"

#include "BenchGame.h"
#include "core/records/RecordsMgr.h"
#include "engine/scene/SceneObject.h"
#include "ui/menu/MainScene.h"
#include "ui/menu/UI_Main_Top_Menu.h"
#include "ui/menu/UI_Records.h"
#include "ui/practice/UI_Practice.h"

using namespace eng;

namespace {

struct Menu : framebench::BenchGame {
    Menu() : BenchGame(kMainSceneName, BuildMainScene) {
        engine.RunFrames(2);
        SceneManager::LoadScene(kMainSceneName);
        engine.RunFrames(2);
    }
};

// The panel's first frame open: its Start builds every card or row.
void OpenFirstFrame(benchmark::State& state, const char* panelName) {
    Menu menu;
    for (auto _ : state) {
        state.PauseTiming();
        SceneManager::LoadScene(kMainSceneName);
        menu.engine.RunFrames(1);
        SceneObject* panel = nullptr;
        for (Transform* root : SceneManager::GetActiveScene().roots()) {
            if (Transform* found = root->FindChild(panelName)) panel = &found->sceneObject();
        }
        state.ResumeTiming();
        panel->SetActive(true);
        menu.engine.RunFrames(1);
    }
}

void BM_PracticeGridFirstFrame(benchmark::State& state) { OpenFirstFrame(state, UI_Practice::kPanelName); }
BENCHMARK(BM_PracticeGridFirstFrame)->Unit(benchmark::kMicrosecond)->Iterations(40);

void BM_RecordsPanelFirstFrame(benchmark::State& state) { OpenFirstFrame(state, UI_Records::kPanelName); }
BENCHMARK(BM_RecordsPanelFirstFrame)->Unit(benchmark::kMicrosecond)->Iterations(40);

void BM_RecordsWrite(benchmark::State& state) {
    Menu menu;
    RecordsMgr* records = RecordsMgr::Instance();
    for (auto _ : state) records->PracticeOutcome(3, true, 4200);
}
BENCHMARK(BM_RecordsWrite)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
