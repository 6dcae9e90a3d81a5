#include "engine/physics/RigidBody2D.h"

#include <box2d/b2_body.h>
#include <box2d/b2_fixture.h>

#include <cmath>

#include "engine/internal/BodyLink.h"
#include "engine/internal/PhysicsWorld.h"
#include "engine/physics/Collider2D.h"
#include "engine/scene/SceneObject.h"

namespace eng {
namespace {
b2BodyType ToB2(RigidBody2D::BodyType t) {
    switch (t) {
        case RigidBody2D::BodyType::Kinematic:
            return b2_kinematicBody;
        case RigidBody2D::BodyType::Static:
            return b2_staticBody;
        case RigidBody2D::BodyType::Dynamic:
            break;
    }
    return b2_dynamicBody;
}

bool SamePose(const b2Transform& a, const b2Transform& b) { return a.p == b.p && a.q.s == b.q.s && a.q.c == b.q.c; }

// Signed turn from a to b in (-pi, pi].
float TurnBetween(const b2Rot& a, const b2Rot& b) { return b2MulT(a, b).GetAngle(); }

// Moves the transform by the step's change of pose: position in the plane (depth kept), and
// the turn about z applied in world space, which keeps a mirror and any tilt as they were.
void WritePose(Transform& t, const b2Transform& from, const b2Transform& to) {
    const Vec3 p = t.position();
    t.SetPosition({to.p.x, to.p.y, p.z});
    const float turn = TurnBetween(from.q, to.q);
    if (turn != 0) t.SetRotation(Quat::AngleAxis(turn * kRad2Deg, {0, 0, 1}) * t.rotation());
}
}  // namespace

RigidBody2D::RigidBody2D() : world_(PhysicsWorld::Get()), link_(std::make_unique<BodyLink>()) {
    b2BodyDef def;
    def.type = b2_dynamicBody;
    def.enabled = false;
    def.userData.pointer = reinterpret_cast<uintptr_t>(this);
    link_->body = world_.world().CreateBody(&def);
    ApplyMass();
}

RigidBody2D::~RigidBody2D() {
    // Fixtures of colliders still holding on to this body go with it.
    for (b2Fixture* f = link_->body->GetFixtureList(); f != nullptr; f = f->GetNext()) {
        reinterpret_cast<Collider2D*>(f->GetUserData().pointer)->ForgetFixture();
    }
    link_->lock.Release(world_.world());
    world_.world().DestroyBody(link_->body);
}

void RigidBody2D::OnEnable() {
    link_->syncedPose = Frame2D::Of(transform()).Rigid();
    link_->framePose = link_->syncedPose;
    link_->body->SetEnabled(simulated_);
    // The transform may have been placed while the body was away.
    link_->Teleport(world_, link_->syncedPose);
    world_.Add(this);
    registered_ = true;
}

void RigidBody2D::OnDisable() {
    world_.Remove(this);
    registered_ = false;
    hasMoveTarget_ = false;
    // A body taken out of play (a pooled object) comes back at rest.
    link_->body->SetLinearVelocity(b2Vec2_zero);
    link_->body->SetAngularVelocity(0);
    link_->body->SetEnabled(false);
}

// ---- properties -------------------------------------------------------------------------

void RigidBody2D::SetBodyType(BodyType type) {
    if (type == type_) return;
    type_ = type;
    link_->body->SetType(ToB2(type));
    ApplyMass();
    ApplyLock();
}

Vec2 RigidBody2D::velocity() const { return FromB2(link_->body->GetLinearVelocity()); }

void RigidBody2D::SetVelocity(Vec2 v) { link_->body->SetLinearVelocity(ToB2(v)); }

float RigidBody2D::angularVelocity() const { return link_->body->GetAngularVelocity() * kRad2Deg; }

void RigidBody2D::SetAngularVelocity(float degreesPerSecond) {
    // Box2D would still turn a body of fixed rotation that was given a spin.
    link_->body->SetAngularVelocity(freezeRotation() ? 0 : degreesPerSecond * kDeg2Rad);
}

float RigidBody2D::gravityScale() const { return link_->body->GetGravityScale(); }

void RigidBody2D::SetGravityScale(float scale) {
    link_->body->SetGravityScale(scale);
    link_->body->SetAwake(true);
}

void RigidBody2D::SetMass(float kilograms) {
    mass_ = kilograms > 0 ? kilograms : mass_;
    ApplyMass();
}

void RigidBody2D::SetConstraints(unsigned constraints) {
    constraints_ = constraints & kFreezeAll;
    link_->body->SetFixedRotation(freezeRotation());
    ApplyMass();
    ApplyLock();
}

void RigidBody2D::SetFreezeRotation(bool freeze) {
    SetConstraints(freeze ? constraints_ | kFreezeRotation : constraints_ & ~kFreezeRotation);
}

void RigidBody2D::SetSimulated(bool simulated) {
    if (simulated == simulated_) return;
    simulated_ = simulated;
    if (registered_) link_->body->SetEnabled(simulated);
}

bool RigidBody2D::isAwake() const { return link_->body->IsAwake(); }

void RigidBody2D::MovePosition(Vec2 position) {
    hasMoveTarget_ = true;
    moveTarget_ = position;
}

void RigidBody2D::AddForce(Vec2 force) { link_->body->ApplyForceToCenter(ToB2(force), true); }

void RigidBody2D::AddImpulse(Vec2 impulse) { link_->body->ApplyLinearImpulseToCenter(ToB2(impulse), true); }

// Box2D derives mass from the fixtures' areas; the body keeps the mass it was given, with the
// centre and the spread of mass (inertia) from the shapes.
void RigidBody2D::ApplyMass() {
    if (type_ != BodyType::Dynamic) return;
    link_->body->ResetMassData();
    b2MassData data;
    link_->body->GetMassData(&data);
    data.I *= mass_ / data.mass;
    data.mass = mass_;
    link_->body->SetMassData(&data);
}

void RigidBody2D::ApplyLock() {
    const bool dynamic = type_ == BodyType::Dynamic;
    link_->lock.Set(world_.world(), *link_->body, dynamic && (constraints_ & kFreezePositionX),
                    dynamic && (constraints_ & kFreezePositionY));
}

// ---- the exchange with the simulation ----------------------------------------------------

void RigidBody2D::PushPose(float dt) {
    link_->frame = Frame2D::Of(transform());
    link_->framePose = link_->frame.Rigid();
    link_->sweeping = false;
    if (!PoseNear(link_->framePose, link_->syncedPose)) {
        if (type_ == BodyType::Kinematic && link_->Sweepable(link_->framePose)) {
            link_->Sweep(link_->framePose, dt);
            link_->sweepFollowsTransform = true;
        } else {
            link_->Teleport(world_, link_->framePose);
        }
    }
    if (hasMoveTarget_) {
        hasMoveTarget_ = false;
        const b2Transform target(ToB2(moveTarget_), link_->body->GetTransform().q);
        if (type_ != BodyType::Static && link_->Sweepable(target))
            link_->Sweep(target, dt);
        else
            link_->Teleport(world_, target);
    }
    link_->beforeStep = link_->body->GetTransform();
}

void RigidBody2D::PullPose() {
    if (link_->sweeping) {
        link_->body->SetLinearVelocity(link_->keptVelocity);
        link_->body->SetAngularVelocity(link_->keptAngularVelocity);
        link_->sweeping = false;
    }
    // The transform of a body that followed its transform already says where it is.
    const bool followed = std::exchange(link_->sweepFollowsTransform, false);
    if (followed || SamePose(link_->body->GetTransform(), link_->beforeStep)) {
        link_->syncedPose = link_->framePose;
        return;
    }
    WritePose(transform(), link_->beforeStep, link_->body->GetTransform());
    link_->syncedPose = Frame2D::Of(transform()).Rigid();
}

void BodyLink::Teleport(PhysicsWorld& world, const b2Transform& pose) {
    body->SetTransform(pose.p, pose.q.GetAngle());
    lock.Follow(*body);
    world.WakeAround(*body);
}

void BodyLink::Sweep(const b2Transform& pose, float dt) {
    if (!sweeping) {
        keptVelocity = body->GetLinearVelocity();
        keptAngularVelocity = body->GetAngularVelocity();
    }
    sweeping = true;
    body->SetLinearVelocity((1 / dt) * (pose.p - body->GetPosition()));
    body->SetAngularVelocity(TurnBetween(body->GetTransform().q, pose.q) / dt);
}

bool BodyLink::Sweepable(const b2Transform& pose) const {
    return b2Distance(pose.p, body->GetPosition()) <= RigidBody2D::kSweepDistance &&
           std::fabs(TurnBetween(body->GetTransform().q, pose.q)) <= RigidBody2D::kSweepAngle * kDeg2Rad;
}

}  // namespace eng
