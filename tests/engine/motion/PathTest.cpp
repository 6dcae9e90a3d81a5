// Path mover: the curve passes every node at an even speed; moves end on the last node and
// send their completion message once; a new move replaces the old; unknown names are errors.
#include <algorithm>
#include <string>
#include <vector>

#include "engine/internal/Spline.h"
#include "engine/motion/Path.h"
#include "engine/motion/PathMover.h"
#include "support/EngineTest.h"

using namespace eng;

namespace {

// Four nodes with unequal gaps serve both the curve test and the mover tests. The curve is sampled
// directly, while the movers are driven frame by frame and their positions compared with the
// nodes. A move looks its path up by name or is given one, returns a tween handle, and at its end
// calls a function the receiver exposed by name. The fixture registers these nodes as Guide0 and
// puts the receiver on the moving object itself.
const std::vector<Vec3> kNodes = {{0, 0, 0}, {4, 0, 0}, {4, 1, 0}, {-2, 3, 0}};

TEST(SplineTest, PassesEveryNodeAtAnEvenSpeed) {
    Spline spline(kNodes);
    for (size_t i = 0; i < kNodes.size(); ++i) {
        SCOPED_TRACE(i);
        // Even speed ties the parameter to distance, not to the node's index. Along straight lines
        // the gaps are 4, 1 and about 6.3, which puts the third node near 5 / 11.3 = 0.44 instead
        // of 2/3.
        Vec3 p = spline.Evaluate(spline.NodeParameter(i));
        EXPECT_NEAR(Vec3::Distance(p, kNodes[i]), 0, 1e-4);
    }
    EXPECT_EQ(spline.Evaluate(1), kNodes.back());
    // At even speed, a hundredth of the parameter covers a hundredth of the length. The straight
    // distance between samples is a little shorter than the arc where the curve bends, hence the
    // ten percent tolerance.
    const float step = spline.length() / 100;
    for (int k = 0; k < 100; ++k) {
        float d = Vec3::Distance(spline.Evaluate(k / 100.0f), spline.Evaluate((k + 1) / 100.0f));
        EXPECT_NEAR(d, step, step * 0.1f) << "uneven speed at " << k;
    }
}

class Receiver : public Component {
public:
    int pushes = 0;

protected:
    void Awake() override {
        // The string is what a move is given as its message, so it must match the one passed to
        // MoveTo or MoveAlong.
        Expose("PushPool", std::function<void()>([this] { ++pushes; }));
    }
};

class PathMoverTest : public testsupport::EngineTest {
protected:
    SceneObject* mover = nullptr;
    Receiver* receiver = nullptr;
    void SetUp() override {
        auto* path = CreateObject("Path")->AddComponent<Path>();
        path->pathName = "Guide0";
        path->nodes = kNodes;
        mover = CreateObject("Mover");
        receiver = mover->AddComponent<Receiver>();
    }
    // Advances the game as well as measuring: callers rely on the move having finished once this
    // returns. Positions are sampled once per frame, so a node passed between two frames gives a
    // small distance rather than zero.
    float ClosestApproach(Vec3 node, float seconds) {
        float closest = 1e9f;
        for (int f = 0; f < static_cast<int>(seconds * 60); ++f) {
            Frames(1);
            closest = std::min(closest, Vec3::Distance(mover->transform().position(), node));
        }
        return closest;
    }
};

TEST_F(PathMoverTest, MovesThroughEveryNodeEndsOnTheLastAndSendsItsMessageOnce) {
    Tween move = PathMover::MoveTo(*mover, "Guide0", 2, Ease::Linear, mover, "PushPool");
    ASSERT_TRUE(move.IsActive());
    // A linear two-second move takes 120 frames, so this is the distance covered in one. The
    // sample nearest to a node cannot be further from it than that.
    const float perFrame = Spline(kNodes).length() / 2 / 60;
    std::vector<float> closest(kNodes.size(), 1e9f);
    for (int f = 0; f < 120; ++f) {
        Frames(1);
        for (size_t i = 0; i < kNodes.size(); ++i) {
            closest[i] = std::min(closest[i], Vec3::Distance(mover->transform().position(), kNodes[i]));
        }
    }
    for (size_t i = 0; i < kNodes.size(); ++i) EXPECT_LE(closest[i], perFrame) << "node " << i;
    EXPECT_EQ(mover->transform().position(), kNodes.back());
    EXPECT_EQ(receiver->pushes, 1);
    // Another second shows that the message is not sent again after the end.
    Frames(60);
    EXPECT_EQ(receiver->pushes, 1);
}

TEST_F(PathMoverTest, AnObjectOffThePathCurvesInFromWhereItStands) {
    mover->transform().SetPosition({0, -5, 0});
    PathMover::MoveTo(*mover, "Guide0", 2, Ease::Linear);
    // One frame tells a smooth start from a jump: the path's first node is five units away, far
    // beyond the half unit allowed.
    Frames(1);
    EXPECT_LT(Vec3::Distance(mover->transform().position(), {0, -5, 0}), 0.5f) << "jumped to the path";
    EXPECT_LT(ClosestApproach(kNodes[1], 2), 0.2f);
    EXPECT_EQ(mover->transform().position(), kNodes.back());
}

TEST_F(PathMoverTest, ANewMoveReplacesTheOneTheObjectIsOn) {
    auto* other = CreateObject("Other")->AddComponent<Path>();
    other->pathName = "Guide1";
    other->nodes = {{0, 0, 0}, {0, 7, 0}};
    PathMover::MoveTo(*mover, "Guide0", 1, Ease::Linear, mover, "PushPool");
    Frames(30);
    PathMover::MoveTo(*mover, "Guide1", 1, Ease::OutSine);
    // The first move was halfway through its second when replaced. Left running, it would have
    // finished 30 frames into this wait and sent its message.
    Frames(70);
    EXPECT_EQ(mover->transform().position(), Vec3(0, 7, 0));
    EXPECT_EQ(receiver->pushes, 0) << "the replaced move completed";
}

// Many movers each carry a path under one name: a move along a path in hand takes that
// path, not the first of the name.
TEST_F(PathMoverTest, AMoveAlongAPathInHandFollowsThatPathAmongNamesakes) {
    auto* own = mover->AddComponent<Path>();
    own->pathName = "Guide0";
    // These nodes head to negative x, while the fixture's Guide0 goes to x = 4 first, so following
    // the wrong path would miss the node checked below.
    own->nodes = {{0, 0, 0}, {-3, 0, 0}, {-3, 2, 0}};
    Tween move = PathMover::MoveAlong(*mover, *own, 1, Ease::OutSine, mover, "PushPool");
    ASSERT_TRUE(move.IsActive());
    EXPECT_LT(ClosestApproach(own->nodes[1], 1.2f), 0.2f);
    EXPECT_EQ(mover->transform().position(), own->nodes.back());
    EXPECT_EQ(receiver->pushes, 1);

    // A path without nodes yields an inactive handle instead of a move.
    own->nodes.clear();
    EXPECT_FALSE(PathMover::MoveAlong(*mover, *own, 1, Ease::Linear).IsActive());
}

TEST_F(PathMoverTest, ADestroyedReceiverOrMoverEndsQuietlyAndAnUnknownPathIsAnError) {
    SceneObject* target = CreateObject("Target");
    target->AddComponent<Receiver>();
    PathMover::MoveTo(*mover, "Guide0", 0.5f, Ease::Linear, target, "PushPool");
    // Only the receiver goes. The mover finishes its half second, and the message with nowhere to
    // go is dropped without an error.
    Destroy(target);
    Frames(40);
    EXPECT_EQ(log().Count(LogLevel::Error), 0);

    PathMover::MoveTo(*mover, "Guide0", 0.5f, Ease::Linear, mover, "PushPool");
    Destroy(mover);
    Frames(40);  // the sanitizers catch a move writing to the dead transform

    // The mover has been destroyed, so a fresh object is used. An unknown name logs an error and
    // returns an inactive handle.
    EXPECT_FALSE(PathMover::MoveTo(*CreateObject("X"), "Nowhere", 1, Ease::Linear).IsActive());
    EXPECT_TRUE(log().Contains("no path named \"Nowhere\""));
}

}  // namespace
