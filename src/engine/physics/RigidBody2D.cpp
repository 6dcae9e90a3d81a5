#include "engine/physics/RigidBody2D.h"

#include <box2d/b2_body.h>
#include <box2d/b2_fixture.h>

#include <cmath>

#include "engine/physics/Collider2D.h"
#include "engine/internal/Frame2D.h"
#include "engine/internal/PhysicsWorld.h"
#include "engine/scene/SceneObject.h"

namespace eng {
namespace {
b2BodyType ToB2(RigidBody2D::BodyType t) {
    switch (t) {
        case RigidBody2D::BodyType::Kinematic: return b2_kinematicBody;
        case RigidBody2D::BodyType::Static: return b2_staticBody;
        case RigidBody2D::BodyType::Dynamic: break;
    }
    return b2_dynamicBody;
}

bool SamePose(const b2Transform& a, const b2Transform& b) {
    return a.p == b.p && a.q.s == b.q.s && a.q.c == b.q.c;
}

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

RigidBody2D::RigidBody2D() : world_(PhysicsWorld::Get()) {
    b2BodyDef def;
    def.type = b2_dynamicBody;
    def.enabled = false;
    def.userData.pointer = reinterpret_cast<uintptr_t>(this);
    body_ = world_.world().CreateBody(&def);
    ApplyMass();
}

RigidBody2D::~RigidBody2D() {
    // Fixtures of colliders still holding on to this body go with it.
    for (b2Fixture* f = body_->GetFixtureList(); f != nullptr; f = f->GetNext()) {
        reinterpret_cast<Collider2D*>(f->GetUserData().pointer)->ForgetFixture();
    }
    lock_.Release(world_.world());
    world_.world().DestroyBody(body_);
}

void RigidBody2D::OnEnable() {
    syncedPose_ = Frame2D::Of(transform()).Rigid();
    framePose_ = syncedPose_;
    body_->SetEnabled(simulated_);
    Teleport(syncedPose_);  // the transform may have been placed while the body was away
    world_.Add(this);
    registered_ = true;
}

void RigidBody2D::OnDisable() {
    world_.Remove(this);
    registered_ = false;
    hasMoveTarget_ = false;
    // A body taken out of play (a pooled object) comes back at rest.
    body_->SetLinearVelocity(b2Vec2_zero);
    body_->SetAngularVelocity(0);
    body_->SetEnabled(false);
}

// ---- properties -------------------------------------------------------------------------

void RigidBody2D::SetBodyType(BodyType type) {
    if (type == type_) return;
    type_ = type;
    body_->SetType(ToB2(type));
    ApplyMass();
    ApplyLock();
}

Vec2 RigidBody2D::velocity() const { return FromB2(body_->GetLinearVelocity()); }

void RigidBody2D::SetVelocity(Vec2 v) { body_->SetLinearVelocity(ToB2(v)); }

float RigidBody2D::angularVelocity() const { return body_->GetAngularVelocity() * kRad2Deg; }

void RigidBody2D::SetAngularVelocity(float degreesPerSecond) {
    // Box2D would still turn a body of fixed rotation that was given a spin.
    body_->SetAngularVelocity(freezeRotation() ? 0 : degreesPerSecond * kDeg2Rad);
}

float RigidBody2D::gravityScale() const { return body_->GetGravityScale(); }

void RigidBody2D::SetGravityScale(float scale) {
    body_->SetGravityScale(scale);
    body_->SetAwake(true);
}

void RigidBody2D::SetMass(float kilograms) {
    mass_ = kilograms > 0 ? kilograms : mass_;
    ApplyMass();
}

void RigidBody2D::SetConstraints(unsigned constraints) {
    constraints_ = constraints & kFreezeAll;
    body_->SetFixedRotation(freezeRotation());
    ApplyMass();
    ApplyLock();
}

void RigidBody2D::SetFreezeRotation(bool freeze) {
    SetConstraints(freeze ? constraints_ | kFreezeRotation : constraints_ & ~kFreezeRotation);
}

void RigidBody2D::SetSimulated(bool simulated) {
    if (simulated == simulated_) return;
    simulated_ = simulated;
    if (registered_) body_->SetEnabled(simulated);
}

bool RigidBody2D::isAwake() const { return body_->IsAwake(); }

void RigidBody2D::MovePosition(Vec2 position) {
    hasMoveTarget_ = true;
    moveTarget_ = position;
}

void RigidBody2D::AddForce(Vec2 force) { body_->ApplyForceToCenter(ToB2(force), true); }

void RigidBody2D::AddImpulse(Vec2 impulse) { body_->ApplyLinearImpulseToCenter(ToB2(impulse), true); }

// Box2D derives mass from the fixtures' areas; the body keeps the mass it was given, with the
// centre and the spread of mass (inertia) from the shapes.
void RigidBody2D::ApplyMass() {
    if (type_ != BodyType::Dynamic) return;
    body_->ResetMassData();
    b2MassData data;
    body_->GetMassData(&data);
    data.I *= mass_ / data.mass;
    data.mass = mass_;
    body_->SetMassData(&data);
}

void RigidBody2D::ApplyLock() {
    const bool dynamic = type_ == BodyType::Dynamic;
    lock_.Set(world_.world(), *body_, dynamic && (constraints_ & kFreezePositionX),
              dynamic && (constraints_ & kFreezePositionY));
}

// ---- the exchange with the simulation ----------------------------------------------------

void RigidBody2D::PushPose(float dt) {
    frame_ = Frame2D::Of(transform());
    framePose_ = frame_.Rigid();
    sweeping_ = false;
    if (!PoseNear(framePose_, syncedPose_)) {
        if (type_ == BodyType::Kinematic && Sweepable(framePose_)) {
            Sweep(framePose_, dt);
            sweepFollowsTransform_ = true;
        } else {
            Teleport(framePose_);
        }
    }
    if (hasMoveTarget_) {
        hasMoveTarget_ = false;
        const b2Transform target(ToB2(moveTarget_), body_->GetTransform().q);
        if (type_ != BodyType::Static && Sweepable(target)) Sweep(target, dt);
        else Teleport(target);
    }
    beforeStep_ = body_->GetTransform();
}

bool RigidBody2D::Sweepable(const b2Transform& pose) const {
    return b2Distance(pose.p, body_->GetPosition()) <= kSweepDistance &&
           std::fabs(TurnBetween(body_->GetTransform().q, pose.q)) <= kSweepAngle * kDeg2Rad;
}

void RigidBody2D::PullPose() {
    if (sweeping_) {
        body_->SetLinearVelocity(keptVelocity_);
        body_->SetAngularVelocity(keptAngularVelocity_);
        sweeping_ = false;
    }
    // The transform of a body that followed its transform already says where it is.
    const bool followed = std::exchange(sweepFollowsTransform_, false);
    if (followed || SamePose(body_->GetTransform(), beforeStep_)) {
        syncedPose_ = framePose_;
        return;
    }
    WritePose(transform(), beforeStep_, body_->GetTransform());
    syncedPose_ = Frame2D::Of(transform()).Rigid();
}

void RigidBody2D::Teleport(const b2Transform& pose) {
    body_->SetTransform(pose.p, pose.q.GetAngle());
    lock_.Follow(*body_);
    world_.WakeAround(*body_);
}

void RigidBody2D::Sweep(const b2Transform& pose, float dt) {
    if (!sweeping_) {
        keptVelocity_ = body_->GetLinearVelocity();
        keptAngularVelocity_ = body_->GetAngularVelocity();
    }
    sweeping_ = true;
    body_->SetLinearVelocity((1 / dt) * (pose.p - body_->GetPosition()));
    body_->SetAngularVelocity(TurnBetween(body_->GetTransform().q, pose.q) / dt);
}

}  // namespace eng
