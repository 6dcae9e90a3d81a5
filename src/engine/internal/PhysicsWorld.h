#pragma once
// The Box2D world behind RigidBody2D and the colliders, as an engine system (made by the
// first body or collider). Each fixed step: push transforms moved by code into Box2D, step,
// write simulated bodies back to their transforms, then deliver the contacts that began.
// One world unit is one metre. See "Physics" in docs/engine.md.
#include <box2d/b2_world.h>
#include <box2d/b2_world_callbacks.h>

#include <vector>

#include "engine/Engine.h"
#include "engine/Math.h"
#include "engine/internal/ContactDispatch.h"
#include "engine/internal/TriggerOverlaps.h"

namespace eng {

class Collider2D;
class RigidBody2D;

class PhysicsWorld final : public EngineSystem, private b2ContactListener {
public:
    static constexpr Vec2 kDefaultGravity{0, -9.81f};
    static constexpr int kVelocityIterations = 8;
    static constexpr int kPositionIterations = 3;

    PhysicsWorld();
    ~PhysicsWorld() override;
    // The current engine's world, made on first use.
    static PhysicsWorld& Get();
    // Null when nothing physical was ever made.
    static PhysicsWorld* Find();

    Vec2 gravity() const;
    void SetGravity(Vec2 gravity);
    void FixedStep(float dt) override;
    // Enabled colliders of active objects, in the order they were enabled.
    const std::vector<Collider2D*>& colliders() const { return colliders_; }

private:
    friend class RigidBody2D;
    friend class Collider2D;
    friend struct BodyLink;
    b2World& world() { return world_; }
    void Add(RigidBody2D* body) { bodies_.push_back(body); }
    void Remove(RigidBody2D* body) { std::erase(bodies_, body); }
    void Add(Collider2D* collider) { colliders_.push_back(collider); }
    void Remove(Collider2D* collider) { std::erase(colliders_, collider); }
    // After a body was placed by code: wake it, and every dynamic body it now touches, so
    // that resting bodies notice it.
    void WakeAround(b2Body& body);
    void BeginContact(b2Contact* contact) override;
    void Dispatch();

    b2World world_;
    std::vector<RigidBody2D*> bodies_;
    std::vector<Collider2D*> colliders_;
    std::vector<ContactEvent> began_;
    std::vector<ContactEvent> delivering_;
    TriggerOverlaps overlaps_;
};

}  // namespace eng
