/*
 * Gives each test its own engine and turns touch calls into injected input followed by a frame.
 * The log capture encloses the engine's whole life, and the random seed is set again after every
 * engine start.
 */
#include "support/EngineTest.h"

#include <cstdint>
#include <cstdlib>

#include "engine/Input.h"
#include "engine/Random.h"

namespace testsupport {
namespace {
constexpr uint32_t kSeed = 12345;
}  // namespace

EngineTest::EngineTest() {
    // As under ctest: no display or sound device is needed or touched.
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    // The final 0 keeps a driver already named in the environment.
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    log_ = std::make_unique<eng::LogCapture>();
    engine_ = std::make_unique<eng::Engine>();
    eng::Random::InitState(kSeed);
}

void EngineTest::RestartEngine() {
    // Destroyed first, so that two engines never exist together; the log capture carries on across
    // the restart.
    engine_.reset();
    engine_ = std::make_unique<eng::Engine>();
    eng::Random::InitState(kSeed);
}

EngineTest::~EngineTest() {
    engine_.reset();
    log_.reset();
}

void EngineTest::LoadScene(const std::string& name, eng::SceneBuilder builder) {
    engine_->scenes().Register(name, std::move(builder));
    eng::SceneManager::LoadScene(name);
}

void EngineTest::TouchDown(eng::Vec2 p, int finger) {
    eng::Input::InjectTouchDown(finger, p);
    Frames(1);
}

void EngineTest::TouchMove(eng::Vec2 p, int finger) {
    eng::Input::InjectTouchMove(finger, p);
    Frames(1);
}

void EngineTest::TouchUp(eng::Vec2 p, int finger) {
    eng::Input::InjectTouchUp(finger, p);
    Frames(1);
}

void EngineTest::Tap(eng::Vec2 p, int finger) {
    // Down and up each run a frame, so a tap takes two.
    TouchDown(p, finger);
    TouchUp(p, finger);
}

}  // namespace testsupport
