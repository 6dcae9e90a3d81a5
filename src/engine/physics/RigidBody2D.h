#pragma once
// A Box2D body driven by its object's transform. Dynamic bodies are simulated and written
// back to the transform (position and rotation about z); kinematic and static bodies follow
// their transform when code moves it. A dynamic body moved by code is teleported (it keeps
// its velocity). Angles are degrees, angular velocity degrees per second, mass kilograms.
// See "Physics" in docs/engine.md.
#include <memory>

#include "engine/Math.h"
#include "engine/scene/Component.h"

namespace eng {

class PhysicsWorld;
struct BodyLink;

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
    void ApplyMass();
    void ApplyLock();
    bool registered() const { return registered_; }
    // Box2D's side (engine/internal/BodyLink.h), for the physics world and the colliders.
    BodyLink& link() const { return *link_; }

    PhysicsWorld& world_;
    const std::unique_ptr<BodyLink> link_;
    BodyType type_ = BodyType::Dynamic;
    float mass_ = 1;
    unsigned constraints_ = kFreezeNone;
    bool simulated_ = true;
    bool registered_ = false;
    bool hasMoveTarget_ = false;
    Vec2 moveTarget_{};
};

}  // namespace eng
