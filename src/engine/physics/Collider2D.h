#pragma once
// Base of the 2D colliders. A collider belongs to the RigidBody2D on its own object or on
// the nearest ancestor; without one it is a static collider that follows its transform.
// Sizes follow the transform's world scale. The Box2D fixture is made, reshaped and moved
// by the physics world at each step; disabling the collider (or deactivating its object)
// takes the fixture out. See "Physics" in docs/engine.md.
#include <box2d/b2_circle_shape.h>
#include <box2d/b2_polygon_shape.h>

#include <cstdint>

#include "engine/scene/Component.h"
#include "engine/internal/Frame2D.h"
#include "engine/Math.h"

class b2Body;
class b2Fixture;

namespace eng {

class PhysicsWorld;
class RigidBody2D;

class Collider2D : public Component {
public:
    // No shape is thinner than this, so a collider scaled to nothing stays a valid shape.
    static constexpr float kMinExtent = 0.005f;
    static constexpr float kFriction = 0.4f;

    // The outline of a collider in some space: a box or a circle.
    struct Shape {
        b2PolygonShape polygon;
        b2CircleShape circle;
        bool isCircle = false;
        const b2Shape& get() const {
            return isCircle ? static_cast<const b2Shape&>(circle) : static_cast<const b2Shape&>(polygon);
        }
    };

    ~Collider2D() override;

    bool isTrigger() const { return trigger_; }
    void SetTrigger(bool trigger);
    Vec2 offset() const { return offset_; }
    void SetOffset(Vec2 offset);
    RigidBody2D* attachedRigidbody() const;
    // World-space box around the collider as its transform is now.
    Rect bounds() const;
    bool OverlapPoint(Vec2 worldPoint) const;
    // The outline as the transform is now, in world space.
    void WorldShape(Shape& out) const { BuildShape(Frame2D::Of(transform()), out); }
    // The outline through `frame` (collider space to the target space).
    virtual void BuildShape(const Frame2D& frame, Shape& out) const = 0;

protected:
    Collider2D();
    void OnEnable() override;
    void OnDisable() override;
    void MarkShapeChanged() { shapeChanged_ = true; }

private:
    friend class PhysicsWorld;
    friend class RigidBody2D;
    friend class TriggerOverlaps;
    void Sync(PhysicsWorld& world);
    b2Body* OwnBody(PhysicsWorld& world, const b2Transform& pose);
    void CreateFixture(PhysicsWorld& world, b2Body& body, const Frame2D& local);
    void Reshape(PhysicsWorld& world, const Frame2D& local);
    void DestroyFixture();
    void ForgetFixture() { fixture_ = nullptr; }

    static inline uint64_t nextId_ = 1;
    const uint64_t id_ = nextId_++;
    bool trigger_ = false;
    Vec2 offset_{};
    bool shapeChanged_ = false;
    PhysicsWorld* world_ = nullptr;
    b2Fixture* fixture_ = nullptr;
    b2Body* ownBody_ = nullptr;  // the static body of a collider without a RigidBody2D
    Frame2D local_{};            // the frame the fixture was shaped with, in its body's space
};

}  // namespace eng
