#pragma once
// The desktop platform: at the start of every frame it reads SDL's events and turns them
// into the engine's input and application events. Touches and mouse positions are mapped
// through the letterbox to game-screen pixels (origin bottom-left, y up); the mouse events
// SDL makes up from touches are ignored, and the first real touch marks the device as a
// touch screen. Minimising, hiding (a browser tab in the background) or losing focus pauses
// the application; restoring, showing or regaining focus resumes it; closing the window asks
// the engine to quit; F11 toggles full screen; Esc calls the hook the game sets. It also
// applies the screen's "never sleep" request.
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/Engine.h"
#include "engine/internal/Letterbox.h"

namespace eng {

class SdlWindow;

class SdlPlatform : public EngineSystem {
public:
    explicit SdlPlatform(std::shared_ptr<SdlWindow> window);

    void BeginFrame() override;
    void PollEvents();
    void SetEscapeHandler(std::function<void()> handler) { onEscape_ = std::move(handler); }
    bool minimized() const { return minimized_; }
    // The game screen inside the window, in window units.
    Letterbox letterbox() const;
    // A point given in fractions of the window (0..1 from the top-left, as SDL gives fingers),
    // in game-screen pixels.
    Vec2 WindowShareToGame(Vec2 share) const;
    SdlWindow& window() const { return *window_; }

private:
    struct Events;  // SDL's events, read in SdlPlatform.cpp so that SDL stays out of this header
    void SetPaused(bool paused);
    int FingerId(int64_t finger, bool add);  // SDL's finger id; -1: not down (and not added)
    void ReleaseFinger(int64_t finger);
    void ApplySleepRequest();

    std::shared_ptr<SdlWindow> window_;
    std::function<void()> onEscape_;
    std::vector<std::pair<int64_t, int>> fingers_;  // SDL's ids → small finger ids
    bool paused_ = false;
    bool minimized_ = false;
    int sleepState_ = -1;  // the "never sleep" request last applied (-1: none yet)
};

}  // namespace eng
