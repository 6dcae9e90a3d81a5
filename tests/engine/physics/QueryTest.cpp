// Point queries and ray casts: they see colliders where their transforms are now, pick the
// top-most collider (latest in hierarchy order) and find nothing on empty space.
#include "engine/Engine.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PhysicsFixture.h"

using namespace eng;
using physicstest::BoxSpec;
using BodyType = RigidBody2D::BodyType;

namespace {

class QueryTest : public physicstest::PhysicsTest {
protected:
    static SceneObject* At(Vec2 p) {
        Collider2D* c = Physics2D::OverlapPoint(p);
        return c != nullptr ? &c->sceneObject() : nullptr;
    }
};

TEST_F(QueryTest, PointQueryReturnsTheTopMostColliderAndNothingOnEmptySpace) {
    SceneObject* back = Box({"Back", {0, 0}, {2, 2}, std::nullopt});
    SceneObject* front = Box({"Front", {0.5f, 0}, {2, 2}, BodyType::Kinematic, true});
    EXPECT_EQ(At({0.2f, 0}), front);  // both: the later one
    EXPECT_EQ(At({-0.8f, 0}), back);  // only the back one
    EXPECT_EQ(At({5, 5}), nullptr);

    front->transform().SetAsFirstSibling();
    EXPECT_EQ(At({0.2f, 0}), back);

    SceneObject* child = Box({"Child", {0, 0}, {0.5f, 0.5f}, std::nullopt});
    child->transform().SetParent(&front->transform());
    EXPECT_EQ(At({0, 0}), back);  // under the first root, so drawn before the back one
    child->transform().SetParent(&back->transform());
    EXPECT_EQ(At({0, 0}), child);  // after its parent

    DontDestroyOnLoad(front);
    EXPECT_EQ(At({0.2f, 0}), front);  // survivors come after the scene's objects

    front->GetComponent<Collider2D>()->SetEnabled(false);
    child->SetActive(false);
    EXPECT_EQ(At({0.2f, 0}), back);
}

TEST_F(QueryTest, QueriesSeeTransformsMovedSinceTheLastStep) {
    SceneObject* o = Box({"Mover", {0, 0}, {1, 1}, std::nullopt});
    Frames(2);
    o->transform().SetPosition({4, 0, 0});
    EXPECT_EQ(At({4, 0}), o);
    EXPECT_EQ(At({0, 0}), nullptr);
    o->transform().SetLocalScale({3, 3, 1});
    EXPECT_EQ(At({5.4f, 0}), o);
}

TEST_F(QueryTest, RayCastFindsTheNearestColliderOrActsAsThePointQuery) {
    SceneObject* near = Box({"Near", {3, 0}, {1, 1}, BodyType::Static});
    SceneObject* far = Box({"Far", {6, 0}, {1, 1}, std::nullopt});
    SceneObject* disc = CreateObject("Disc");
    disc->transform().SetPosition({0, 4, 0});
    disc->AddComponent<CircleCollider2D>()->SetRadius(0.5f);

    RaycastHit2D hit = Physics2D::Raycast({0, 0}, {1, 0});
    ASSERT_TRUE(hit);
    EXPECT_EQ(&hit.collider->sceneObject(), near);
    EXPECT_NEAR(hit.distance, 2.5f, 1e-4f);
    EXPECT_NEAR(hit.point.x, 2.5f, 1e-4f);
    EXPECT_NEAR(hit.normal.x, -1, 1e-4f);

    EXPECT_FALSE(Physics2D::Raycast({0, 0}, {1, 0}, 2.4f));
    EXPECT_EQ(&Physics2D::Raycast({0, 0}, {0, 3}).collider->sceneObject(), disc);
    EXPECT_NEAR(Physics2D::Raycast({0, 0}, {0, 3}).distance, 3.5f, 1e-3f);
    EXPECT_EQ(&Physics2D::Raycast({10, 0}, {-1, 0}).collider->sceneObject(), far);

    // Zero length or zero direction: the point query at the origin.
    EXPECT_EQ(&Physics2D::Raycast({6.2f, 0.3f}, {0, 0}, 0).collider->sceneObject(), far);
    EXPECT_EQ(&Physics2D::Raycast({0.2f, 4.2f}, {1, 0}, 0).collider->sceneObject(), disc);
    EXPECT_FALSE(Physics2D::Raycast({1, 1}, {0, 0}, 0));
    // Starting inside: a hit at the start.
    hit = Physics2D::Raycast({3, 0}, {1, 0});
    EXPECT_EQ(&hit.collider->sceneObject(), near);
    EXPECT_EQ(hit.distance, 0);
}

}  // namespace
