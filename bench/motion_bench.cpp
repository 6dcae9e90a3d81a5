// Tween, path and animator costs: advancing many at once, and the churn of short tweens.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/internal/AnimatorSystem.h"
#include "engine/motion/Animator.h"
#include "engine/motion/Tweens.h"

using namespace eng;

namespace {

constexpr float kFrame = 1.0f / 60;

void PerItem(benchmark::State& state, int items, const char* counter) {
    state.counters[counter] =
        benchmark::Counter(items, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

// Runs one frame (so the frame time is set and everything has started), then times the
// system's own LateFrame step alone.
void TimeLateFrame(benchmark::State& state, Engine& engine, EngineSystem& system, int items, const char* counter) {
    engine.Frame(kFrame);
    for (auto _ : state) system.LateFrame();
    PerItem(state, items, counter);
}

// 1,000 endless local moves on root objects: the common case (UI slides, bobbing sprites).
void BM_Advance1kLocalMoves(benchmark::State& state) {
    Engine engine;
    for (int i = 0; i < 1000; ++i) {
        Tweens::LocalMoveY(CreateObject("T")->transform(), 5, 1 + i * 0.001f).SetLoops(-1, LoopType::Yoyo);
    }
    TimeLateFrame(state, engine, Tweens::Get(), 1000, "ns_per_tween");
}
BENCHMARK(BM_Advance1kLocalMoves)->Unit(benchmark::kMicrosecond);

// World moves and jumps of children: each write goes through the parent's inverse matrix.
void BM_Advance1kWorldMovesUnderParents(benchmark::State& state) {
    Engine engine;
    Transform& parent = CreateObject("Parent")->transform();
    parent.SetLocalScale({2, 2, 1});
    for (int i = 0; i < 1000; ++i) {
        Transform& t = CreateObject("T", &parent)->transform();
        if (i % 2 == 0)
            Tweens::Move(t, {3, 4, 0}, 2).SetLoops(-1, LoopType::Yoyo);
        else
            Tweens::Jump(t, {3, 0, 0}, 1, 2, 2).SetLoops(-1, LoopType::Restart);
    }
    TimeLateFrame(state, engine, Tweens::Get(), 1000, "ns_per_tween");
}
BENCHMARK(BM_Advance1kWorldMovesUnderParents)->Unit(benchmark::kMicrosecond);

// 500 endless two-step sequences (the game-over fire, the walking loop): 1,000 tweens.
void BM_Advance500Sequences(benchmark::State& state) {
    Engine engine;
    for (int i = 0; i < 500; ++i) {
        Transform& t = CreateObject("S")->transform();
        Sequence s = Tweens::NewSequence();
        s.Append(Tweens::LocalMoveY(t, -1, 0.5f)).Append(Tweens::LocalMoveY(t, 1, 0.5f));
        s.SetLoops(-1, LoopType::Restart);
    }
    TimeLateFrame(state, engine, Tweens::Get(), 1000, "ns_per_tween");
}
BENCHMARK(BM_Advance500Sequences)->Unit(benchmark::kMicrosecond);

// 1,000 tweens started and finished per frame: pooled records, so no allocation per tween.
void BM_Churn1kShortTweens(benchmark::State& state) {
    Engine engine;
    std::vector<Transform*> targets;
    for (int i = 0; i < 1000; ++i) targets.push_back(&CreateObject("C")->transform());
    engine.Frame(kFrame);
    Tweens& tweens = Tweens::Get();
    for (auto _ : state) {
        for (Transform* t : targets) Tweens::ScaleX(*t, 2, 0.001f);
        tweens.LateFrame();
    }
    PerItem(state, 1000, "ns_per_tween");
}
BENCHMARK(BM_Churn1kShortTweens)->Unit(benchmark::kMicrosecond);

// 1,000 looping four-frame animators with a bool transition checked every frame.
void BM_Advance1kAnimators(benchmark::State& state) {
    Engine engine;
    int shown = 0;
    for (int i = 0; i < 1000; ++i) {
        auto* a = CreateObject("A")->AddComponent<Animator>();
        a->AddBool("Run_R");
        a->AddState("Idle", 0.4f).frames = {"f0", "f1", "f2", "f3"};
        a->AddState("Run", 0.4f);
        a->AddTransition("Idle", "Run").If("Run_R");
        a->SetFrameSink([&shown](const std::string&) { ++shown; });
    }
    TimeLateFrame(state, engine, AnimatorSystem::Get(), 1000, "ns_per_animator");
    benchmark::DoNotOptimize(shown);
}
BENCHMARK(BM_Advance1kAnimators)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
