#include "engine/physics/Collider2D.h"

#include <box2d/b2_body.h>
#include <box2d/b2_fixture.h>
#include <box2d/b2_world.h>

#include <algorithm>

#include "engine/internal/PhysicsWorld.h"
#include "engine/physics/RigidBody2D.h"
#include "engine/scene/SceneObject.h"

namespace eng {

Collider2D::Collider2D() : world_(&PhysicsWorld::Get()) {}

Collider2D::~Collider2D() {
    DestroyFixture();
    if (ownBody_ != nullptr) world_->world().DestroyBody(ownBody_);
}

void Collider2D::OnEnable() { world_->Add(this); }

void Collider2D::OnDisable() {
    world_->Remove(this);
    DestroyFixture();
}

void Collider2D::SetTrigger(bool trigger) {
    trigger_ = trigger;
    if (fixture_ != nullptr) fixture_->SetSensor(trigger);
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
    Shape s;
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
    Shape s;
    WorldShape(s);
    b2Transform identity;
    identity.SetIdentity();
    return s.get().TestPoint(identity, ToB2(worldPoint));
}

// ---- the exchange with the simulation ----------------------------------------------------

void Collider2D::Sync(PhysicsWorld& world) {
    RigidBody2D* rb = attachedRigidbody();
    if (rb != nullptr && !rb->registered()) return;  // its body is out of the simulation
    const bool onBodyObject = rb != nullptr && &rb->sceneObject() == &sceneObject();
    const Frame2D frame = onBodyObject ? rb->frame() : Frame2D::Of(transform());
    b2Body* body = rb != nullptr ? &rb->body() : OwnBody(world, frame.Rigid());
    const Frame2D local = frame.In(rb != nullptr ? rb->framePose() : body->GetTransform());
    if (fixture_ != nullptr && fixture_->GetBody() != body) DestroyFixture();
    if (fixture_ == nullptr) CreateFixture(world, *body, local);
    else if (shapeChanged_ || !local.Near(local_)) Reshape(world, local);
}

b2Body* Collider2D::OwnBody(PhysicsWorld& world, const b2Transform& pose) {
    if (ownBody_ == nullptr) {
        b2BodyDef def;
        def.position = pose.p;
        def.angle = pose.q.GetAngle();
        ownBody_ = world.world().CreateBody(&def);
    } else if (!PoseNear(ownBody_->GetTransform(), pose)) {
        ownBody_->SetTransform(pose.p, pose.q.GetAngle());
        world.WakeAround(*ownBody_);
    }
    return ownBody_;
}

void Collider2D::CreateFixture(PhysicsWorld& world, b2Body& body, const Frame2D& local) {
    Shape s;
    BuildShape(local, s);
    b2FixtureDef def;
    def.shape = &s.get();
    def.density = 1;
    def.friction = kFriction;
    def.isSensor = trigger_;
    def.userData.pointer = reinterpret_cast<uintptr_t>(this);
    fixture_ = body.CreateFixture(&def);
    local_ = local;
    shapeChanged_ = false;
    if (auto* rb = reinterpret_cast<RigidBody2D*>(body.GetUserData().pointer)) rb->ApplyMass();
    world.WakeAround(body);
}

// In place, so contacts under way go on (a new fixture would report them as begun again).
void Collider2D::Reshape(PhysicsWorld& world, const Frame2D& local) {
    Shape s;
    BuildShape(local, s);
    b2Shape* shape = fixture_->GetShape();
    if (s.isCircle) *static_cast<b2CircleShape*>(shape) = s.circle;
    else *static_cast<b2PolygonShape*>(shape) = s.polygon;
    local_ = local;
    shapeChanged_ = false;
    b2Body& body = *fixture_->GetBody();
    if (auto* rb = reinterpret_cast<RigidBody2D*>(body.GetUserData().pointer)) rb->ApplyMass();
    body.SetTransform(body.GetPosition(), body.GetAngle());  // refreshes the broad-phase boxes
    world.WakeAround(body);
}

void Collider2D::DestroyFixture() {
    if (fixture_ == nullptr) return;
    b2Body& body = *fixture_->GetBody();
    body.DestroyFixture(fixture_);
    fixture_ = nullptr;
    if (auto* rb = reinterpret_cast<RigidBody2D*>(body.GetUserData().pointer)) rb->ApplyMass();
}

}  // namespace eng
