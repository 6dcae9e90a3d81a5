// Contacts that began: collisions between solid colliders, trigger contacts in every pairing
// of body types (including those Box2D itself never pairs), and handlers that destroy,
// deactivate or move objects while contacts are being delivered.
#include "engine/Engine.h"
#include "engine/internal/PhysicsWorld.h"
#include "engine/physics/PhysicsFixture.h"

using namespace eng;
using physicstest::BoxSpec;
using BodyType = RigidBody2D::BodyType;

namespace {

// Every object made with Box carries a ContactLog, and the tests read the contacts from there
// after running whole seconds or frames.
class ContactTest : public physicstest::PhysicsTest {};

TEST_F(ContactTest, DynamicBoxLandingOnGroundReportsOneCollisionToBothObjects) {
    struct Case {
        const char* name;
        std::optional<BodyType> ground;
    };
    for (const Case& c : {Case{"ground without a body", std::nullopt}, Case{"static ground", BodyType::Static}}) {
        SCOPED_TRACE(c.name);
        SceneObject* ground = Box({"Ground", {0, 0}, {10, 1}, c.ground});
        ground->SetTag("Floor");
        SceneObject* crate = Box({"Crate", {0, 3}, {1, 1}, BodyType::Dynamic});
        crate->SetTag("Crate");
        // The crate's centre falls 2 units, from 3 to 1, in about 0.64 s and arrives at sqrt(2 *
        // 9.81 * 2), about 6.26 units per second. For the rest of the two seconds it lies on the
        // ground, so a single entry also shows that a lasting contact is not reported again.
        Seconds(2);

        ASSERT_EQ(Log(crate).collisions.size(), 1u);
        ASSERT_EQ(Log(ground).collisions.size(), 1u);
        const Collision2D& hit = Log(crate).collisions[0];
        EXPECT_EQ(hit.gameObject, ground);
        EXPECT_EQ(hit.gameObject->tag(), "Floor");
        // Despite its name, otherCollider is the receiver's own collider, while gameObject is the
        // object it hit.
        EXPECT_EQ(hit.otherCollider, crate->GetComponent<Collider2D>());
        EXPECT_EQ(Log(ground).collisions[0].gameObject->tag(), "Crate");
        ASSERT_GE(hit.contactCount, 1);
        EXPECT_NEAR(hit.contacts[0].point.y, 0.5f, 0.05f);
        EXPECT_NEAR(hit.contacts[0].normal.y, 1.0f, 1e-3f);  // from the ground toward the crate
        EXPECT_NEAR(Log(ground).collisions[0].contacts[0].normal.y, -1.0f, 1e-3f);
        // The ground comes up at the falling crate at about sqrt(2 g h).
        EXPECT_NEAR(hit.relativeVelocity.y, 6.26f, 0.3f);
        EXPECT_TRUE(Log(crate).triggers.empty());
        // Resting on the ground, written back to the transform, upright.
        EXPECT_NEAR(Pos(crate).y, 1.0f, 0.03f);
        EXPECT_NEAR(Pos(crate).x, 0.0f, 1e-3f);
        EXPECT_NEAR(crate->transform().eulerAngles().z, 0.0f, 0.1f);
        Destroy(ground);
        Destroy(crate);
        Frames(1);
    }
}

TEST_F(ContactTest, TriggerContactsInEveryPairingThatHasABody) {
    struct Case {
        const char* name;
        std::optional<BodyType> mover;
        bool moverTrigger;
        std::optional<BodyType> target;
        bool targetTrigger;
        int expected;  // contacts per object for each new overlap
    };
    const std::optional<BodyType> none;
    const std::vector<Case> cases = {
        {"kinematic trigger meets a static collider", BodyType::Kinematic, true, BodyType::Static, false, 1},
        {"kinematic trigger meets a kinematic collider", BodyType::Kinematic, true, BodyType::Kinematic, false, 1},
        {"moved collider without a body meets a static trigger", none, false, BodyType::Static, true, 1},
        {"moved trigger without a body meets a kinematic collider", none, true, BodyType::Kinematic, false, 1},
        {"moved trigger without a body meets a resting dynamic body", none, true, BodyType::Dynamic, false, 1},
        {"two colliders without a body never touch", none, true, none, false, 0},
        {"two solid kinematic bodies report nothing", BodyType::Kinematic, false, BodyType::Kinematic, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SceneObject* target = Box({"Target", {0, 0}, {1, 1}, c.target, c.targetTrigger});
        // Without this a dynamic target would fall out of the mover's path and never come to rest.
        if (c.target) Body(target).SetGravityScale(0);
        SceneObject* mover = Box({"Mover", {3, 0}, {1, 1}, c.mover, c.moverTrigger});
        Seconds(1);  // long enough for a dynamic body to fall asleep
        if (c.target == BodyType::Dynamic) {
            // The case is about a sleeping body, so it means nothing unless sleep was reached.
            ASSERT_FALSE(Body(target).isAwake());
        }

        // Thirty steps of 0.1 bring the mover from 3 to 0, right onto the target. The boxes are 1
        // wide, so they begin to overlap once the centres are less than 1 apart, after about 20
        // frames.
        for (int i = 0; i < 30; ++i) {  // glide in, 0.1 per frame
            mover->transform().Translate({-0.1f, 0, 0});
            Frames(1);
        }
        Frames(10);  // staying inside reports nothing more
        using Names = std::vector<std::string>;
        // Builds a list of that many copies of the name, so an expected 0 demands an empty log.
        EXPECT_EQ(Log(mover).triggers, Names(c.expected, "Target"));
        EXPECT_EQ(Log(target).triggers, Names(c.expected, "Mover"));
        EXPECT_TRUE(Log(mover).collisions.empty());

        // Leaving must be noticed before the return can count as a new overlap, hence the frames
        // after each jump. Cases that expect 1 then hold 2 entries, and cases that expect 0 stay
        // at 0.
        mover->transform().SetPosition({5, 0, 0});  // jump out and back in
        Frames(3);
        mover->transform().SetPosition({0.2f, 0, 0});
        Frames(3);
        EXPECT_EQ(Log(mover).triggers, Names(2 * c.expected, "Target"));
        Destroy(target);
        Destroy(mover);
        Frames(1);
    }
}

TEST_F(ContactTest, HandlersMayDestroyDeactivateOrMoveObjectsDuringDelivery) {
    struct Case {
        const char* name;
        std::function<void(SceneObject& other)> act;
        // Removing the other object in the first handler cancels that object's own delivery, which
        // leaves 1. Moving it away cancels nothing: the contact has already begun, so both are
        // told.
        int deliveries;  // both objects, in total
    };
    const std::vector<Case> cases = {
        {"destroy the other", [](SceneObject& o) { Destroy(&o); }, 1},
        {"deactivate the other", [](SceneObject& o) { o.SetActive(false); }, 1},
        {"move the other away",
         [](SceneObject& o) {
             o.transform().SetPosition({40, 40, 0});
         },
         2},
    };
    for (bool trigger : {false, true}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.name) + (trigger ? " (trigger)" : ""));
            SceneObject* ground = Box({"Ground", {0, 0}, {10, 1}, BodyType::Static, trigger});
            SceneObject* crate = Box({"Crate", {0, 2}, {1, 1}, BodyType::Dynamic});
            // Both sides get the same handler, so the totals hold whichever of them is told first.
            for (SceneObject* self : {ground, crate}) {
                Log(self).onTrigger = [&](Collider2D& other) { c.act(other.sceneObject()); };
                Log(self).onCollision = [&](Collision2D& hit) { c.act(*hit.gameObject); };
            }
            const Ref<SceneObject> crateRef(crate), groundRef(ground);
            Seconds(1.5f);
            // A destroyed object took its log with it, so the Ref is tested before the log is
            // read. A deactivated one still counts, and must have logged nothing.
            const int delivered = (groundRef ? Log(ground).total() : 0) + (crateRef ? Log(crate).total() : 0);
            EXPECT_EQ(delivered, c.deliveries);
            if (groundRef) Destroy(ground);
            if (crateRef) Destroy(crate);
            Frames(1);
        }
    }
}

TEST_F(ContactTest, KinematicBodyMovedByCodePushesDynamicBodies) {
    SceneObject* ground = Box({"Ground", {0, -0.5f}, {20, 1}, std::nullopt});
    SceneObject* crate = Box({"Crate", {0, 0.5f}, {1, 1}, BodyType::Dynamic});
    // Its bottom is at 0.1 and the ground's top at 0, so the pusher stays clear of the ground and
    // the crate is the only thing it can hit.
    SceneObject* pusher = Box({"Pusher", {-2, 0.6f}, {1, 1}, BodyType::Kinematic});
    Seconds(0.5f);
    for (int i = 0; i < 60; ++i) {  // 3 units per second to the right
        pusher->transform().Translate({0.05f, 0, 0});
        Frames(1);
    }
    EXPECT_NEAR(Pos(pusher).x, 1.0f, 1e-4f);  // the transform is not disturbed by the sweep
    // The pusher ends at 1 with its right side at 1.5, which puts the centre of a crate in front
    // of it at about 2; 1.9 allows for a slight overlap.
    EXPECT_GT(Pos(crate).x, 1.9f);
    EXPECT_EQ(Log(crate).collisions.size(), 2u);  // the ground, then the pusher
    EXPECT_EQ(Log(pusher).collisions.size(), 1u);
    EXPECT_EQ(Log(ground).collisions.size(), 1u);
}

}  // namespace
