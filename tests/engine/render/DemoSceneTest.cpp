/*
 * Builds the demo scene, runs one frame, captures it to a PNG without a window, and then probes
 * single pixels of the offscreen frame, counted from the bottom left.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "DemoScene.h"
#include "engine/internal/SoftwareRenderBackend.h"
#include "engine/render/RenderSystem.h"
#include "support/UiTest.h"

namespace {

using namespace eng;

class DemoSceneTest : public testsupport::UiTest {};

TEST_F(DemoSceneTest, RendersToPngHeadless) {
    demo::DemoScene scene;
    demo::BuildDemoScene(scene);
    Frames(1);
    const std::filesystem::path out = std::filesystem::path(MINIGAMES_BUILD_DIR) / "test-output" / "render_demo.png";
    std::filesystem::create_directories(out.parent_path());
    ASSERT_TRUE(RenderSystem::Get().Capture(out.string()));
    EXPECT_TRUE(std::filesystem::exists(out));
    const SoftwareRenderBackend& frame = RenderSystem::Get().offscreen();
    EXPECT_TRUE(testsupport::SameColor(frame.PixelAt(300, 1200), Color::Hex(0x87c8f0)));             // sky
    // A world unit is 1920 / 20 = 96 pixels, so the sun at (3, 6) is 288 right of and 576 above
    // the screen's centre.
    EXPECT_TRUE(testsupport::SameColor(frame.PixelAt(540 + 288, 960 + 576), Color::Hex(0xffd23c)));  // the sun
    EXPECT_TRUE(testsupport::SameColor(frame.PixelAt(540 - 180, 160), Color::Hex(0xe07a3a)));        // the button
    EXPECT_TRUE(testsupport::SameColor(frame.PixelAt(40 + 100, 1860), Color::Hex(0x4be070)));        // the bar's fill
    const Color underBar = Color::Lerp(Color::Hex(0x87c8f0), Color::Hex(0x333333), 0.7f);            // 70% over the sky
    // The fill ends near 40 + 650 = 690, so x 940 shows the bar's own colour blended over the sky.
    EXPECT_TRUE(testsupport::SameColor(frame.PixelAt(1040 - 100, 1860), underBar));
}

}  // namespace
