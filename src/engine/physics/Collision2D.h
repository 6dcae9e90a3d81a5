#pragma once
// What OnCollisionEnter2D receives: the other collider and its object, where the two touch,
// and how fast the other moves relative to this one when the contact began.
#include <array>

#include "engine/Math.h"

namespace eng {

class Collider2D;
class RigidBody2D;
class SceneObject;

struct ContactPoint2D {
    Vec2 point;
    Vec2 normal;  // unit, pointing from the other collider toward this one
};

struct Collision2D {
    Collider2D* collider = nullptr;       // the other collider
    Collider2D* otherCollider = nullptr;  // this object's collider
    SceneObject* gameObject = nullptr;    // the other collider's object
    RigidBody2D* rigidbody = nullptr;     // the other collider's body, if any
    Vec2 relativeVelocity;                // the other body's velocity minus this one's
    int contactCount = 0;
    std::array<ContactPoint2D, 2> contacts{};
};

}  // namespace eng
