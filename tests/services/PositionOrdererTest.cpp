// Lines, tables and blocks measured from their anchor element, and the calls that move nothing.
#include <memory>

#include "services/PositionOrderer.h"
#include "support/EngineTest.h"

using namespace eng;
using namespace PositionOrder;

namespace {

class PositionOrdererTest : public testsupport::EngineTest {
protected:
    // n elements half a unit apart along x, so that only the anchor ends where it started.
    void Make(int n, Vec3 start = {5, 5, 5}) {
        // Empties just the list, so a test may call Make once per case; objects of earlier cases
        // stay in the scene under the same names but are no longer ordered.
        orderer.Transforms.clear();
        for (int i = 0; i < n; ++i) {
            SceneObject* o = CreateObject("E" + std::to_string(i));
            // With the default start, element 3 begins at (6.5, 5, 5). Starting away from the
            // origin exposes an order that is laid out around zero instead of around the anchor.
            o->transform().SetPosition(start + Vec3{0.5f * static_cast<float>(i), 0, 0});
            orderer.Transforms.push_back(&o->transform());
        }
    }
    Vec3 At(int i) const { return orderer.Transforms[i]->position(); }
    // Position of i relative to element k.
    Vec3 From(int k, int i) const { return At(i) - At(k); }

    // New for each test, but within a test the distances last from one call to the next; Make
    // leaves them alone.
    PositionOrderer orderer;
};

TEST_F(PositionOrdererTest, LineAnchoredAtCenterSpreadsBothWays) {
    Make(5);
    const Vec3 anchor = At(2);
    orderer.Distance_X = 2;
    orderer.ApplyLineOrder(LineAnchor::Center, 0);
    EXPECT_EQ(At(2), anchor);
    // Each offset is (i - 2) * 2, the middle of five elements being index 2.
    const float expected[] = {-4, -2, 0, 2, 4};
    for (int i = 0; i < 5; ++i) EXPECT_EQ(From(2, i), (Vec3{expected[i], 0, 0})) << i;
}

TEST_F(PositionOrdererTest, LineAnchorsAndSpacingOnEveryAxis) {
    struct Case {
        LineAnchor anchor;
        int custom;
        int k;
    };
    // The custom index counts for Custom alone: Start takes element 0 and End takes element 3 of
    // four, though both are given 0.
    for (const Case c : {Case{LineAnchor::Start, 0, 0}, Case{LineAnchor::End, 0, 3}, Case{LineAnchor::Custom, 1, 1}}) {
        Make(4);
        const Vec3 anchor = At(c.k);
        orderer.Distance_X = 1;
        orderer.Distance_Y = -2;
        orderer.Distance_Z = 3;
        orderer.ApplyLineOrder(c.anchor, c.custom);
        EXPECT_EQ(At(c.k), anchor);
        for (int i = 0; i < 4; ++i) {
            // Signed steps from the anchor. With End, k = 3, element 0 is three steps back: (-3,
            // 6, -9).
            const float s = static_cast<float>(i - c.k);
            EXPECT_EQ(From(c.k, i), (Vec3{s, -2 * s, 3 * s})) << "anchor " << c.k << " element " << i;
        }
    }
}

TEST_F(PositionOrdererTest, SixElementTableOfThreeColumnsInEachPlane) {
    struct Case {
        TableAnchor anchor;
        Axis2D axis;
        int k;
        int other;
        Vec3 otherFromAnchor;
    };
    // Element i sits in row i / 3 and column i % 3. Element 5 is thus row 1, column 2, which from
    // element 0 is {2, -1, 0}. Columns run along the first axis of the plane and rows against the
    // second, except in ZY, where columns run along z and rows down y. Six elements have no exact
    // middle: Center takes 6 / 2 = 3, and MiddleRight takes the end of the lower row.
    const Case cases[] = {
        {TableAnchor::TopLeft, Axis2D::XY, 0, 3, {0, -1, 0}},    // the second row is below
        {TableAnchor::BottomLeft, Axis2D::XY, 3, 0, {0, 1, 0}},  // the first row is above
        {TableAnchor::TopLeft, Axis2D::XY, 0, 5, {2, -1, 0}},
        {TableAnchor::BottomRight, Axis2D::XZ, 5, 0, {-2, 0, 1}},
        {TableAnchor::TopMiddle, Axis2D::ZY, 1, 5, {0, -1, 1}},
        {TableAnchor::Center, Axis2D::XY, 3, 2, {2, 1, 0}},
        {TableAnchor::MiddleRight, Axis2D::XY, 5, 0, {-2, 1, 0}},
        {TableAnchor::Custom, Axis2D::XY, 4, 0, {-1, 1, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "anchor " << static_cast<int>(c.anchor));
        Make(6);
        const Vec3 anchor = At(c.k);
        orderer.Distance_X = orderer.Distance_Y = orderer.Distance_Z = 1;
        // Custom index 4 goes to every case, so an anchor that wrongly used it would hold the
        // wrong element still.
        orderer.ApplyTableOrder(c.anchor, c.axis, 3, 4);
        EXPECT_EQ(At(c.k), anchor);
        EXPECT_EQ(From(c.k, c.other), c.otherFromAnchor);
    }
}

TEST_F(PositionOrdererTest, BlockRunsColumnsAlongXLayersDownYRowsAlongMinusZ) {
    Make(8);  // two layers of two rows of two
    const Vec3 anchor = At(4);
    orderer.Distance_X = 1;
    orderer.Distance_Y = 2;
    orderer.Distance_Z = 3;
    // With 2 columns and 2 rows a layer has 4 elements: i / 4 is the layer, (i % 4) / 2 the row
    // and i % 2 the column.
    orderer.ApplyCubeOrder(CubeAnchor::Center, 2, 2, 0);  // k = 4: first of the lower layer
    EXPECT_EQ(At(4), anchor);
    EXPECT_EQ(From(4, 0), (Vec3{0, 2, 0}));
    EXPECT_EQ(From(4, 5), (Vec3{1, 0, 0}));
    EXPECT_EQ(From(4, 6), (Vec3{0, 0, -3}));
    // Element 3 is in the upper layer, second row, second column: one column on (1), one layer up
    // (2) and one row further (-3).
    EXPECT_EQ(From(4, 3), (Vec3{1, 2, -3}));
}

TEST_F(PositionOrdererTest, BlockAnchorsOfThreeLayersOfThreeByThree) {
    struct Case {
        CubeAnchor anchor;
        int k;
    };
    // Layers start at 0, 9 and 18. Up and Down are the middles of the outer layers, 0 + 4 and 18 +
    // 4; the other named anchors lie in the middle layer, such as Forward at 9 + 1 and Back at 9 +
    // 7.
    const Case cases[] = {
        {CubeAnchor::Up, 4},     {CubeAnchor::Forward, 10}, {CubeAnchor::Left, 12}, {CubeAnchor::Center, 13},
        {CubeAnchor::Right, 14}, {CubeAnchor::Back, 16},    {CubeAnchor::Down, 22}, {CubeAnchor::Custom, 20},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "anchor " << static_cast<int>(c.anchor));
        Make(27);
        const Vec3 anchor = At(c.k);
        orderer.Distance_X = orderer.Distance_Y = orderer.Distance_Z = 1;
        orderer.ApplyCubeOrder(c.anchor, 3, 3, 20);
        EXPECT_EQ(At(c.k), anchor);
        // Column, layer and row of the anchor by integer division, seen from element 0. For k = 16
        // they are 1, 1 and 2, so element 0 lies at (-1, 1, 2).
        EXPECT_EQ(From(c.k, 0), (Vec3{static_cast<float>(0 - c.k % 3), static_cast<float>(c.k / 9),
                                      static_cast<float>((c.k % 9) / 3)}));
    }
}

TEST_F(PositionOrdererTest, RefusedCallsLogTheirLineAndMoveNothing) {
    struct Case {
        const char* line;
        LogLevel level;
        int count;
        std::function<void(PositionOrderer&)> call;
    };
    // Limits are tried at their nearest refused value: one element, one column, one row, and a
    // custom index equal to the count or just below zero. Counts that are too small are warnings,
    // indices out of range are errors.
    const Case cases[] = {
        {"Transform count in list is too small.", LogLevel::Warning, 1,
         [](PositionOrderer& o) { o.ApplyLineOrder(LineAnchor::Start, 0); }},
        {"Transform count in list is too small.", LogLevel::Warning, 1,
         [](PositionOrderer& o) { o.ApplyCubeOrder(CubeAnchor::Up, 2, 2, 0); }},
        {"Column count is too small.", LogLevel::Warning, 6,
         [](PositionOrderer& o) { o.ApplyTableOrder(TableAnchor::TopLeft, Axis2D::XY, 1, 0); }},
        {"Column count is too small.", LogLevel::Warning, 6,
         [](PositionOrderer& o) { o.ApplyCubeOrder(CubeAnchor::Up, 1, 3, 0); }},
        {"Row count is too small.", LogLevel::Warning, 6,
         [](PositionOrderer& o) { o.ApplyCubeOrder(CubeAnchor::Up, 2, 1, 0); }},
        {"Custom index out of range: 5", LogLevel::Error, 5,
         [](PositionOrderer& o) { o.ApplyLineOrder(LineAnchor::Custom, 5); }},
        {"Custom index out of range: -1", LogLevel::Error, 6,
         [](PositionOrderer& o) { o.ApplyTableOrder(TableAnchor::Custom, Axis2D::XY, 3, -1); }},
        {"Custom index out of range: 8", LogLevel::Error, 8,
         [](PositionOrderer& o) { o.ApplyCubeOrder(CubeAnchor::Custom, 2, 2, 8); }},
        // A short last row has no middle: 7 in rows of 3 would anchor on element 7.
        {"Anchor index out of range: 7", LogLevel::Error, 7,
         [](PositionOrderer& o) { o.ApplyTableOrder(TableAnchor::BottomMiddle, Axis2D::XY, 3, 0); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        Make(c.count);
        std::vector<Vec3> before;
        for (int i = 0; i < c.count; ++i) before.push_back(At(i));
        // Nonzero spacing, so that a refused call which still moved something would show.
        orderer.Distance_X = orderer.Distance_Y = orderer.Distance_Z = 1;
        // Opened after Make, so that only lines from the call itself are counted.
        LogCapture capture;
        c.call(orderer);
        // Must stop the test on failure, because the next lines read the first entry.
        ASSERT_EQ(capture.lines().size(), 1u);
        EXPECT_EQ(capture.lines()[0].text, c.line);
        EXPECT_EQ(capture.lines()[0].level, c.level);
        for (int i = 0; i < c.count; ++i) EXPECT_EQ(At(i), before[i]) << i;
    }
}

}  // namespace
