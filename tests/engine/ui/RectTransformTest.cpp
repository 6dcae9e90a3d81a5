/*
 * Checks where UI rectangles end up on a 1080 x 1920 screen and whether hit tests agree with that
 * place. A parameter table runs anchors, pivot, offset and size through the corner and hit-test
 * calls. The other tests change the screen size, move or turn the transform, or let a row arrange
 * its children, and then read the result back. Layout results are read after a UiTree build.
 */
#include <gtest/gtest.h>

#include "engine/internal/UiTree.h"
#include "engine/render/Screen.h"
#include "engine/scene/Transform.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "support/UiTest.h"

namespace {

using namespace eng;

// Anchors are fractions of the parent. The size is the span between the anchors plus sizeDelta,
// and anchoredPosition offsets the pivot from the anchor point.
struct AnchorCase {
    const char* what;
    Vec2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta;
    // x and y are the bottom-left corner, with y growing upwards.
    Rect screen;  // expected on the 1080 x 1920 screen
};

// GoogleTest finds this by argument-dependent lookup and prints the case's description when it
// fails, so it has to stay in the namespace of AnchorCase.
void PrintTo(const AnchorCase& c, std::ostream* os) { *os << c.what; }

class RectAnchoringTest : public testsupport::UiTest, public ::testing::WithParamInterface<AnchorCase> {};

TEST_P(RectAnchoringTest, PlacesTheRectangleOnScreenAndHitTestsIt) {
    const AnchorCase& c = GetParam();
    RectTransform& rt = RectTransform::Of(*CreateObject("R", canvas()));
    rt.SetAnchors(c.anchorMin, c.anchorMax);
    rt.SetPivot(c.pivot);
    rt.SetSizeDelta(c.sizeDelta);
    rt.SetAnchoredPosition(c.anchoredPosition);
    Vec3 corners[4];
    // Corner 0 is the bottom left and corner 2 the top right, so these two fix the whole upright
    // rectangle.
    rt.GetWorldCorners(corners);
    EXPECT_NEAR(corners[0].x, c.screen.x, 1e-3);
    EXPECT_NEAR(corners[0].y, c.screen.y, 1e-3);
    EXPECT_NEAR(corners[2].x, c.screen.x + c.screen.width, 1e-3);
    EXPECT_NEAR(corners[2].y, c.screen.y + c.screen.height, 1e-3);
    // Reading the position back must give what was set, whatever the anchors and pivot are.
    EXPECT_NEAR(rt.anchoredPosition().x, c.anchoredPosition.x, 1e-3);
    EXPECT_TRUE(rt.Contains(c.screen.Center()));
    // One pixel inside the bottom-left corner still hits; the checks below go one pixel beyond the
    // left edge and the top edge.
    EXPECT_TRUE(RectTransform::RectangleContainsScreenPoint(rt, {c.screen.x + 1, c.screen.y + 1}));
    EXPECT_FALSE(rt.Contains({c.screen.x - 1, c.screen.Center().y}));
    EXPECT_FALSE(rt.Contains({c.screen.Center().x, c.screen.y + c.screen.height + 1}));
}

// Worked for the top bar: the anchors span 1080, less 80 gives a width of 1000, and with no span
// in height 40 remains. Its centre lies at 1920 - 60 = 1860, so the bottom is at 1840 and the left
// edge at 540 - 500 = 40. For the right edge, the pivot sits at 1080 - 10 = 1070, and 300 less is
// 770.
INSTANTIATE_TEST_SUITE_P(
    Cases, RectAnchoringTest,
    ::testing::Values(
        AnchorCase{"point anchor at the centre",
                   {0.5f, 0.5f},
                   {0.5f, 0.5f},
                   {0.5f, 0.5f},
                   {100, -50},
                   {200, 100},
                   {540, 860, 200, 100}},
        AnchorCase{
            "bar stretched along the top", {0, 1}, {1, 1}, {0.5f, 0.5f}, {0, -60}, {-80, 40}, {40, 1840, 1000, 40}},
        AnchorCase{
            "bottom-left corner, pivot at its corner", {0, 0}, {0, 0}, {0, 0}, {20, 30}, {100, 50}, {20, 30, 100, 50}},
        AnchorCase{"stretched both ways with margins",
                   {0, 0},
                   {1, 1},
                   {0.5f, 0.5f},
                   {0, 0},
                   {-100, -200},
                   {50, 100, 980, 1720}},
        AnchorCase{"right edge, pivot on the right",
                   {1, 0.5f},
                   {1, 0.5f},
                   {1, 0.5f},
                   {-10, 0},
                   {300, 80},
                   {770, 920, 300, 80}}));

class RectTransformTest : public testsupport::UiTest {};

TEST_F(RectTransformTest, KeepsAnchoredPositionWhenTheScreenChanges) {
    RectTransform& bar = RectTransform::Of(*CreateObject("Bar", canvas()));
    bar.SetAnchors({0, 1}, {1, 1});
    bar.SetSizeDelta({-80, 40});
    bar.SetAnchoredPosition({0, -60});
    // Only the height changes. The bar hangs from the top edge: its centre is 60 below it and half
    // its height is 20, so its bottom lies 80 below the new top.
    Screen::SetSize(1080, 2340);  // 9:19.5
    UiTree::Get().Build();
    EXPECT_NEAR(bar.screenQuad().origin.y, 2340 - 80, 1e-3);
    EXPECT_NEAR(bar.anchoredPosition().y, -60, 1e-3);
    Screen::SetSize(540, 960);  // half the pixels: the canvas is scaled, its units stay
    // At half scale the 80 units below the top become 40 pixels, and the bar's 1000 units become
    // 500 pixels, while rect() still reports units.
    EXPECT_NEAR(bar.screenQuad().origin.y, 960 - 40, 1e-3);
    EXPECT_NEAR(bar.screenQuad().axisU.x, 500, 1e-3);
    EXPECT_NEAR(bar.rect().width, 1000, 1e-3);
}

TEST_F(RectTransformTest, FollowsItsTransformWhenMovedOrTurned) {
    RectTransform& rt = AddRect("R", canvas(), {0, 0}, {200, 100});
    rt.transform().SetLocalPosition({0, 300, 0});  // as a tween moves it
    // The anchored position is read from where the transform now is, so moving either one shows in
    // the other.
    EXPECT_NEAR(rt.anchoredPosition().y, 300, 1e-3);
    EXPECT_TRUE(rt.Contains({540, 1260}));
    rt.transform().SetLocalEulerAngles({0, 0, 90});
    // After a quarter turn the 200 long side stands upright: it reaches 100 up from the centre but
    // just 50 to the side. So 80 above hits and 80 to the right misses.
    EXPECT_TRUE(rt.Contains({540, 1260 + 80}));
    EXPECT_FALSE(rt.Contains({540 + 80, 1260}));
    rt.transform().SetLocalScale({0, 0, 1});  // shrunk away: nothing to hit
    EXPECT_FALSE(rt.Contains({540, 1260}));
}

TEST_F(RectTransformTest, RowArrangesActiveChildrenWithSpacingPaddingAndAlignment) {
    RectTransform& rowRect = AddRect("Row", canvas(), {0, 0}, {800, 200});
    auto* row = rowRect.sceneObject().AddComponent<HorizontalLayoutGroup>();
    row->SetSpacing(10);
    // By the expected positions the values are left 20, right 0, top 30 and bottom 0.
    row->SetPadding({20, 0, 30, 0});
    RectTransform& a = AddRect("A", &rowRect.transform(), {}, {100, 50});
    // 500 wide, so it would push B far to the right if the row counted inactive children.
    AddRect("Hidden", &rowRect.transform(), {}, {500, 50}).sceneObject().SetActive(false);
    RectTransform& b = AddRect("B", &rowRect.transform(), {}, {200, 100});
    struct Case {
        TextAnchor alignment;
        float aLeft, aBottom;  // of A, in the row's local units (row centre = 0, 0)
    };
    // The content is 100 + 10 + 200 = 310 wide and the free width runs from -380 to 400. Left
    // gives -380, centre 10 - 155 = -145, right 400 - 310 = 90. In height the space runs from -100
    // to 70, so A, 50 high, has its bottom at 20, -40 or -100.
    for (Case c : {Case{TextAnchor::UpperLeft, -380, 20}, Case{TextAnchor::MiddleCenter, -145, -40},
                   Case{TextAnchor::LowerRight, 90, -100}}) {
        row->SetChildAlignment(c.alignment);
        // The children are read after a build, once for each alignment.
        UiTree::Get().Build();
        // The local position is that of the pivot in the middle, so half the width is taken off to
        // get the left edge.
        EXPECT_NEAR(a.transform().localPosition().x - 50, c.aLeft, 1e-3) << static_cast<int>(c.alignment);
        EXPECT_NEAR(a.transform().localPosition().y - 25, c.aBottom, 1e-3) << static_cast<int>(c.alignment);
        // B starts after A's width of 100 and the spacing of 10.
        EXPECT_NEAR(b.transform().localPosition().x - 100, c.aLeft + 110, 1e-3);
    }
}

}  // namespace
