#pragma once
// A Box2D body driven by its object's transform. Dynamic bodies are simulated and written
// back to the transform (position and rotation about z); kinematic and static bodies follow
// their transform when code moves it. A dynamic body moved by code is teleported (it keeps
// its velocity). Angles are degrees, angular velocity degrees per second, mass kilograms.
// See "Physics" in docs/engine.md.
#include <box2d/b2_math.h>

#include "engine/scene/Component.h"
#include "engine/internal/Frame2D.h"
#include "engine/Math.h"
#include "engine/internal/PositionLock.h"

class b2Body;

namespace eng {

class PhysicsWorld;

class RigidBody2D : public Component {
public:
    enum class BodyType { Dynamic, Kinematic, Static };
    enum Constraints : unsigned {
        kFreezeNone = 0,
        kFreezePositionX = 1,
        kFreezePositionY = 2,
        kFreezePosition = kFreezePositionX | kFreezePositionY,
        kFreezeRotation = 4,
        kFreezeAll = kFreezePosition | kFreezeRotation,
    };
    // A kinematic body moved by code, or a body given MovePosition, sweeps to its new place
    // during the step, pushing dynamic bodies on its way; a move further than this in one
    // step (or a turn further than the angle) jumps there instead.
    static constexpr float kSweepDistance = 1.0f;
    static constexpr float kSweepAngle = 45.0f;

    RigidBody2D();
    ~RigidBody2D() override;

    BodyType bodyType() const { return type_; }
    void SetBodyType(BodyType type);
    Vec2 velocity() const;
    void SetVelocity(Vec2 v);
    float angularVelocity() const;
    void SetAngularVelocity(float degreesPerSecond);
    float gravityScale() const;
    void SetGravityScale(float scale);
    float mass() const { return mass_; }
    void SetMass(float kilograms);
    unsigned constraints() const { return constraints_; }
    void SetConstraints(unsigned constraints);
    bool freezeRotation() const { return (constraints_ & kFreezeRotation) != 0; }
    void SetFreezeRotation(bool freeze);
    // Off: the body and its colliders leave the simulation until it is turned back on.
    bool simulated() const { return simulated_; }
    void SetSimulated(bool simulated);
    bool isAwake() const;

    // Moves the body to the point during the next step, through the simulation (it pushes
    // what is in the way; see kSweepDistance), and keeps its velocity.
    void MovePosition(Vec2 position);
    void AddForce(Vec2 force);      // newtons, at the centre of mass, over the next step
    void AddImpulse(Vec2 impulse);  // newton-seconds, at once

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class PhysicsWorld;
    friend class Collider2D;
    void PushPose(float dt);
    void PullPose();
    void Teleport(const b2Transform& pose);
    void Sweep(const b2Transform& pose, float dt);
    bool Sweepable(const b2Transform& pose) const;
    void ApplyMass();
    void ApplyLock();
    bool registered() const { return registered_; }
    const b2Transform& framePose() const { return framePose_; }
    const Frame2D& frame() const { return frame_; }
    b2Body& body() { return *body_; }

    PhysicsWorld& world_;
    b2Body* body_ = nullptr;
    PositionLock lock_;
    BodyType type_ = BodyType::Dynamic;
    float mass_ = 1;
    unsigned constraints_ = kFreezeNone;
    bool simulated_ = true;
    bool registered_ = false;
    // Sync state: the pose read from the transform at the last exchange, the pose the body
    // had before the step, and a sweep in progress (the velocities to put back after it).
    b2Transform syncedPose_{b2Vec2_zero, b2Rot(0)};
    Frame2D frame_{};  // the transform's frame at the last push
    b2Transform framePose_{b2Vec2_zero, b2Rot(0)};
    b2Transform beforeStep_{b2Vec2_zero, b2Rot(0)};
    bool hasMoveTarget_ = false;
    Vec2 moveTarget_{};
    bool sweeping_ = false;
    bool sweepFollowsTransform_ = false;
    b2Vec2 keptVelocity_ = b2Vec2_zero;
    float keptAngularVelocity_ = 0;
};

}  // namespace eng
