#include "engine/Time.h"

#include <algorithm>

namespace eng {

// The fixed step stays one length (the physics rules depend on it); a slower clock runs fewer
// steps per second instead.
float Time::deltaTime() { return inFixed_ ? kFixedDeltaTime * (timeScale_ > 0 ? 1.0f : 0.0f) : delta_; }

void Time::Reset() {
    delta_ = unscaledDelta_ = 0;
    timeScale_ = baseScale_ = 1;
    time_ = unscaledTime_ = fixedTime_ = 0;
    frameCount_ = 0;
    inFixed_ = false;
}

void Time::BeginFrame(float unscaledDelta) {
    unscaledDelta_ = std::max(0.0f, unscaledDelta);
    delta_ = std::min(unscaledDelta_, kMaximumDeltaTime) * timeScale_ * baseScale_;
    time_ += delta_;
    unscaledTime_ += unscaledDelta_;
    ++frameCount_;
}

}  // namespace eng
