#pragma once
// The main-thread clock of the local SDKs: calls after a delay of real time, run by timed
// routines of a scene object of its own that survives scene loads. Destroying the clock
// destroys that object, so a pending call never runs after its SDK is gone.
#include <functional>
#include <string>

#include "engine/scene/Object.h"

namespace platform {

class SdkClockRunner;

class SdkClock {
public:
    explicit SdkClock(std::string objectName);
    ~SdkClock();
    SdkClock(const SdkClock&) = delete;
    SdkClock& operator=(const SdkClock&) = delete;

    // Runs fn on the main thread, in the routine phase of a frame at least realSeconds later
    // (never in the frame it was asked in); a time scale of 0 does not hold it back.
    void After(float realSeconds, std::function<void()> fn);
    // Runs fn on the main thread in the routine phase of every later frame, until the clock
    // is destroyed.
    void EveryFrame(std::function<void()> fn);

private:
    eng::Ref<SdkClockRunner> runner_;
};

}  // namespace platform
