// Loaded before SDL (LD_PRELOAD) into a windowed program, it notes the moment of every frame
// handed to the display (SDL_UpdateWindowSurface, SDL_UpdateWindowSurfaceRects,
// SDL_RenderPresent) and at exit prints how evenly they came:
//   LD_PRELOAD=build/bench/bench/libpresent_times.so minigames --autoplay=random --stages 30
// A window that shows nothing new hands nothing over, so a gap of two or three frame periods
// is frames that were not shown, not a late one: a present is late when its gap is more than
// kLateMs past a whole number of periods of 1/60 s, and of the late ones, how many followed a
// pacing sleep that woke late (the machine) and how many followed no sleep (the frame's work
// ran past its deadline: the program). PRESENT_TIMES_FILE=<file> also writes each present's
// moment, how long the call took and how late the sleep before it woke (-1: none), in
// milliseconds, one a line.
#include <SDL.h>
#include <dlfcn.h>
#include <time.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

constexpr double kPeriodMs = 1000.0 / 60.0;
constexpr double kLateMs = 17.5 - kPeriodMs;

double NowMs() {
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) * 1e-6;
}

// The last sleep of this thread since its last present: how late it woke (ms past what it
// asked for), or below zero when it did not sleep.
thread_local double t_sleptLate = -1;

struct Record {
    std::vector<double> at;     // when each frame was handed over
    std::vector<double> spent;  // how long the display took it (the call)
    std::vector<double> woke;   // how late the sleep before it woke; below zero: no sleep
    void Note(double start) {
        at.push_back(start);
        spent.push_back(NowMs() - start);
        woke.push_back(t_sleptLate);
        t_sleptLate = -1;
    }
    ~Record() {
        if (const char* file = std::getenv("PRESENT_TIMES_FILE")) {
            if (std::FILE* f = std::fopen(file, "w")) {
                for (size_t i = 0; i < at.size(); ++i) std::fprintf(f, "%.3f %.3f %.3f\n", at[i], spent[i], woke[i]);
                std::fclose(f);
            }
        }
        int late = 0, over = 0, wokeLate = 0, unslept = 0;
        double longest = 0, worstLate = 0;
        for (size_t i = 1; i < at.size(); ++i) {
            const double gap = at[i] - at[i - 1];
            const double past = gap - std::max(1.0, std::floor(gap / kPeriodMs + 0.5)) * kPeriodMs;
            if (gap > 17.5) ++over;
            if (past > kLateMs) {
                ++late;
                worstLate = std::max(worstLate, past);
                // Who made it late: a sleep that woke past its time (the machine's scheduler),
                // or no sleep at all (the frame's work ran past its deadline).
                if (woke[i] < 0)
                    ++unslept;
                else if (woke[i] > kLateMs)
                    ++wokeLate;
            }
            longest = std::max(longest, gap);
        }
        std::fprintf(stderr,
                     "presents %zu, late %d (over 17.5 ms past a whole number of frames; the latest %.2f ms past; "
                     "%d after a sleep that woke late, %d after work past its deadline, no sleep); "
                     "gaps over 17.5 ms %d, the longest %.2f ms\n",
                     at.size(), late, worstLate, wokeLate, unslept, over, longest);
    }
};

Record& Presents() {
    static Record r;
    return r;
}

template <typename F>
F Next(const char* name) {
    return reinterpret_cast<F>(dlsym(RTLD_NEXT, name));
}

}  // namespace

extern "C" {

// The pacing sleeps (std::this_thread::sleep_for and SDL_Delay both come here).
int nanosleep(const timespec* request, timespec* remaining) {
    static auto next = Next<int (*)(const timespec*, timespec*)>("nanosleep");
    const double start = NowMs();
    const int result = next(request, remaining);
    const double asked = static_cast<double>(request->tv_sec) * 1e3 + static_cast<double>(request->tv_nsec) * 1e-6;
    t_sleptLate = std::max(0.0, NowMs() - start - asked);
    return result;
}

int SDL_UpdateWindowSurface(SDL_Window* window) {
    static auto next = Next<int (*)(SDL_Window*)>("SDL_UpdateWindowSurface");
    const double start = NowMs();
    const int result = next(window);
    Presents().Note(start);
    return result;
}

int SDL_UpdateWindowSurfaceRects(SDL_Window* window, const SDL_Rect* rects, int count) {
    static auto next = Next<int (*)(SDL_Window*, const SDL_Rect*, int)>("SDL_UpdateWindowSurfaceRects");
    const double start = NowMs();
    const int result = next(window, rects, count);
    Presents().Note(start);
    return result;
}

void SDL_RenderPresent(SDL_Renderer* renderer) {
    static auto next = Next<void (*)(SDL_Renderer*)>("SDL_RenderPresent");
    const double start = NowMs();
    next(renderer);
    Presents().Note(start);
}
}
