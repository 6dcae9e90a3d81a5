/*
 * Keeps one Box2D fixture in step with a collider's transform and shape. The shape setters only
 * raise a flag; Sync later picks the body, expresses the shape in that body's space, and creates,
 * reshapes or leaves the fixture. The bounds and point queries bypass the fixture and build the
 * outline afresh from the transform, so they do not wait for Sync.
 */
#include "engine/physics/Collider2D.h"

#include <box2d/b2_body.h>
#include <box2d/b2_fixture.h>
#include <box2d/b2_world.h>

#include <algorithm>

#include "engine/internal/BodyLink.h"
#include "engine/internal/ColliderShape.h"
#include "engine/internal/FixtureLink.h"
#include "engine/internal/PhysicsWorld.h"
#include "engine/physics/RigidBody2D.h"
#include "engine/scene/SceneObject.h"

namespace eng {
namespace {

void CreateFixture(const Collider2D& collider, FixtureLink& link, b2Body& body, const Frame2D& local) {
    ColliderShape s;
    collider.BuildShape(local, s);
    b2FixtureDef def;
    def.shape = &s.get();
    def.density = 1;
    def.friction = Collider2D::kFriction;
    def.isSensor = collider.isTrigger();
    // The way back from fixture to collider; ~RigidBody2D reads it to make the collider forget its
    // fixture.
    def.userData.pointer = reinterpret_cast<uintptr_t>(&collider);
    link.fixture = body.CreateFixture(&def);
}

// In place, so contacts under way go on (a new fixture would report them as begun again).
void Reshape(const Collider2D& collider, FixtureLink& link, const Frame2D& local) {
    ColliderShape s;
    collider.BuildShape(local, s);
    b2Shape* shape = link.fixture->GetShape();
    // A fixture keeps its kind of shape for life, so these casts need BuildShape to set the same
    // isCircle each time, as the box and circle colliders do.
    if (s.isCircle)
        *static_cast<b2CircleShape*>(shape) = s.circle;
    else
        *static_cast<b2PolygonShape*>(shape) = s.polygon;
}

}  // namespace

Collider2D::Collider2D() : world_(&PhysicsWorld::Get()), link_(std::make_unique<FixtureLink>()) {}

Collider2D::~Collider2D() {
    // Goes first, while the fixture's body still exists: destroying ownBody would free the fixture
    // and leave the link dangling.
    DestroyFixture();
    if (link_->ownBody != nullptr) world_->world().DestroyBody(link_->ownBody);
}

void Collider2D::OnEnable() { world_->Add(this); }

void Collider2D::OnDisable() {
    world_->Remove(this);
    // The collider's own static body, if it has one, is kept for the next enable.
    DestroyFixture();
}

void Collider2D::SetTrigger(bool trigger) {
    trigger_ = trigger;
    if (link_->fixture != nullptr) link_->fixture->SetSensor(trigger);
}

void Collider2D::SetOffset(Vec2 offset) {
    offset_ = offset;
    MarkShapeChanged();
}

RigidBody2D* Collider2D::attachedRigidbody() const {
    for (Transform* t = &transform(); t != nullptr; t = t->parent()) {
        if (auto* body = t->sceneObject().GetComponent<RigidBody2D>()) return body;
    }
    return nullptr;
}

Rect Collider2D::bounds() const {
    ColliderShape s;
    WorldShape(s);
    if (s.isCircle) {
        const float r = s.circle.m_radius;
        return {s.circle.m_p.x - r, s.circle.m_p.y - r, 2 * r, 2 * r};
    }
    // The polygon's vertices, not Box2D's box (which adds its contact skin).
    b2Vec2 lo = s.polygon.m_vertices[0], hi = lo;
    for (int i = 1; i < s.polygon.m_count; ++i) {
        lo = b2Min(lo, s.polygon.m_vertices[i]);
        hi = b2Max(hi, s.polygon.m_vertices[i]);
    }
    return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

bool Collider2D::OverlapPoint(Vec2 worldPoint) const {
    ColliderShape s;
    WorldShape(s);
    // The shape is already in world space, so no further transform applies.
    b2Transform identity;
    identity.SetIdentity();
    return s.get().TestPoint(identity, ToB2(worldPoint));
}

void Collider2D::WorldShape(ColliderShape& out) const { BuildShape(Frame2D::Of(transform()), out); }

// ---- the exchange with the simulation ----------------------------------------------------

void Collider2D::Sync(PhysicsWorld& world) {
    RigidBody2D* rb = attachedRigidbody();
    if (rb != nullptr && !rb->registered()) return;  // its body is out of the simulation
    const bool onBodyObject = rb != nullptr && &rb->sceneObject() == &sceneObject();
    const Frame2D frame = onBodyObject ? rb->link().frame : Frame2D::Of(transform());
    if (rb == nullptr) PlaceOwnBody(world, frame);
    b2Body& body = rb != nullptr ? *rb->link().body : *link_->ownBody;
    // Measured from the pose read off the transform, not from the body, which may still have a
    // sweep ahead of it. With the object at x = 5, its body at 4.5 and a child collider at 7, the
    // local x is 2, not 2.5.
    const Frame2D local = frame.In(rb != nullptr ? rb->link().framePose : body.GetTransform());
    // A Box2D fixture cannot change bodies, so after a reparent or a gained or lost RigidBody2D it
    // is destroyed here and made anew below.
    if (link_->fixture != nullptr && link_->fixture->GetBody() != &body) DestroyFixture();
    const bool created = link_->fixture == nullptr;
    if (created)
        CreateFixture(*this, *link_, body, local);
    else if (shapeChanged_ || !local.Near(link_->local))
        Reshape(*this, *link_, local);
    else
        return;
    link_->local = local;
    shapeChanged_ = false;
    if (rb != nullptr) rb->ApplyMass();
    if (!created) body.SetTransform(body.GetPosition(), body.GetAngle());  // refreshes the broad-phase boxes
    world.WakeAround(body);
}

void Collider2D::PlaceOwnBody(PhysicsWorld& world, const Frame2D& frame) {
    const b2Transform pose = frame.Rigid();
    if (link_->ownBody == nullptr) {
        // The default definition is a static body with null user data, which is how DestroyFixture
        // tells it from a RigidBody2D's body.
        b2BodyDef def;
        def.position = pose.p;
        def.angle = pose.q.GetAngle();
        link_->ownBody = world.world().CreateBody(&def);
    } else if (!PoseNear(link_->ownBody->GetTransform(), pose)) {
        link_->ownBody->SetTransform(pose.p, pose.q.GetAngle());
        world.WakeAround(*link_->ownBody);
    }
}

void Collider2D::DestroyFixture() {
    if (link_->fixture == nullptr) return;
    // Fetched before the fixture is destroyed, because the body is still needed afterwards to
    // recompute the mass from the shapes that remain.
    b2Body& body = *link_->fixture->GetBody();
    body.DestroyFixture(link_->fixture);
    link_->fixture = nullptr;
    if (auto* rb = reinterpret_cast<RigidBody2D*>(body.GetUserData().pointer)) rb->ApplyMass();
}

// Called by ~RigidBody2D, whose body takes its fixtures along; dropping the pointer keeps
// DestroyFixture from touching a freed one.
void Collider2D::ForgetFixture() { link_->fixture = nullptr; }

}  // namespace eng
