#include <gtest/gtest.h>

#include <filesystem>

#include "DemoScene.h"
#include "engine/RenderSystem.h"
#include "engine/SoftwareRenderBackend.h"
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
}

}  // namespace
