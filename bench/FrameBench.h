#pragma once
// What the frame benchmarks share. Include it in the one source file of a benchmark program:
// it replaces the global allocation functions so every heap allocation is counted.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <new>

namespace framebench {
inline std::atomic<long> g_allocations{0};
}  // namespace framebench

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t size) {
    framebench::g_allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
#pragma GCC diagnostic pop

namespace framebench {

// A data folder of the benchmarks' own, so no run touches the player's save.
inline std::filesystem::path BenchFolder() {
    auto dir = std::filesystem::temp_directory_path() / "minigames-bench";
    std::filesystem::create_directories(dir);
    return dir;
}

// Times `frame` (one engine frame plus whatever input it injects) and reports the heap
// allocations per frame and the share of frames that make any; `reload` runs outside the
// timing whenever `frame` returns false (the stage is over).
template <typename Frame, typename Reload>
void RunFrames(benchmark::State& state, Frame frame, Reload reload) {
    long frames = 0;
    long allocations = 0;
    long allocatingFrames = 0;
    for (auto _ : state) {
        const long before = g_allocations.load(std::memory_order_relaxed);
        const bool goOn = frame();
        const long made = g_allocations.load(std::memory_order_relaxed) - before;
        allocations += made;
        allocatingFrames += made > 0;
        ++frames;
        if (!goOn) {
            state.PauseTiming();
            reload();
            state.ResumeTiming();
        }
    }
    state.counters["allocs/frame"] = static_cast<double>(allocations) / static_cast<double>(frames);
    state.counters["allocating_frames"] = static_cast<double>(allocatingFrames) / static_cast<double>(frames);
}

}  // namespace framebench
