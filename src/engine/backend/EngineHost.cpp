#include "engine/backend/EngineHost.h"

#include <SDL.h>

#include <chrono>
#include <thread>

#if defined(__GLIBC__)
#include <malloc.h>
#endif
#if defined(__EMSCRIPTEN__)
// In the browser the page's frame callback calls Step: it paces frames with the display and
// stops while the tab is hidden, and a wait of the host's own would only block the page.
constexpr bool kHostWaits = false;
#else
constexpr bool kHostWaits = true;
#endif

#include "engine/Log.h"
#include "engine/backend/SdlPlatform.h"
#include "engine/internal/ImageLoaders.h"
#include "engine/internal/MixerAudioBackend.h"
#include "engine/internal/SdlRenderBackend.h"
#include "engine/internal/SdlWindow.h"
#include "engine/render/RenderSystem.h"

namespace eng {

namespace {

// Decoded art is large (a full-screen background is 9.6 MiB) and is released at scene loads.
// glibc raises its mmap threshold after such a block is freed, so later pictures would land
// on the heap and their memory stay with the process; a fixed threshold keeps every pixel
// buffer mapped and handed back to the system when the art goes.
void KeepLargeBuffersMapped() {
#if defined(__GLIBC__)
    mallopt(M_MMAP_THRESHOLD, EngineHost::kMappedBufferBytes);
#endif
}

}  // namespace

EngineHost::EngineHost(const HostOptions& options) : engine_(std::make_unique<Engine>()) {
    KeepLargeBuffersMapped();
    Screen::SetSize(options.screenWidth, options.screenHeight);
    engine_->SetHeadless(!options.window);
    if (options.window) OpenWindow(options);
    // Real-time frames leave the art's thread the whole cover to decode the next scene.
    if (platform_ != nullptr) RegisterImageLoaders(AheadDecoding::OnThread);
}

EngineHost::~EngineHost() = default;

void EngineHost::EndingProcess() { MixerAudioBackend::LeaveDeviceToProcessEnd(); }

void EngineHost::OpenWindow(const HostOptions& options) {
    std::shared_ptr<SdlWindow> window =
        SdlWindow::Open(options.title, options.screenWidth, options.screenHeight, error_);
    if (!window) return;
    std::unique_ptr<SdlRenderBackend> backend = SdlRenderBackend::Create(window, error_);
    if (!backend) return;
    const bool engineDraws = backend->drawing() == SdlRenderBackend::Drawing::Engine;
    Log::Info("Renderer: " + backend->rendererName() +
              (engineDraws ? ", no GPU: frames drawn by the engine's software renderer" : ", drawn by the GPU"));
    backend->ShowOnDraw(false);
    platform_ = engine_->AddSystem<SdlPlatform>(window);
    RenderSystem::Get().SetBackend(std::move(backend));
    RenderSystem::Get().textBudget().SetLimit(kTextRenderBudget);
}

bool EngineHost::Step() {
    if (engine_->quitRequested()) return false;
    if (platform_ == nullptr) {
        engine_->Frame(Engine::kHeadlessDelta);
        return !engine_->quitRequested();
    }
    if (platform_->minimized()) {
        // A minimised game stands still, as it would on a phone sent to the background.
        platform_->PollEvents();
        if (kHostWaits) SDL_Delay(kMinimizedWaitMs);
        lastTick_ = 0;
        deadline_ = 0;
        return !engine_->quitRequested();
    }
    const uint64_t now = SDL_GetPerformanceCounter();
    const double freq = static_cast<double>(SDL_GetPerformanceFrequency());
    const float dt = lastTick_ == 0 ? Engine::kHeadlessDelta : static_cast<float>((now - lastTick_) / freq);
    lastTick_ = now;
    engine_->Frame(dt);
    PaceAndShow();
    return !engine_->quitRequested();
}

// The frame is drawn already; it is shown at its deadline, and the next deadline is one period
// on from this one, not from whenever the work ended: a frame that took longer (a scene
// change) shortens the wait after it instead of pushing every later present back. A frame
// that misses its deadline is shown at once and the deadlines start again from it.
void EngineHost::PaceAndShow() {
    RenderBackend& backend = RenderSystem::Get().backend();
    const int fps = Screen::targetFrameRate();
    if (fps <= 0 || !kHostWaits) {
        backend.Show();
        return;
    }
    const uint64_t freq = SDL_GetPerformanceFrequency();
    const uint64_t period = freq / static_cast<uint64_t>(fps);
    uint64_t now = SDL_GetPerformanceCounter();
    if (deadline_ != 0 && now < deadline_) {
        const uint64_t ns = (deadline_ - now) * 1'000'000'000ull / freq;
        std::this_thread::sleep_for(std::chrono::nanoseconds(ns));
        now = deadline_;
    }
    backend.Show();
    deadline_ = now + period;
}

}  // namespace eng
