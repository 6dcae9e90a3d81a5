/*
 * Builds a box from a short description and gives the tests quick access to its parts. Each box
 * carries a log that writes down every contact it is told of and then calls an optional handler,
 * so a test can act in the middle of a delivery and count afterwards. The accessors dereference
 * whatever they look up, so they may be used only on objects that have the component in question.
 */
#pragma once
// Shared set-up of the physics tests: boxes with or without a body, and a component that
// records the contacts its object receives.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/RigidBody2D.h"
#include "engine/scene/SceneObject.h"
#include "support/EngineTest.h"

namespace physicstest {

class ContactLog : public eng::Component {
public:
    std::vector<std::string> triggers;  // names of the other objects
    std::vector<eng::Collision2D> collisions;
    std::function<void(eng::Collider2D&)> onTrigger;
    std::function<void(eng::Collision2D&)> onCollision;
    int total() const { return static_cast<int>(triggers.size() + collisions.size()); }

protected:
    void OnTriggerEnter2D(eng::Collider2D& other) override {
        // Recorded before the handler runs, because the handler may destroy the other object and
        // its name could not be read after that.
        triggers.push_back(other.sceneObject().name());
        if (onTrigger) onTrigger(other);
    }
    void OnCollisionEnter2D(eng::Collision2D& c) override {
        collisions.push_back(c);
        if (onCollision) onCollision(c);
    }
};

// Tests fill this in by position, so the order of the fields matters.
struct BoxSpec {
    std::string name;
    eng::Vec2 position;
    eng::Vec2 size{1, 1};
    std::optional<eng::RigidBody2D::BodyType> body;  // none: a collider without a body
    bool trigger = false;
};

class PhysicsTest : public testsupport::EngineTest {
protected:
    eng::SceneObject* Box(const BoxSpec& spec) {
        eng::SceneObject* o = eng::CreateObject(spec.name);
        o->transform().SetPosition(spec.position);
        if (spec.body) o->AddComponent<eng::RigidBody2D>()->SetBodyType(*spec.body);
        auto* box = o->AddComponent<eng::BoxCollider2D>();
        box->SetSize(spec.size);
        box->SetTrigger(spec.trigger);
        o->AddComponent<ContactLog>();
        return o;
    }
    static ContactLog& Log(eng::SceneObject* o) { return *o->GetComponent<ContactLog>(); }
    static eng::RigidBody2D& Body(eng::SceneObject* o) { return *o->GetComponent<eng::RigidBody2D>(); }
    static eng::Vec2 Pos(eng::SceneObject* o) { return o->transform().position().xy(); }
};

}  // namespace physicstest
