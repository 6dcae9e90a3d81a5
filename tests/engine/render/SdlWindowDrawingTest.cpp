// Who draws the window's frames, on SDL's dummy video driver (SDL's software renderer, no
// GPU): the engine's software renderer by default, SDL's renderer when asked. Both must
// show the same picture, letterboxed, whatever the window's size.
#include <gtest/gtest.h>

#include <SDL.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Log.h"
#include "engine/backend/EngineHost.h"
#include "engine/backend/SdlPlatform.h"
#include "engine/internal/SdlRenderBackend.h"
#include "engine/internal/SdlWindow.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Screen.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "support/UiTest.h"

namespace {

using namespace eng;
using Drawing = SdlRenderBackend::Drawing;
using testsupport::SameColor;

// The choice rests on the renderer's flags and OpenGL's renderer name. The software flag settles
// it alone; an accelerated renderer still counts as no GPU when its name is a known
// processor-based one such as llvmpipe. An empty name on an accelerated renderer leaves the
// drawing to SDL.
TEST(SdlWindowDrawingChoice, TheEngineDrawsWhenNoGpuIsBehindTheRenderer) {
    struct Case {
        Uint32 flags;
        const char* openGl;
        Drawing expected;
    } cases[] = {
        {SDL_RENDERER_SOFTWARE | SDL_RENDERER_TARGETTEXTURE, "", Drawing::Engine},
        {SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC, "llvmpipe (LLVM 15.0.6, 256 bits)", Drawing::Engine},
        {SDL_RENDERER_ACCELERATED, "Google SwiftShader", Drawing::Engine},
        {SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC, "AMD Radeon RX 580 (radeonsi, polaris10)", Drawing::Sdl},
        {SDL_RENDERER_ACCELERATED, "", Drawing::Sdl},  // Direct3D, Metal
    };
    for (const Case& c : cases) {
        EXPECT_EQ(SdlRenderBackend::AutomaticFor(c.flags, c.openGl), c.expected) << c.openGl << " " << c.flags;
    }
}

#ifdef __linux__
// Points the lookup at a made-up device folder, so the result doesn't depend on the machine
// running the test.
TEST(SdlWindowDrawingChoice, AGpuIsSeenOnlyThroughItsDeviceNodes) {
    namespace fs = std::filesystem;
    const fs::path root = fs::path(::testing::TempDir()) / "gpu_devices";
    struct Case {
        const char* node;  // made below the fake device folder; empty: none
        bool gpu;
    } cases[] = {
        {"", false},
        {"dri/by-path", false},  // the folder alone, without a card
        {"dri/renderD128", true},
        {"dri/card0", true},
        {"nvidiactl", true},
        {"dxg", true},
        {"null", false},
    };
    for (const Case& c : cases) {
        fs::remove_all(root);
        // The folder is rebuilt for each case so that no earlier node remains, and dri exists even
        // in the case with no node, which must still report no GPU.
        fs::create_directories(root / "dri");
        // Opening the stream creates the node as a plain file; it is closed again before the
        // lookup.
        if (*c.node != '\0') std::ofstream(root / c.node).put('\n');
        EXPECT_EQ(SdlRenderBackend::GpuDevicePresent(root.string()), c.gpu) << c.node;
    }
    fs::remove_all(root);
    EXPECT_FALSE(SdlRenderBackend::GpuDevicePresent(root.string())) << "a folder that is not there";
}
#endif

TEST(SdlWindowDrawingChoice, TheHostSaysOnceWhichWayFramesAreDrawn) {
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    // Must exist before the host, or a line logged while the host starts would be missed.
    LogCapture log;
    EngineHost host(HostOptions{.window = true});
    ASSERT_TRUE(host.ok()) << host.error();
    host.Step();
    host.Step();
    const auto& backend = static_cast<SdlRenderBackend&>(RenderSystem::Get().backend());
    EXPECT_EQ(backend.drawing(), Drawing::Engine);
    EXPECT_EQ(log.CountExact("Renderer: software, no GPU: frames drawn by the engine's software renderer"), 1);
    // Two steps have run, so a line logged per frame would show up as a second one here.
    EXPECT_EQ(log.Count(LogLevel::Info), 1);
}

// Runs each TEST_P once per way of drawing, with the parameter forcing the way instead of leaving
// it to the automatic choice.
class SdlWindowDrawingTest : public testsupport::UiTest, public ::testing::WithParamInterface<Drawing> {
protected:
    void SetUp() override {
        std::string error;
        window_ = SdlWindow::Open("test", 1080, 1920, error);
        ASSERT_TRUE(window_) << error;
        std::unique_ptr<SdlRenderBackend> backend = SdlRenderBackend::Create(window_, error, GetParam());
        ASSERT_TRUE(backend) << error;
        // Taken before the move below. RenderSystem owns the backend from then on, and this
        // pointer is valid only while it stays installed.
        backend_ = backend.get();
        RenderSystem::Get().SetBackend(std::move(backend));
    }
    // Resizes and renders directly, with no host and no event handling between, so the backend
    // itself has to notice the new size.
    void Show(int windowWidth, int windowHeight) {
        SDL_SetWindowSize(window_->get(), windowWidth, windowHeight);
        RenderSystem::Get().Render();
    }

    // Shared with the backend, which was created from the same window.
    std::shared_ptr<SdlWindow> window_;
    SdlRenderBackend* backend_ = nullptr;
};

TEST_P(SdlWindowDrawingTest, ShowsTheFrameLetterboxedAtAnyWindowSize) {
    EXPECT_EQ(backend_->drawing(), GetParam());
    const Color sky{0.2f, 0.4f, 0.8f};
    AddCamera(sky);
    auto* sprite = CreateObject("Sprite")->AddComponent<SpriteRenderer>();
    sprite->SetSprite(SolidSprite(300, 300, {1, 0, 0}));                 // 3 units: 288 pixels at the centre
    AddImage("Veil", canvas(), {0, 700}, {1080, 400}, {0, 0, 1, 0.5f});  // untextured, blended
    AddImage("Floor", canvas(), {0, -800}, {1080, 200})->SetSprite(SolidSprite(4, 4, {0, 1, 0}));
    const Color veiled{0.1f, 0.2f, 0.9f};
    struct Size {
        int width, height;
        std::optional<Vec2> bar;  // a game-screen point just outside the game area, on a bar
    } sizes[] = {
        {1000, 1000, Vec2{-30, 960}},  // shrunk, bars left and right
        {1080, 1920, std::nullopt},    // the game screen itself
        {1200, 2400, Vec2{540, -30}},  // stretched, bars above and below
        {300, 400, Vec2{-30, 960}},    // far smaller, after a larger one
    };
    for (const Size& s : sizes) {
        SCOPED_TRACE(std::to_string(s.width) + "x" + std::to_string(s.height));
        Show(s.width, s.height);
        EXPECT_TRUE(SameColor(backend_->ReadPixel(540, 960), {1, 0, 0}));
        EXPECT_TRUE(SameColor(backend_->ReadPixel(540, 1100), {1, 0, 0}));
        EXPECT_TRUE(SameColor(backend_->ReadPixel(540, 1250), sky));
        EXPECT_TRUE(SameColor(backend_->ReadPixel(100, 960), sky));
        EXPECT_TRUE(SameColor(backend_->ReadPixel(300, 1660), veiled));
        EXPECT_TRUE(SameColor(backend_->ReadPixel(800, 160), {0, 1, 0}));
        if (s.bar) {
            EXPECT_TRUE(
                SameColor(backend_->ReadPixel(static_cast<int>(s.bar->x), static_cast<int>(s.bar->y)), {0, 0, 0}));
        }
    }
}

TEST_P(SdlWindowDrawingTest, BarsAreBlackEvenWhereAnEarlierFrameDrew) {
    AddCamera({1, 1, 1});
    Screen::SetSize(1080, 1080);  // a square game screen fills the square window
    Show(1000, 1000);
    EXPECT_TRUE(SameColor(backend_->ReadPixel(10, 540), {1, 1, 1}));
    // The game area narrows to 562.5 of the window's 1000 pixels. The strips beside it were white
    // a frame ago and must be painted over, not just left out.
    Screen::SetSize(1080, 1920);
    Show(1000, 1000);
    EXPECT_TRUE(SameColor(backend_->ReadPixel(-30, 960), {0, 0, 0}));
    EXPECT_TRUE(SameColor(backend_->ReadPixel(10, 960), {1, 1, 1}));
}

// Where the engine draws, a frame after another is drawn only where it changed: it must show
// what drawing it whole shows (as after the window is uncovered).
TEST_P(SdlWindowDrawingTest, AChangedFrameShowsWhatAWholeDrawingShows) {
    const Color sky{0.2f, 0.4f, 0.8f};
    AddCamera(sky);
    SceneObject* o = CreateObject("Sprite");
    o->AddComponent<SpriteRenderer>()->SetSprite(SolidSprite(100, 100, {1, 0, 0}));
    AddImage("Bar", canvas(), {0, -700}, {1080, 100}, {0, 1, 0, 0.5f});
    Show(1000, 1000);  // scaled into the window
    o->transform().SetPosition({0, 6, 0});
    RenderSystem::Get().Render();
    RenderSystem::Get().Render();  // nothing changed
    EXPECT_TRUE(SameColor(backend_->ReadPixel(540, 960), sky)) << "where the sprite was";
    EXPECT_TRUE(SameColor(backend_->ReadPixel(540, 960 + 6 * 96), {1, 0, 0})) << "where it is";
    auto grid = [this] {
        std::vector<Color> seen;
        for (int y = 0; y < 1920; y += 24) {
            for (int x = 0; x < 1080; x += 24) seen.push_back(backend_->ReadPixel(x, y));
        }
        return seen;
    };
    const std::vector<Color> changed = grid();
    SDL_Event uncovered{};
    uncovered.type = SDL_WINDOWEVENT;
    uncovered.window.event = SDL_WINDOWEVENT_EXPOSED;
    uncovered.window.windowID = SDL_GetWindowID(window_->get());
    SDL_PushEvent(&uncovered);
    RenderSystem::Get().Render();
    const std::vector<Color> whole = grid();
    ASSERT_EQ(changed.size(), whole.size());
    for (size_t i = 0; i < whole.size(); ++i) {
        const Color a = changed[i], b = whole[i];
        ASSERT_TRUE(a.r == b.r && a.g == b.g && a.b == b.b) << "sample " << i;
    }
}

// The lambda names the runs Sdl and Engine instead of 0 and 1; googletest accepts only letters,
// digits and underscores there.
INSTANTIATE_TEST_SUITE_P(BothWays, SdlWindowDrawingTest, ::testing::Values(Drawing::Sdl, Drawing::Engine),
                         [](const auto& info) { return info.param == Drawing::Sdl ? "Sdl" : "Engine"; });

}  // namespace
