// Core engine costs: Update dispatch, routine resumes, delayed calls, instantiation.
#include <benchmark/benchmark.h>

#include "engine/Engine.h"
#include "engine/Log.h"

using namespace eng;

namespace {

// Times four engine operations on many tiny objects, so that the engine's own work outweighs the
// components'. Each benchmark builds its own Engine before creating any object, then times whole
// frames or, for templates, the instantiation alone. Spinner is the cheap per-frame load, while
// Waiter serves both the routine and the delayed-call runs. The counters divide the measured time
// by the number of operations in an iteration.
class Spinner : public Component {
public:
    float angle = 0;

protected:
    void Update() override { angle += 0.5f; }
};

class Waiter : public Component {
public:
    int resumes = 0;
    // Never finishes, so a single StartRoutine supplies a resume for every timed frame.
    Routine Loop() {
        for (;;) {
            co_await NextFrame{};
            ++resumes;
        }
    }
    void Ping() { ++resumes; }

protected:
    // Invoke finds its target by string, so this name must match the one BM_DelayedCalls1k passes.
    void Awake() override { Expose("Ping", &Waiter::Ping); }
};

void BM_UpdateDispatch10k(benchmark::State& state) {
    Engine engine;
    for (int i = 0; i < 10000; ++i) CreateObject("O")->AddComponent<Spinner>();
    // One frame before the loop keeps first-frame work out of the timing.
    engine.Frame(1.0f / 60);
    for (auto _ : state) engine.Frame(1.0f / 60);
    // Inverting the rate gives seconds per component: a 50 us frame over 10000 components reports
    // 5 ns.
    state.counters["ns_per_component"] =
        benchmark::Counter(10000, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_UpdateDispatch10k)->Unit(benchmark::kMicrosecond);

void BM_RoutineResume1k(benchmark::State& state) {
    Engine engine;
    for (int i = 0; i < 1000; ++i) {
        auto* w = CreateObject("W")->AddComponent<Waiter>();
        w->StartRoutine(w->Loop());
    }
    engine.Frame(1.0f / 60);
    for (auto _ : state) engine.Frame(1.0f / 60);
    state.counters["ns_per_resume"] =
        benchmark::Counter(1000, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_RoutineResume1k)->Unit(benchmark::kMicrosecond);

void BM_DelayedCalls1k(benchmark::State& state) {
    Engine engine;
    std::vector<Waiter*> waiters;
    for (int i = 0; i < 1000; ++i) waiters.push_back(CreateObject("W")->AddComponent<Waiter>());
    engine.Frame(1.0f / 60);
    for (auto _ : state) {
        for (Waiter* w : waiters) w->Invoke("Ping", 0);
        engine.Frame(1.0f / 60);
    }
    state.counters["ns_per_call"] =
        benchmark::Counter(1000, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_DelayedCalls1k)->Unit(benchmark::kMicrosecond);

void BM_Instantiate20ObjectTemplate(benchmark::State& state) {
    Engine engine;
    ObjectTemplate tmpl = [] {
        SceneObject* root = CreateObject("Root");
        root->AddComponent<Spinner>();
        for (int i = 0; i < 19; ++i) CreateObject("Part", &root->transform())->AddComponent<Spinner>();
        return root;
    };
    std::vector<SceneObject*> made;
    for (auto _ : state) {
        for (int i = 0; i < 100; ++i) made.push_back(Instantiate(tmpl));
        // Clean-up is untimed, and it empties the list so that no destroyed object is destroyed
        // again next iteration.
        state.PauseTiming();
        for (SceneObject* o : made) Destroy(o);
        made.clear();
        engine.Frame(1.0f / 60);
        state.ResumeTiming();
    }
    // 100 copies of a root with 19 parts make 2000 objects.
    state.counters["ns_per_object"] =
        benchmark::Counter(2000, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_Instantiate20ObjectTemplate)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
