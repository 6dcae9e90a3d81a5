// Frame cost of the off-screen software renderer at the design resolution (1080 x 1920):
// a busy world of 500 sprites and a user interface of 30 labels, split into building the
// frame's draw list and rasterising it; and the same frame shown in an SDL window. Also
// counts heap allocations per steady frame (SDL's own included).
#include <benchmark/benchmark.h>

#include <SDL.h>

#include <atomic>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <new>
#include <string>

#include "engine/Engine.h"
#include "engine/internal/SdlRenderBackend.h"
#include "engine/internal/SdlWindow.h"
#include "engine/internal/SoftwareRasterizer.h"
#include "engine/internal/SoftwareRenderBackend.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Screen.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "engine/scene/Resources.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiCanvas.h"

namespace {
std::atomic<long> g_allocations{0};
}  // namespace

// GCC takes the malloc behind the replaced operator new for a mismatch with its free.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t n) {
    ++g_allocations;
    if (void* p = std::malloc(n ? n : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
#pragma GCC diagnostic pop

namespace {

// SDL allocates through these, so its allocations count too (they wrap the same heap, so
// blocks SDL took before they were installed are freed safely).
void* CountedMalloc(size_t n) { return ++g_allocations, std::malloc(n); }
void* CountedCalloc(size_t n, size_t size) { return ++g_allocations, std::calloc(n, size); }
void* CountedRealloc(void* p, size_t n) { return ++g_allocations, std::realloc(p, n); }
void Free(void* p) { std::free(p); }
const bool g_sdlCounted = SDL_SetMemoryFunctions(CountedMalloc, CountedCalloc, CountedRealloc, Free) == 0;

}  // namespace

namespace {

using namespace eng;

constexpr int kSprites = 500;
constexpr int kTexts = 30;
constexpr int kSpriteTexels = 96;  // about one world unit: 92 screen pixels across

// A disc with a soft edge: opaque inside, blended at the rim, empty in the corners, like
// most of the game's art.
std::shared_ptr<Sprite> Disc(Color c) {
    auto t = std::make_shared<Texture>(kSpriteTexels, kSpriteTexels);
    const float r = kSpriteTexels / 2.0f;
    for (int y = 0; y < kSpriteTexels; ++y) {
        for (int x = 0; x < kSpriteTexels; ++x) {
            const float d = std::hypot(x + 0.5f - r, y + 0.5f - r);
            t->SetPixel(x, y, {c.r, c.g, c.b, mathf::Clamp01((r - d) / 3)});
        }
    }
    t->Apply();
    return Sprite::Create(t);
}

struct BusyScene {
    Engine engine;
    BusyScene() {
        Screen::SetSize(1080, 1920);
        SceneObject* cam = CreateObject("Main Camera");
        cam->SetTag("MainCamera");
        cam->AddComponent<Camera>()->SetBackgroundColor(Color::Hex(0x87c8f0));
        std::shared_ptr<Sprite> sprites[] = {Disc(Color::Hex(0xe0433a)), Disc(Color::Hex(0x3a6fe0)),
                                             Disc(Color::Hex(0x4be070)), Disc(Color::Hex(0xffd23c))};
        for (int i = 0; i < kSprites; ++i) {
            SceneObject* o = CreateObject("Sprite");
            // Spread over the whole view (11.25 x 20 units), every fourth one turned.
            o->transform().SetPosition({-5.6f + (i * 37 % 113) * 0.1f, -9.8f + (i * 53 % 197) * 0.1f, 0});
            if (i % 4 == 0) o->transform().SetEulerAngles({0, 0, static_cast<float>(i * 7 % 360)});
            auto* r = o->AddComponent<SpriteRenderer>();
            r->SetSprite(sprites[i % 4]);
            r->SetSortingOrder(i % 3);
        }
        Transform* canvas = &UiCanvas::Create()->transform();
        for (int i = 0; i < kTexts; ++i) {
            RectTransform& rt = RectTransform::Of(*CreateObject("Label", canvas));
            rt.SetSizeDelta({500, 60});
            rt.SetAnchoredPosition({(i % 2 == 0 ? -260.0f : 260.0f), -900.0f + (i / 2) * 120.0f});
            auto* t = rt.sceneObject().AddComponent<Text>();
            t->SetText("Score " + std::to_string(1000 + i * 37));
            t->SetFontSize(48);
            t->SetAlignment(TextAnchor::MiddleCenter);
        }
        Draw();  // first frame: textures uploaded, texts rendered
    }
    explicit BusyScene(int threads) : BusyScene() {
        backend = std::make_unique<SoftwareRenderBackend>(threads);
        Draw();
    }
    void Draw() { (backend ? *backend : RenderSystem::Get().offscreen()).Draw(RenderSystem::Get().BuildFrame()); }
    std::unique_ptr<SoftwareRenderBackend> backend;
};

// Argument: rendering threads (0: the default, one per core up to four).
void BM_SoftwareFrame500Sprites30Texts(benchmark::State& state) {
    BusyScene scene(static_cast<int>(state.range(0)));
    long allocations = 0;
    for (auto _ : state) {
        const long before = g_allocations.load();
        scene.Draw();
        allocations += g_allocations.load() - before;
    }
    state.counters["allocs_per_frame"] =
        benchmark::Counter(static_cast<double>(allocations), benchmark::Counter::kAvgIterations);
    state.counters["quads"] = static_cast<double>(RenderSystem::Get().BuildFrame().quads.size());
}
BENCHMARK(BM_SoftwareFrame500Sprites30Texts)->Arg(0)->Arg(1)->UseRealTime()->Unit(benchmark::kMillisecond);

void BM_BuildFrameOnly(benchmark::State& state) {
    BusyScene scene;
    for (auto _ : state) benchmark::DoNotOptimize(RenderSystem::Get().BuildFrame().quads.data());
}
BENCHMARK(BM_BuildFrameOnly)->Unit(benchmark::kMicrosecond);

void BM_RasterOnly(benchmark::State& state) {
    BusyScene scene(static_cast<int>(state.range(0)));
    const RenderFrame frame = RenderSystem::Get().BuildFrame();
    for (auto _ : state) scene.backend->Draw(frame);
}
BENCHMARK(BM_RasterOnly)->Arg(0)->Arg(1)->UseRealTime()->Unit(benchmark::kMillisecond);

// The busy frame shown in an SDL window of the game screen's aspect, from building the draw
// list to presenting. The video driver is the environment's (SDL_VIDEODRIVER; SDL's dummy
// driver by default: no GPU, and presenting shows nothing). Arguments: who draws the quads
// (0: the automatic choice — without a GPU the engine's software renderer, SDL only copying
// the picture; 1: SDL's renderer, as before there was a choice), the window's height in
// pixels, and 1 to draw every frame whole (the window uncovered before each: where the engine
// draws it draws only what changed, and this frame is the same every time) or 0 to draw it as
// it is (the same frame again).
void BM_WindowFrame500Sprites30Texts(benchmark::State& state) {
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    BusyScene scene;
    std::string error;
    std::shared_ptr<SdlWindow> window = SdlWindow::Open("render bench", 1080, 1920, error);
    const auto drawing = state.range(0) == 1 ? SdlRenderBackend::Drawing::Sdl : SdlRenderBackend::Drawing::Automatic;
    std::unique_ptr<SdlRenderBackend> backend = window ? SdlRenderBackend::Create(window, error, drawing) : nullptr;
    if (!backend || !g_sdlCounted) {
        state.SkipWithError(error.c_str());
        return;
    }
    const int height = static_cast<int>(state.range(1));
    SDL_SetWindowSize(window->get(), height * 9 / 16, height);
    SDL_PumpEvents();
    backend->Draw(RenderSystem::Get().BuildFrame());  // textures uploaded
    long allocations = 0;
    SDL_Event uncovered{};
    uncovered.type = SDL_WINDOWEVENT;
    uncovered.window.event = SDL_WINDOWEVENT_EXPOSED;
    uncovered.window.windowID = SDL_GetWindowID(window->get());
    for (auto _ : state) {
        if (state.range(2) == 1) {
            SDL_PushEvent(&uncovered);
            SDL_FlushEvent(SDL_WINDOWEVENT);
        }
        const long before = g_allocations.load();
        backend->Draw(RenderSystem::Get().BuildFrame());
        allocations += g_allocations.load() - before;
    }
    state.counters["allocs_per_frame"] =
        benchmark::Counter(static_cast<double>(allocations), benchmark::Counter::kAvgIterations);
    int w = 0, h = 0;
    SDL_GetWindowSizeInPixels(window->get(), &w, &h);
    state.SetLabel(backend->rendererName() + " " + std::to_string(w) + "x" + std::to_string(h));
}
BENCHMARK(BM_WindowFrame500Sprites30Texts)
    ->ArgsProduct({{0, 1}, {1920, 1632, 918}, {1, 0}})
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

// A background baked at half size (the menu's, 540 x 1170 texels) covering the whole frame,
// as every scene draws one, rasterised on one thread. Arguments: filtered (1) or nearest
// texels (0), and the frame's height: the game screen (1920), the usual window (1632, 0.85
// of a 1920-high display).
void BM_HalfSizeBackground(benchmark::State& state) {
    Engine engine;
    const std::shared_ptr<Texture> art = Resources::Load<Texture>("UI/Main/Background");
    if (!art || art->rgba8() == nullptr) {
        state.SkipWithError("no baked background");
        return;
    }
    const int height = static_cast<int>(state.range(1)), width = height * 9 / 16;
    SoftwareRasterizer raster;
    raster.Resize(width, height);
    raster.UseFiltering(state.range(0) != 0);
    // Covering: the full width, the 9:19.5 picture's top and bottom cut off.
    const float drawnHeight = width * static_cast<float>(art->height()) / static_cast<float>(art->width());
    const ScreenQuad quad{{0, (height - drawnHeight) / 2}, {static_cast<float>(width), 0}, {0, drawnHeight}};
    const SoftwareRasterizer::Source source{art->rgba8(), art->width(), art->height()};
    SoftwareRasterizer::Op op{};
    raster.PrepareDraw(quad, source, 0, 0, static_cast<float>(art->width()), static_cast<float>(art->height()),
                       Color::White(), op);
    for (auto _ : state) raster.Run(op, 0, height);
    state.SetItemsProcessed(state.iterations() * width * height);  // pixels
    state.SetLabel(std::string(op.filtered ? "filtered " : "nearest ") + std::to_string(width) + "x" +
                   std::to_string(height));
}
BENCHMARK(BM_HalfSizeBackground)->ArgsProduct({{0, 1}, {1920, 1632}})->Unit(benchmark::kMillisecond);

// A label whose text changes every frame (a running score): the cost of rendering it again.
void BM_TextChangingEveryFrame(benchmark::State& state) {
    Engine engine;
    Screen::SetSize(1080, 1920);
    RectTransform& rt = RectTransform::Of(*CreateObject("Label", &UiCanvas::Create()->transform()));
    rt.SetSizeDelta({500, 80});
    auto* t = rt.sceneObject().AddComponent<Text>();
    t->SetFontSize(64);
    int n = 0;
    for (auto _ : state) {
        t->SetText(std::to_string(++n));
        benchmark::DoNotOptimize(t->Rendered(1.0f, 500));
    }
}
BENCHMARK(BM_TextChangingEveryFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
