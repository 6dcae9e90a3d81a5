// Rigid bodies: position and rotation constraints, leaving and rejoining the simulation,
// mass, and the turn and scale exchanged with the transform.
#include <cmath>

#include "engine/Engine.h"
#include "engine/Time.h"
#include "engine/internal/PhysicsWorld.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/PhysicsFixture.h"

using namespace eng;
using physicstest::BoxSpec;
using BodyType = RigidBody2D::BodyType;

namespace {

// Adds nothing of its own: Box, Body, Pos and Log come from the shared fixture. Loops here run
// their cases in one world, so each case destroys its box before the next is placed.
class BodyTest : public physicstest::PhysicsTest {};

// Pushes its body to the right at every physics step.
class Pusher : public Component {
protected:
    // Needs a RigidBody2D on the same object. At the default mass of 1 the push adds 30 units per
    // second to the speed each second.
    void FixedUpdate() override { GetComponent<RigidBody2D>()->AddForce({30, 0}); }
};

TEST_F(BodyTest, ConstraintsHoldTheFrozenAxesUnderAPush) {
    struct Case {
        const char* name;
        unsigned constraints;
        bool xMoves, yMoves, turns;
    };
    const std::vector<Case> cases = {
        {"free", RigidBody2D::kFreezeNone, true, true, true},
        {"x frozen", RigidBody2D::kFreezePositionX, false, true, true},
        {"y frozen", RigidBody2D::kFreezePositionY, true, false, true},
        {"pinned, free to turn", RigidBody2D::kFreezePosition, false, false, true},
        {"rotation frozen", RigidBody2D::kFreezeRotation, true, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SceneObject* o = Box({"Body", {1, 2}, {1, 1}, BodyType::Dynamic});
        o->AddComponent<Pusher>();
        Body(o).SetConstraints(c.constraints);
        // A free body gets 5 units per second from this impulse and 30 more per second from the
        // Pusher, so x moves by about 20 in the second. Gravity takes y down by about 4.9 and the
        // spin reaches about 90 degrees, far past the limits of 1 and 45 below.
        Body(o).AddImpulse({5, 0});
        Body(o).SetAngularVelocity(90);
        Seconds(1);
        EXPECT_EQ(std::fabs(Pos(o).x - 1) > 1, c.xMoves) << Pos(o).x;
        EXPECT_EQ(std::fabs(Pos(o).y - 2) > 1, c.yMoves) << Pos(o).y;
        EXPECT_EQ(o->transform().eulerAngles().z > 45, c.turns) << o->transform().eulerAngles().z;
        if (!c.xMoves) {
            EXPECT_NEAR(Pos(o).x, 1, 1e-3f);
        }
        if (!c.yMoves) {
            EXPECT_NEAR(Pos(o).y, 2, 1e-3f);
        }
        Destroy(o);
        Frames(1);
    }
}

TEST_F(BodyTest, FrozenXFollowsWhereCodeMovesTheBody) {
    SceneObject* moved = Box({"Moved", {0, 0}, {1, 1}, BodyType::Dynamic});
    Body(moved).SetConstraints(RigidBody2D::kFreezePositionX);
    // Steps run with x frozen at 0 first, so the later move has to replace an x that the
    // simulation has already been holding.
    Frames(5);
    moved->transform().SetPosition({3, 0, 0});
    moved->AddComponent<Pusher>();

    // Frozen while inactive, placed, then activated (a pooled object).
    SceneObject* pooled = CreateObject("Pooled");
    // Switched off before the components are added, so the constraint is set while the body is out
    // of the simulation and before the object is placed. A freeze that kept the x of that moment
    // would fail the check for -4.
    pooled->SetActive(false);
    pooled->AddComponent<RigidBody2D>()->SetConstraints(RigidBody2D::kFreezePositionX);
    pooled->AddComponent<BoxCollider2D>();
    pooled->AddComponent<Pusher>();
    pooled->transform().SetPosition({-4, 0, 0});
    pooled->SetActive(true);

    Seconds(0.5f);
    EXPECT_NEAR(Pos(moved).x, 3, 1e-3f);
    EXPECT_NEAR(Pos(pooled).x, -4, 1e-3f);
    // Falling about 1.2 in half a second shows that the body did join the simulation, and that x
    // was not held merely by standing still.
    EXPECT_LT(Pos(pooled).y, -0.5f);
}

TEST_F(BodyTest, MovePositionArrivesAtTheNextStepAndKeepsTheVelocity) {
    PhysicsWorld::Get().SetGravity({0, 0});
    struct Case {
        const char* name;
        BodyType type;
        Vec2 target;
        Vec2 after;  // where the step leaves it
    };
    const float dt = Time::kFixedDeltaTime;
    // The long move ends dt above its target because the jump uses none of the step: the body
    // lands on (3, 2) and then travels at its velocity of 1 for dt. A short move uses the whole
    // step to sweep there, so nothing is added.
    const std::vector<Case> cases = {
        {"kinematic, short move: sweeps there", BodyType::Kinematic, {0.5f, 0.5f}, {0.5f, 0.5f}},
        {"dynamic, short move: sweeps there", BodyType::Dynamic, {-0.5f, 0.5f}, {-0.5f, 0.5f}},
        {"dynamic, long move: jumps there, then moves on", BodyType::Dynamic, {3, 2}, {3, 2 + dt}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SceneObject* o = Box({"Body", {0, 0}, {1, 1}, c.type});
        Body(o).SetVelocity({0, 1});
        Body(o).MovePosition(c.target);
        PhysicsWorld::Get().FixedStep(dt);
        EXPECT_NEAR(Pos(o).x, c.after.x, 1e-4f);
        EXPECT_NEAR(Pos(o).y, c.after.y, 1e-4f);
        EXPECT_EQ(Body(o).velocity(), (Vec2{0, 1}));
        Destroy(o);
        Frames(1);
    }
}

TEST_F(BodyTest, DisabledColliderLetsBodiesThrough) {
    SceneObject* floor = Box({"Floor", {0, 0}, {10, 1}, std::nullopt});
    floor->GetComponent<Collider2D>()->SetEnabled(false);
    SceneObject* first = Box({"First", {0, 2}, {1, 1}, BodyType::Dynamic});
    Seconds(1);
    // In a second it falls about 4.9, from 2 to about -2.9. That is well below the floor's
    // underside at -0.5, so enabling the collider again cannot touch it and only the second box is
    // logged.
    EXPECT_LT(Pos(first).y, -1);
    floor->GetComponent<Collider2D>()->SetEnabled(true);
    SceneObject* second = Box({"Second", {0, 2}, {1, 1}, BodyType::Dynamic});
    Seconds(1);
    EXPECT_NEAR(Pos(second).y, 1, 0.03f);
    EXPECT_EQ(Log(floor).collisions.size(), 1u);
}

TEST_F(BodyTest, DeactivatedBodyLeavesTheSimulationAndComesBackAtRest) {
    SceneObject* o = Box({"Body", {0, 0}, {1, 1}, BodyType::Dynamic});
    Seconds(0.5f);
    o->SetActive(false);
    const Vec2 parked = Pos(o);
    Seconds(1);
    EXPECT_EQ(Pos(o), parked);

    // While it is away, another body falls through where it is.
    SceneObject* faller = Box({"Faller", {parked.x, parked.y + 3}, {1, 1}, BodyType::Dynamic});
    Seconds(1.5f);
    EXPECT_LT(Pos(faller).y, parked.y - 2);
    EXPECT_TRUE(Log(faller).collisions.empty());

    o->transform().SetPosition({10, 0, 0});
    o->SetActive(true);
    EXPECT_EQ(Body(o).velocity(), (Vec2{0, 0}));
    Seconds(0.5f);
    EXPECT_NEAR(Pos(o).x, 10, 1e-4f);
    // Had it kept the roughly 4.9 units per second from before, it would drop about 2.5 further in
    // this half second than the 1.23 expected.
    EXPECT_NEAR(Pos(o).y, -0.5f * 9.81f * 0.25f, 0.1f);  // falls again, from rest

    Body(o).SetSimulated(false);
    const Vec2 held = Pos(o);
    Seconds(0.5f);
    EXPECT_EQ(Pos(o), held);
}

TEST_F(BodyTest, MassIsTheGivenOneWhateverTheShapes) {
    PhysicsWorld::Get().SetGravity({0, 0});
    SceneObject* small = Box({"Small", {0, 0}, {0.5f, 0.5f}, BodyType::Dynamic});
    SceneObject* big = Box({"Big", {0, 5}, {3, 3}, BodyType::Dynamic});
    Body(big).SetMass(4);
    Frames(1);
    // Speed gained is impulse over mass: 2 / 1 = 2 and 2 / 4 = 0.5. A mass taken from the areas,
    // 0.25 and 9, would give 8 and about 0.22 instead.
    Body(small).AddImpulse({2, 0});
    Body(big).AddImpulse({2, 0});
    EXPECT_NEAR(Body(small).velocity().x, 2, 1e-4f);  // the default mass is 1 kg
    EXPECT_NEAR(Body(big).velocity().x, 0.5f, 1e-4f);
}

TEST_F(BodyTest, SpinIsWrittenBackAsATurnAboutZ) {
    PhysicsWorld::Get().SetGravity({0, 0});
    struct Case {
        const char* name;
        float yaw;     // a half turn about y draws mirrored
        // Seen from behind, the object's own z runs the other way, so a quarter turn
        // counter-clockwise on screen is -90, read back as 270.
        float zAfter;  // its own z angle after a quarter turn on screen
    };
    for (const Case& c : {Case{"plain", 0, 90}, Case{"mirrored", 180, 270}}) {
        SCOPED_TRACE(c.name);
        SceneObject* o = Box({"Spinner", {0, 0}, {1, 1}, BodyType::Dynamic});
        o->transform().SetEulerAngles({0, c.yaw, 0});
        Body(o).SetAngularVelocity(90);
        Seconds(1);
        EXPECT_NEAR(o->transform().eulerAngles().y, c.yaw, 0.01f);
        EXPECT_NEAR(o->transform().eulerAngles().z, c.zAfter, 0.5f);
        EXPECT_NEAR(o->transform().up().x, -1, 0.01f);  // turned a quarter counter-clockwise
        Destroy(o);
        Frames(1);
    }
}

TEST_F(BodyTest, ScaleResizesCollidersWithoutRestartingTheirContacts) {
    SceneObject* ground = Box({"Ground", {0, 0}, {10, 1}, std::nullopt});
    SceneObject* ball = CreateObject("Ball");
    ball->transform().SetPosition({0, 3, 0});
    ball->transform().SetLocalScale({2, 2, 1});
    ball->AddComponent<RigidBody2D>();
    ball->AddComponent<CircleCollider2D>()->SetRadius(0.25f);
    Seconds(2);
    EXPECT_NEAR(Pos(ball).y, 0.5f + 0.5f, 0.03f);  // radius 0.25 at scale 2

    // The radius doubles from 0.5 to 1 while the centre is still at 1, so the circle suddenly
    // reaches 0.5 into the ground. It has to be pushed up to 1.5 with the same contact going on: a
    // contact begun anew would log a second collision.
    ball->transform().SetLocalScale({4, 4, 1});
    Seconds(1);
    EXPECT_NEAR(Pos(ball).y, 0.5f + 1.0f, 0.03f);
    EXPECT_EQ(Log(ground).collisions.size(), 1u);
    EXPECT_NEAR(ball->GetComponent<Collider2D>()->bounds().width, 2.0f, 1e-3f);
}

}  // namespace
