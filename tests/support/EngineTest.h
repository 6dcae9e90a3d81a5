#pragma once
// A fresh engine per test, headless, with the log captured and chance seeded.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "engine/Engine.h"
#include "engine/Log.h"

namespace testsupport {

class EngineTest : public ::testing::Test {
protected:
    EngineTest();
    ~EngineTest() override;

    eng::Engine& engine() { return *engine_; }
    const eng::LogCapture& log() const { return *log_; }

    void Frames(int n) { engine_->RunFrames(n); }
    void Seconds(float s) { engine_->RunSeconds(s); }
    // A fresh engine in place of this one, as at the start of the test: for two runs that
    // must play alike from the same seed.
    void RestartEngine();
    // Registers a scene under the name and loads it now.
    void LoadScene(const std::string& name, eng::SceneBuilder builder);

    // Input through the same path as the platform: each call is followed by one frame.
    void TouchDown(eng::Vec2 screen, int finger = 0);
    void TouchMove(eng::Vec2 screen, int finger = 0);
    void TouchUp(eng::Vec2 screen, int finger = 0);
    void Tap(eng::Vec2 screen, int finger = 0);

private:
    std::unique_ptr<eng::LogCapture> log_;
    std::unique_ptr<eng::Engine> engine_;
};

}  // namespace testsupport
