/*
 * Runs the fixed step around Box2D and turns its contact callbacks into events for the colliders.
 * Contacts are only recorded in began_ while the world steps; Dispatch delivers them afterwards,
 * when poses are written back and Box2D again allows bodies and fixtures to change.
 */
#include "engine/internal/PhysicsWorld.h"

#include <box2d/b2_body.h>
#include <box2d/b2_contact.h>
#include <box2d/b2_fixture.h>

#include "engine/internal/Frame2D.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/RigidBody2D.h"

namespace eng {
namespace {
Collider2D* ColliderOf(b2Fixture& f) { return reinterpret_cast<Collider2D*>(f.GetUserData().pointer); }

// Wakes the dynamic bodies whose fixtures' boxes overlap the queried box.
class Waker : public b2QueryCallback {
public:
    bool ReportFixture(b2Fixture* fixture) override {
        if (fixture->GetBody()->GetType() == b2_dynamicBody) fixture->GetBody()->SetAwake(true);
        // True tells Box2D to go on with the query; false would end it at the first fixture.
        return true;
    }
};
}  // namespace

PhysicsWorld::PhysicsWorld() : world_(ToB2(kDefaultGravity)) { world_.SetContactListener(this); }

PhysicsWorld::~PhysicsWorld() { world_.SetContactListener(nullptr); }

PhysicsWorld& PhysicsWorld::Get() {
    if (PhysicsWorld* w = Find()) return *w;
    return *Engine::Current().AddSystem<PhysicsWorld>();
}

PhysicsWorld* PhysicsWorld::Find() { return Engine::Current().GetSystem<PhysicsWorld>(); }

Vec2 PhysicsWorld::gravity() const { return FromB2(world_.GetGravity()); }

void PhysicsWorld::SetGravity(Vec2 gravity) { world_.SetGravity(ToB2(gravity)); }

void PhysicsWorld::FixedStep(float dt) {
    for (RigidBody2D* b : bodies_) b->PushPose(dt);
    // Colliders sync after the bodies have pushed their poses and before the step, so the step
    // sees both up to date.
    for (Collider2D* c : colliders_) c->Sync(*this);
    world_.Step(dt, kVelocityIterations, kPositionIterations);
    for (RigidBody2D* b : bodies_) b->PullPose();
    overlaps_.Update(world_, colliders_, began_);
    Dispatch();
}

void PhysicsWorld::Dispatch() {
    // Handlers may add or remove bodies and colliders, never contacts: those come from steps.
    delivering_.swap(began_);
    for (const ContactEvent& e : delivering_) ContactDispatch::Deliver(e);
    delivering_.clear();
}

void PhysicsWorld::WakeAround(b2Body& body) {
    body.SetAwake(true);
    if (!body.IsEnabled()) return;  // no broad-phase boxes yet
    Waker waker;
    // The query also finds the body's own fixtures, which is harmless as it is already awake.
    for (b2Fixture* f = body.GetFixtureList(); f != nullptr; f = f->GetNext()) world_.QueryAABB(&waker, f->GetAABB(0));
}

// Box2D calls this inside Step, with the world locked, so it copies what it needs and changes no
// body. The velocities are read before the solver responds to this contact, so they still show the
// approach.
void PhysicsWorld::BeginContact(b2Contact* contact) {
    b2Fixture* fa = contact->GetFixtureA();
    b2Fixture* fb = contact->GetFixtureB();
    ContactEvent e;
    e.a = ColliderOf(*fa);
    e.b = ColliderOf(*fb);
    e.trigger = fa->IsSensor() || fb->IsSensor();
    e.velocityA = FromB2(fa->GetBody()->GetLinearVelocity());
    e.velocityB = FromB2(fb->GetBody()->GetLinearVelocity());
    // A sensor contact has no manifold, so a trigger event keeps its default points and normal.
    if (!e.trigger) {
        b2WorldManifold manifold;
        contact->GetWorldManifold(&manifold);
        e.pointCount = contact->GetManifold()->pointCount;
        e.normal = FromB2(manifold.normal);
        for (int i = 0; i < e.pointCount; ++i) e.points[i] = FromB2(manifold.points[i]);
    }
    began_.push_back(e);
}

}  // namespace eng
