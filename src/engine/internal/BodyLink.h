#pragma once
// Box2D's side of a RigidBody2D, kept out of its public header: the body, the lock of its
// frozen axes, and the state of the exchange with the transform (the pose read at the last
// exchange, the pose the body had before the step, a sweep in progress).
#include <box2d/b2_math.h>

#include "engine/internal/Frame2D.h"
#include "engine/internal/PositionLock.h"

class b2Body;

namespace eng {

class PhysicsWorld;

struct BodyLink {
    // Puts the body at `pose` at once (its velocity kept) and wakes what it now touches.
    void Teleport(PhysicsWorld& world, const b2Transform& pose);
    // Moves the body to `pose` during the next step, pushing dynamic bodies on its way.
    void Sweep(const b2Transform& pose, float dt);
    bool Sweepable(const b2Transform& pose) const;

    b2Body* body = nullptr;
    PositionLock lock;
    b2Transform syncedPose{b2Vec2_zero, b2Rot(0)};
    Frame2D frame{};  // the transform's frame at the last push
    b2Transform framePose{b2Vec2_zero, b2Rot(0)};
    b2Transform beforeStep{b2Vec2_zero, b2Rot(0)};
    bool sweeping = false;
    bool sweepFollowsTransform = false;
    b2Vec2 keptVelocity = b2Vec2_zero;  // the velocities to put back after a sweep
    float keptAngularVelocity = 0;
};

}  // namespace eng
