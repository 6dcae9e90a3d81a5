// The desktop platform on SDL's dummy video driver: a real SDL window, renderer and event
// queue without a display, fed with the events a desktop would send.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdlib>
#include <memory>

#include "DemoScene.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/backend/EngineHost.h"
#include "engine/backend/SdlPlatform.h"
#include "engine/internal/SdlRenderBackend.h"
#include "engine/internal/SdlWindow.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UiCanvas.h"
#include "support/UiTest.h"

namespace {

using namespace eng;
using testsupport::SameColor;

// Keeps every pause call in order, so a test sees repeated calls as well as the values.
class PauseProbe : public Component {
public:
    std::vector<bool> calls;

protected:
    void OnApplicationPause(bool paused) override { calls.push_back(paused); }
};

// Opens a real host and window for each test. The helpers only queue SDL events; nothing reacts
// until host_->Step() takes them in, so events pushed between two steps are handled in the same
// frame.
class SdlPlatformTest : public ::testing::Test {
protected:
    SdlPlatformTest() {
        // Must run before the host starts SDL's video. The last argument 0 keeps a driver already
        // set in the environment.
        setenv("SDL_VIDEODRIVER", "dummy", 0);
        host_ = std::make_unique<EngineHost>(HostOptions{.window = true});
    }
    void SetUp() override {
        // A fatal failure here skips the test body, which would otherwise use a window that may
        // not exist.
        ASSERT_TRUE(host_->ok()) << host_->error();
        // 1000 x 1000: the 9:16 game area is 562.5 wide, from x = 218.75.
        SDL_SetWindowSize(window(), 1000, 1000);
        // Lets the platform take in the new size before a test sends coordinates that depend on
        // it.
        host_->Step();
    }
    SDL_Window* window() { return host_->platform()->window().get(); }
    // SDL copies the event into its queue, so the address of a local is enough. It returns 1 when
    // the event was added, 0 when a filter dropped it and a negative number on failure. A failed
    // ASSERT leaves only this helper, not the calling test.
    void Push(SDL_Event e) { ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError(); }
    // x and y are fractions of the window from 0 to 1 with y down, as SDL reports touches, and not
    // pixels.
    void Finger(Uint32 type, SDL_FingerID id, float x, float y) {
        SDL_Event e{};
        // Filled by position, in SDL's field order: type, timestamp, touch device, finger, x, y,
        // dx, dy, pressure, window.
        e.tfinger = {type, 0, 1, id, x, y, 0, 0, 1, SDL_GetWindowID(window())};
        Push(e);
    }
    // Here x and y are window pixels, with y down. A which of SDL_TOUCH_MOUSEID marks a mouse
    // event that SDL made from a touch.
    void Mouse(Uint32 type, Uint32 which, int x, int y) {
        SDL_Event e{};
        e.button.type = type;
        e.button.windowID = SDL_GetWindowID(window());
        e.button.which = which;
        e.button.button = SDL_BUTTON_LEFT;
        e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
        e.button.x = x;
        e.button.y = y;
        Push(e);
    }
    void WindowEvent(SDL_WindowEventID what) {
        SDL_Event e{};
        e.window.type = SDL_WINDOWEVENT;
        e.window.windowID = SDL_GetWindowID(window());
        e.window.event = what;
        Push(e);
    }

    // Declared before host_, so it is destroyed after it and outlives the host's shutdown.
    LogCapture log_;
    std::unique_ptr<EngineHost> host_;
};

TEST_F(SdlPlatformTest, TouchesMapThroughTheLetterboxAndTouchMiceAreIgnored) {
    Mouse(SDL_MOUSEBUTTONDOWN, SDL_TOUCH_MOUSEID, 3, 3);  // SDL's copy of the touch
    Finger(SDL_FINGERDOWN, 9001, 0.5f, 0.25f);            // window (500, 250)
    host_->Step();
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 0);  // small ids, as touch screens give
    // The 1000-pixel window height shows 1920 game pixels, a scale of 1.92: x is (500 - 218.75) *
    // 1.92 = 540, and y, turned to point up, is 1920 - 250 * 1.92 = 1440.
    EXPECT_NEAR(Input::GetTouch(0).position.x, 540, 0.5);
    EXPECT_NEAR(Input::GetTouch(0).position.y, 1440, 0.5);
    EXPECT_TRUE(Input::touchSupported());
    EXPECT_FALSE(Input::GetMouseButton(0));
    // Goes down while 9001 still holds id 0, so it gets id 1. Window x 100 is in the bar left of
    // the game area, and the touch counts all the same.
    Finger(SDL_FINGERDOWN, 9002, 0.1f, 0.1f);
    Finger(SDL_FINGERUP, 9001, 0.5f, 0.25f);
    host_->Step();
    // A lifted finger stays in the list for the frame in which it ends, with phase Ended.
    ASSERT_EQ(Input::touchCount(), 2);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    EXPECT_EQ(Input::GetTouch(1).fingerId, 1);
    Finger(SDL_FINGERMOTION, 4242, 0.3f, 0.3f);  // never went down here: ignored
    Finger(SDL_FINGERDOWN, 9003, 0.2f, 0.2f);    // takes the free id 0
    host_->Step();
    ASSERT_EQ(Input::touchCount(), 2);
    // The list index is not the finger id: 9002 now comes first with id 1, and the new finger
    // second with the reused id 0.
    EXPECT_EQ(Input::GetTouch(1).fingerId, 0);
}

TEST_F(SdlPlatformTest, MouseIsTouchZeroWithoutATouchScreen) {
    Mouse(SDL_MOUSEBUTTONDOWN, 0, 219, 999);  // the game area's bottom-left corner
    host_->Step();
    ASSERT_EQ(Input::touchCount(), 1);
    // Comes to 0.25 * 1.92 = 0.48 across and 1920 - 1918.08 = 1.92 up, just inside the corner.
    EXPECT_NEAR(Input::GetTouch(0).position.x, (219 - 218.75f) * 1080 / 562.5f, 0.05);
    EXPECT_NEAR(Input::GetTouch(0).position.y, 1920 - 999 * 1.92f, 0.05);
    EXPECT_TRUE(Input::GetMouseButton(0));
}

TEST_F(SdlPlatformTest, WindowEventsPauseResumeEscapeAndQuit) {
    auto* probe = CreateObject("Probe")->AddComponent<PauseProbe>();
    int escapes = 0;
    host_->platform()->SetEscapeHandler([&] { ++escapes; });
    WindowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
    WindowEvent(SDL_WINDOWEVENT_MINIMIZED);
    host_->Step();
    EXPECT_TRUE(host_->platform()->minimized());
    WindowEvent(SDL_WINDOWEVENT_RESTORED);
    WindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED);
    host_->Step();
    // Losing focus and being minimized give one pause between them, and the two events of the
    // return give one resume.
    EXPECT_EQ(probe->calls, (std::vector<bool>{true, false}));
    SDL_Event key{};
    key.key.type = SDL_KEYDOWN;
    key.key.keysym.sym = SDLK_ESCAPE;
    Push(key);
    host_->Step();
    EXPECT_EQ(escapes, 1);
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    Push(quit);
    // Step returns false once quit is requested, which is what ends a loop that runs on it.
    EXPECT_FALSE(host_->Step());
    EXPECT_TRUE(host_->engine().quitRequested());
}

TEST_F(SdlPlatformTest, DrawsTheFrameLetterboxedInTheWindow) {
    Transform* canvas = &UiCanvas::Create()->transform();
    RectTransform& top = RectTransform::Of(*CreateObject("Top", canvas));
    // Covers the upper half of the game area, y 960 to 1920, so the probe at 1800 is red and the
    // one at 200 is the clear colour.
    top.SetAnchors({0, 0.5f}, {1, 1});
    top.SetSizeDelta({0, 0});
    auto red = std::make_shared<Texture>(2, 2);
    for (int i = 0; i < 4; ++i) red->SetPixel(i % 2, i / 2, {1, 0, 0});
    red->Apply();
    top.sceneObject().AddComponent<Image>()->SetSprite(Sprite::Create(red));
    host_->Step();
    // The cast is unchecked and holds only because the fixture asked for a window.
    auto& sdl = static_cast<SdlRenderBackend&>(RenderSystem::Get().backend());
    EXPECT_TRUE(SameColor(sdl.ReadPixel(540, 1800), {1, 0, 0}));
    EXPECT_TRUE(SameColor(sdl.ReadPixel(540, 200), {0, 0, 0}));
    // Each bar is 218.75 window pixels wide, or 420 game pixels, so x -200 falls inside the left
    // one.
    EXPECT_TRUE(SameColor(sdl.ReadPixel(-200, 1800), {0, 0, 0}));  // the bar beside the game area
    const uint64_t before = sdl.id();
    SDL_Event reset{};
    reset.type = SDL_RENDER_TARGETS_RESET;  // the device lost its textures: all upload again
    Push(reset);
    host_->Step();
    EXPECT_NE(sdl.id(), before);
    // The texture was not touched since the reset, so red here means it was uploaded again.
    EXPECT_TRUE(SameColor(sdl.ReadPixel(540, 1800), {1, 0, 0}));
}

// By hand, to see the demo scene in a real window for four seconds (under Xvfb, take a
// picture meanwhile with: import -window root shot.png):
//   Xvfb :99 &
//   DISPLAY=:99 SDL_VIDEODRIVER=x11 engine_tests --gtest_also_run_disabled_tests --gtest_filter='*ShowsTheDemoScene*'
TEST(SdlWindowByHand, DISABLED_ShowsTheDemoScene) {
    // Makes its own host without the fixture, so the dummy driver is not chosen here.
    EngineHost host(HostOptions{.window = true, .title = "Render demo"});
    ASSERT_TRUE(host.ok()) << host.error();
    demo::DemoScene scene;
    demo::BuildDemoScene(scene);
    const Uint64 end = SDL_GetTicks64() + 4000;
    // Ends after four seconds or as soon as Step returns false, for example when the window is
    // closed.
    while (SDL_GetTicks64() < end && host.Step()) {
        // At 60 steps a second the bar loses 1 each second, from 6.5 to about 2.5 by the end.
        scene.timerBar->SetValue(scene.timerBar->value() - 1.0f / 60);
    }
}

}  // namespace
