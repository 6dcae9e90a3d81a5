/*
 * Checks how a camera maps between game-screen pixels and world units, which camera Camera::main
 * picks, and how Screen records what is asked of the display. The tests work on state the whole
 * engine shares, the screen size and the scene's cameras, so the order of calls matters. After a
 * Destroy one frame is run before cameras are looked up or added again.
 */
#include <gtest/gtest.h>

#include "engine/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/scene/Transform.h"
#include "support/UiTest.h"

namespace {

using namespace eng;

class CameraTest : public testsupport::UiTest {};

TEST_F(CameraTest, ScreenAndWorldRoundTripAtBothAspects) {
    struct Case {
        int width, height;
        float halfWidth;  // world units: orthographic size 10 times the aspect
    };
    for (Case c : {Case{1080, 1920, 5.625f}, Case{1080, 2340, 10 * 1080.0f / 2340.0f}}) {
        Screen::SetSize(c.width, c.height);
        Camera* cam = AddCamera()->GetComponent<Camera>();
        cam->transform().SetPosition({1.5f, -2, -10});
        EXPECT_NEAR(cam->aspect() * cam->orthographicSize(), c.halfWidth, 1e-4);
        // At 1080 x 2340 the half width is about 4.615 against the 4.55 needed, so only some 0.065
        // units are spare.
        EXPECT_GT(c.halfWidth, 3.65f + 0.9f);  // the lanes and a car still fit at 9:19.5
        // The camera is at y -2 with a half height of 10, so the view runs from -12 to 8; a depth
        // of 10 from z -10 lands on z 0.
        const Vec3 bottomLeft = cam->ScreenToWorldPoint({0, 0, 10});
        EXPECT_NEAR(bottomLeft.x, 1.5f - c.halfWidth, 1e-4);
        EXPECT_NEAR(bottomLeft.y, -12, 1e-4);
        EXPECT_NEAR(bottomLeft.z, 0, 1e-4);
        const Vec3 topRight = cam->ScreenToWorldPoint({static_cast<float>(c.width), static_cast<float>(c.height), 10});
        EXPECT_NEAR(topRight.x, 1.5f + c.halfWidth, 1e-4);
        EXPECT_NEAR(topRight.y, 8, 1e-4);
        for (Vec3 screen : {Vec3{0, 0, 10}, Vec3{137, 1802, 10}, Vec3{c.width - 1.0f, 400, 10}}) {
            const Vec3 back = cam->WorldToScreenPoint(cam->ScreenToWorldPoint(screen));
            EXPECT_NEAR(back.x, screen.x, 1e-2);
            EXPECT_NEAR(back.y, screen.y, 1e-2);
            EXPECT_NEAR(back.z, screen.z, 1e-4);
        }
        Destroy(&cam->sceneObject());
        Frames(1);
    }
}

TEST_F(CameraTest, MainIsTheFirstTaggedCameraElseTheFirst) {
    EXPECT_EQ(Camera::main(), nullptr);
    Camera* plain = CreateObject("Plain")->AddComponent<Camera>();
    EXPECT_EQ(Camera::main(), plain);
    Camera* tagged = AddCamera()->GetComponent<Camera>();
    EXPECT_EQ(Camera::main(), tagged);
    // An inactive camera is passed over even when tagged, so with the plain one destroyed as well
    // the result is null.
    tagged->sceneObject().SetActive(false);
    EXPECT_EQ(Camera::main(), plain);
    Destroy(&plain->sceneObject());
    Frames(1);
    EXPECT_EQ(Camera::main(), nullptr);
}

TEST_F(CameraTest, DisplayRequestsAreRecordedAndTheResolutionIsLoggedOnce) {
    Screen::SetResolution(1080, 2340, true);
    Screen::SetResolution(1080, 1920, true);
    Screen::SetTargetFrameRate(60);
    Screen::SetNeverSleep(true);
    EXPECT_EQ(Screen::width(), 1080);
    EXPECT_EQ(Screen::height(), 1920);  // the game screen keeps its size
    EXPECT_EQ(Screen::requestedHeight(), 1920);
    EXPECT_TRUE(Screen::requestedFullscreen());
    EXPECT_EQ(Screen::targetFrameRate(), 60);
    EXPECT_TRUE(Screen::neverSleep());
    int lines = 0;
    // rfind from position 0 can match only at the start of the text, so this counts lines with
    // that prefix.
    for (const auto& l : log().lines()) lines += l.text.rfind("Screen: resolution", 0) == 0 ? 1 : 0;
    EXPECT_EQ(lines, 1);
}

}  // namespace
