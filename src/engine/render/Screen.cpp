/*
 * Answers the static Screen calls from one state object held by the current engine, so an engine
 * has to be current when they are made. The size the game sees and the resolution it asked for are
 * separate fields: SetSize changes the first, SetResolution the second.
 */
#include "engine/render/Screen.h"

#include <algorithm>
#include <string>

#include "engine/Engine.h"
#include "engine/Log.h"

namespace eng {
namespace {

// Per engine, so every test starts from the design size.
struct ScreenState : EngineSystem {
    int width = Screen::kDesignWidth;
    int height = Screen::kDesignHeight;
    // Both stay 0 until the first SetResolution.
    int requestedWidth = 0;
    int requestedHeight = 0;
    bool requestedFullscreen = false;
    bool resolutionLogged = false;
    int targetFrameRate = 0;
    bool neverSleep = false;
};

ScreenState& State() { return Engine::Current().GetOrAddSystem<ScreenState>(); }

}  // namespace

int Screen::width() { return State().width; }
int Screen::height() { return State().height; }

void Screen::SetResolution(int width, int height, bool fullscreen) {
    ScreenState& s = State();
    s.requestedWidth = width;
    s.requestedHeight = height;
    s.requestedFullscreen = fullscreen;
    // Later calls still replace the recorded request; they just add no further log line.
    if (s.resolutionLogged) return;
    s.resolutionLogged = true;
    Log::Info("Screen: resolution " + std::to_string(width) + "x" + std::to_string(height) +
              (fullscreen ? " full screen" : " windowed") + " requested; the game screen stays " +
              std::to_string(s.width) + "x" + std::to_string(s.height) + " in a window the user sizes");
}

int Screen::requestedWidth() { return State().requestedWidth; }
int Screen::requestedHeight() { return State().requestedHeight; }
bool Screen::requestedFullscreen() { return State().requestedFullscreen; }

// Negative rates are stored as 0, so readers have a single value for "no cap": -1 reads back as 0.
void Screen::SetTargetFrameRate(int fps) { State().targetFrameRate = std::max(fps, 0); }
int Screen::targetFrameRate() { return State().targetFrameRate; }
void Screen::SetNeverSleep(bool neverSleep) { State().neverSleep = neverSleep; }
bool Screen::neverSleep() { return State().neverSleep; }

void Screen::SetSize(int width, int height) {
    ScreenState& s = State();
    // At least one pixel each way, which keeps aspect() from dividing by zero.
    s.width = std::max(width, 1);
    s.height = std::max(height, 1);
}

}  // namespace eng
