#pragma once
// Frame time. Game time follows the time scale (0 pauses it); real time does not. The engine
// advances the clock once per frame; inside FixedUpdate, deltaTime() reads the fixed step.
// The game clock runs at timeScale() × baseTimeScale(): the game pauses and resumes with the
// time scale (0 and 1), while the base is the player's chosen speed, which a pause, a resume
// or a scene change leaves as it is. Real time follows neither.
#include <cstdint>

namespace eng {

class Time {
public:
    static constexpr float kFixedDeltaTime = 0.02f;
    // A frame longer than this (a breakpoint, a hitch) counts as this much game time, so
    // physics and gameplay never take one giant step.
    static constexpr float kMaximumDeltaTime = 1.0f / 3.0f;

    static float deltaTime();
    static float unscaledDeltaTime() { return unscaledDelta_; }
    static float fixedDeltaTime() { return kFixedDeltaTime; }
    static double time() { return time_; }                  // game time since start
    static double unscaledTime() { return unscaledTime_; }  // real time since start
    static double fixedTime() { return fixedTime_; }
    static float timeScale() { return timeScale_; }
    static void setTimeScale(float s) { timeScale_ = s < 0 ? 0 : s; }
    static float baseTimeScale() { return baseScale_; }
    static void setBaseTimeScale(float s) { baseScale_ = s < 0 ? 0 : s; }
    static uint64_t frameCount() { return frameCount_; }
    static bool inFixedStep() { return inFixed_; }

private:
    friend class Engine;
    static void Reset();
    static void BeginFrame(float unscaledDelta);

    static inline float delta_ = 0, unscaledDelta_ = 0, timeScale_ = 1, baseScale_ = 1;
    static inline double time_ = 0, unscaledTime_ = 0, fixedTime_ = 0;
    static inline uint64_t frameCount_ = 0;
    static inline bool inFixed_ = false;
};

}  // namespace eng
