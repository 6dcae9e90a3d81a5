// Per-frame costs of the shared gameplay services: pool take/give-back cycles and a frame of
// scrolling backgrounds.
#include <benchmark/benchmark.h>

#include <memory>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "services/BG_MeshRenderer_Scroller.h"
#include "services/BG_Scroller.h"
#include "services/ObjectPoolMgr.h"

using namespace eng;

namespace {

// Times one take, activation and give-back per iteration; the set-up before the loop is not
// measured.
void BM_PoolTakeAndGiveBack(benchmark::State& state) {
    Engine engine;
    // Declared outside the scope below because the timed loop still needs it after that scope has
    // closed.
    ObjectPoolMgr* mgr = nullptr;
    {
        Engine::BuildScope scope;  // the pools fill when the manager wakes, as in a scene
        mgr = CreateObject("ObjectPoolMgr")->AddComponent<ObjectPoolMgr>();
        PoolObject pool;
        pool.ObjectName = "Game1_Monster_Bullet";
        pool.Template = [] { return CreateObject("Stone"); };
        pool.Count = 32;
        // The pool must be listed before the scope ends, since the manager fills its pools on
        // waking.
        mgr->objectpool.push_back(std::move(pool));
    }
    for (auto _ : state) {
        // Each object goes back before the next is taken, so at most one of the 32 is out at a
        // time.
        SceneObject* stone = mgr->PopPool("Game1_Monster_Bullet", nullptr);
        stone->SetActive(true);
        mgr->PushPool("Game1_Monster_Bullet", stone, nullptr);
    }
}
BENCHMARK(BM_PoolTakeAndGiveBack);

void BM_ScrollingBackgroundsFrame(benchmark::State& state) {
    Engine engine;
    // One sprite is shared by all 16 tiles, four in each of four strips.
    auto sprite = std::make_shared<Sprite>(nullptr, Rect{0, 0, 1000, 2000}, 100.0f);
    for (int strip = 0; strip < 4; ++strip) {
        auto* scroller = CreateObject("BG")->AddComponent<BG_Scroller>();
        scroller->m_fSpeed = 4;
        for (int i = 0; i < 4; ++i) {
            SceneObject* tile = CreateObject("Tile", &scroller->transform());
            tile->AddComponent<SpriteRenderer>()->SetSprite(sprite);
            // The tiles of a strip stand side by side at x = 0, 10, 20 and 30.
            tile->transform().SetPosition({10.0f * static_cast<float>(i), 0, 0});
            scroller->m_tScroller.push_back(&tile->transform());
        }
        SceneObject* sky = CreateObject("Sky");
        sky->AddComponent<MeshRenderer>();
        sky->AddComponent<BG_MeshRenderer_Scroller>()->fSpeed = 0.1f;
    }
    // Work the engine does only on its first frame stays out of the measurement.
    engine.Frame(1.0f / 60);
    for (auto _ : state) engine.Frame(1.0f / 60);
}
BENCHMARK(BM_ScrollingBackgroundsFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
