#pragma once
// Base of the 2D colliders. A collider belongs to the RigidBody2D on its own object or on
// the nearest ancestor; without one it is a static collider that follows its transform.
// Sizes follow the transform's world scale. The Box2D fixture is made, reshaped and moved
// by the physics world at each step; disabling the collider (or deactivating its object)
// takes the fixture out. See "Physics" in docs/engine.md.
#include <cstdint>
#include <memory>

#include "engine/Math.h"
#include "engine/scene/Component.h"

namespace eng {

class PhysicsWorld;
class RigidBody2D;
struct ColliderShape;  // engine/internal/ColliderShape.h
struct FixtureLink;    // engine/internal/FixtureLink.h
struct Frame2D;        // engine/internal/Frame2D.h

class Collider2D : public Component {
public:
    // No shape is thinner than this, so a collider scaled to nothing stays a valid shape.
    static constexpr float kMinExtent = 0.005f;
    static constexpr float kFriction = 0.4f;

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
    void WorldShape(ColliderShape& out) const;
    // The outline through `frame` (collider space to the target space).
    virtual void BuildShape(const Frame2D& frame, ColliderShape& out) const = 0;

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
    void PlaceOwnBody(PhysicsWorld& world, const Frame2D& frame);
    void DestroyFixture();
    void ForgetFixture();
    // Box2D's side (engine/internal/FixtureLink.h), for the physics world.
    FixtureLink& link() const { return *link_; }

    static inline uint64_t nextId_ = 1;
    const uint64_t id_ = nextId_++;
    bool trigger_ = false;
    Vec2 offset_{};
    bool shapeChanged_ = false;
    PhysicsWorld* world_ = nullptr;
    const std::unique_ptr<FixtureLink> link_;
};

}  // namespace eng
