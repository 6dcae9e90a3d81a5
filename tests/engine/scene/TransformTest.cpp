// Transforms: Euler readings and world placement through parent chains.
#include "support/EngineTest.h"

using namespace eng;

namespace {

// Enough for positions and directions. Angle checks mostly pass a wider tolerance of their own.
constexpr float kEps = 1e-4f;

void ExpectNear(Vec3 a, Vec3 b, float eps = kEps) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}

class TransformTest : public testsupport::EngineTest {};

// Angles set outside the range are read back wrapped by whole turns: -10 reads as 350, 370 as 10,
// and 360 as 0.
TEST_F(TransformTest, EulerAnglesReadInZeroTo360) {
    struct Case {
        Vec3 set;
        Vec3 read;
    };
    const Case cases[] = {
        {{0, 0, -10}, {0, 0, 350}}, {{0, 0, 370}, {0, 0, 10}},    {{0, 0, 360}, {0, 0, 0}},
        {{0, 180, 0}, {0, 180, 0}}, {{0, 180, 30}, {0, 180, 30}}, {{20, 40, 60}, {20, 40, 60}},
        {{-30, 0, 0}, {330, 0, 0}},
    };
    SceneObject* o = CreateObject("O");
    for (const auto& c : cases) {
        o->transform().SetLocalEulerAngles(c.set);
        ExpectNear(o->transform().localEulerAngles(), c.read, 1e-2f);
    }
}

// The turn toward a heading a fifth at a time: ends, the shortest way past 180, unit length.
TEST_F(TransformTest, QuaternionLerpTurnsTheShortWayAndStaysUnit) {
    const Quat from = Quat::Euler(0, 0, 10);
    ExpectNear(Quat::Lerp(from, Quat::Euler(0, 0, 70), 0).EulerAngles(), {0, 0, 10});
    ExpectNear(Quat::Lerp(from, Quat::Euler(0, 0, 70), 1).EulerAngles(), {0, 0, 70}, 1e-3f);
    // Halfway between 10 and 70 degrees is 40.
    ExpectNear(Quat::Lerp(from, Quat::Euler(0, 0, 70), 0.5f).EulerAngles(), {0, 0, 40}, 1e-2f);
    // From 10 to 330 the short way is down through 0 (40 degrees), not up through 180.
    const float z = Quat::Lerp(from, Quat::Euler(0, 0, 330), 0.5f).EulerAngles().z;
    // Half of the 40 degrees down from 10 is -10, which reads as 350.
    EXPECT_NEAR(z, 350, 0.5f);
    // The short way from 10 to 200 degrees is 170 degrees, nearly half a turn. Blending the
    // components at 0.3 without rescaling would leave a squared length of about 0.62, so this pair
    // shows clearly whether the result is brought back to unit length.
    const Quat q = Quat::Lerp(from, Quat::Euler(0, 0, 200), 0.3f);
    EXPECT_NEAR(Quat::Dot(q, q), 1.0f, kEps);
}

TEST_F(TransformTest, SetParentKeepsWorldPlacementUnderARotatedScaledParent) {
    SceneObject* parent = CreateObject("Parent");
    parent->transform().SetPosition({3, -2, 0});
    parent->transform().SetEulerAngles({0, 0, 90});
    parent->transform().SetLocalScale({2, 0.5f, 1});
    SceneObject* child = CreateObject("Child");
    child->transform().SetPosition({1, 1, 0});
    child->transform().SetEulerAngles({0, 0, 30});

    // With true the world placement is kept and the local values are worked out anew under the
    // parent.
    child->transform().SetParent(&parent->transform(), true);
    ExpectNear(child->transform().position(), {1, 1, 0});
    EXPECT_NEAR(child->transform().eulerAngles().z, 30, 1e-2f);
    // World 30 minus the parent's 90 is -60, read as 300.
    EXPECT_NEAR(child->transform().localEulerAngles().z, 300, 1e-2f);
    // The parent's x axis points along world +y with length 2; its y axis along world -x, 0.5.
    ExpectNear(child->transform().localPosition(), {1.5f, 4.0f, 0});

    // The child keeps its local values, so its world offset from the parent stays (1 - 3, 1 + 2) =
    // (-2, 3). With the parent at the origin, that offset is its position.
    parent->transform().SetPosition({0, 0, 0});
    ExpectNear(child->transform().position(), {-2, 3, 0});

    // With false the local values are kept instead: the local (1.5, 4) becomes the world position
    // once there is no parent.
    child->transform().SetParent(nullptr, false);
    ExpectNear(child->transform().position(), {1.5f, 4.0f, 0});
}

TEST_F(TransformTest, MirroredObjectsPointTheirRightAxisLeft) {
    SceneObject* o = CreateObject("O");
    // Half a turn about y flips the x axis and leaves y alone, which is how an object is mirrored
    // without a negative scale.
    o->transform().SetEulerAngles({0, 180, 0});
    ExpectNear(o->transform().right(), {-1, 0, 0});
    ExpectNear(o->transform().up(), {0, 1, 0});
}

TEST_F(TransformTest, SetRightTurnsInThePlaneAndAZeroDirectionLeavesTheTurn) {
    SceneObject* parent = CreateObject("Parent");
    // The turned parent tells world from local: setting the local axis would leave the result 30
    // degrees off.
    parent->transform().SetEulerAngles({0, 0, 30});
    SceneObject* o = CreateObject("O", &parent->transform());
    // The directions are not of unit length; only their heading counts. {0, 2} gives a right axis
    // of (0, 1, 0).
    for (Vec2 dir : {Vec2{0, 2}, Vec2{-3, 0}, Vec2{1, -1}}) {
        o->transform().SetRight(dir);
        ExpectNear(o->transform().right(), Vec3{dir.x, dir.y, 0} / dir.Length());
        ExpectNear(o->transform().forward(), {0, 0, 1});  // pointing left turns, never mirrors
    }
    // A zero vector has no heading, so the turn from the last direction, (1, -1), has to remain.
    o->transform().SetRight({0, 0});
    ExpectNear(o->transform().right(), Vec3{1, -1, 0} / Vec2{1, -1}.Length());
}

TEST_F(TransformTest, ChildrenKeepSiblingOrderAndReparentingUnderADescendantIsRefused) {
    SceneObject* root = CreateObject("Root");
    SceneObject* a = CreateObject("A", &root->transform());
    SceneObject* b = CreateObject("B", &root->transform());
    SceneObject* c = CreateObject("C", &root->transform());
    // Moving C to the front shifts the others back by one: C, A, B.
    c->transform().SetSiblingIndex(0);
    EXPECT_EQ(root->transform().GetChild(0), &c->transform());
    EXPECT_EQ(root->transform().GetChild(1), &a->transform());
    EXPECT_EQ(b->transform().GetSiblingIndex(), 2);
    // A is a child of Root, so this would close a loop in the tree. The call leaves Root without a
    // parent and logs one error.
    root->transform().SetParent(&a->transform());
    EXPECT_EQ(root->transform().parent(), nullptr);
    EXPECT_EQ(log().Count(LogLevel::Error), 1);
}

TEST_F(TransformTest, ParentInactiveHidesTheWholeTree) {
    SceneObject* root = CreateObject("Root");
    SceneObject* leaf = CreateObject("Leaf", &root->transform());
    root->SetActive(false);
    // activeSelf is the object's own flag and does not change with the parent. activeInHierarchy
    // also takes the ancestors into account.
    EXPECT_TRUE(leaf->activeSelf());
    EXPECT_FALSE(leaf->activeInHierarchy());
    // Leaving the inactive parent is enough to make the leaf active again, because its own flag
    // was never cleared.
    leaf->transform().SetParent(nullptr);
    EXPECT_TRUE(leaf->activeInHierarchy());
}

}  // namespace
