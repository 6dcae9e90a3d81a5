#pragma once
// One call to make a ready engine: in a window (the SDL platform reading events, the SDL
// renderer drawing every frame, each frame shown at a deadline one frame period after the
// one before, so the display sees even steps whatever a frame's work cost) or
// headless (no window, no drawing unless a screenshot is asked for, fixed 1/60 s frames as
// fast as the CPU allows). The game screen is screenWidth x screenHeight pixels in both.
#include <chrono>
#include <memory>
#include <string>

#include "engine/Engine.h"
#include "engine/render/Screen.h"

namespace eng {

class SdlPlatform;

struct HostOptions {
    bool window = false;
    int screenWidth = Screen::kDesignWidth;
    int screenHeight = Screen::kDesignHeight;
    std::string title = "Minigames";
};

class EngineHost {
public:
    explicit EngineHost(const HostOptions& options);
    ~EngineHost();
    EngineHost(const EngineHost&) = delete;
    EngineHost& operator=(const EngineHost&) = delete;

    // False when the window could not be made; error() says why in one line.
    bool ok() const { return error_.empty(); }
    const std::string& error() const { return error_; }
    Engine& engine() { return *engine_; }
    SdlPlatform* platform() const { return platform_; }

    // The process ends once the host is gone: the sound device is left to the system
    // (MixerAudioBackend::LeaveDeviceToProcessEnd), so ending takes no wait for it.
    static void EndingProcess();

    // Runs one frame (while the window is minimised: only reads events, and waits a little);
    // false once the engine has been asked to quit.
    bool Step();

    // How long a minimised window waits between looks at its events.
    static constexpr int kMinimizedWaitMs = 50;
    // Heap blocks from this size on are mapped on their own and unmapped when freed.
    static constexpr int kMappedBufferBytes = 128 * 1024;
    // What a shown frame may spend rendering new texts (TextBudget): with the update and the
    // drawing it keeps a scene's first frame well inside 16.7 ms.
    static constexpr std::chrono::microseconds kTextRenderBudget{3000};

private:
    void OpenWindow(const HostOptions& options);
    // Waits for the frame's deadline, then shows it.
    void PaceAndShow();

    std::unique_ptr<Engine> engine_;
    SdlPlatform* platform_ = nullptr;
    uint64_t lastTick_ = 0;
    uint64_t deadline_ = 0;  // when the next frame is shown (performance counter); 0: at once
    std::string error_;
};

}  // namespace eng
