#pragma once
// Delivers contacts that began to the components of both objects: OnTriggerEnter2D when
// either collider is a trigger, else OnCollisionEnter2D. Contacts are collected during the
// step and delivered after it, so handlers may destroy, deactivate or move anything: an
// object that was destroyed, deactivated or lost that collider in the meantime gets nothing.
#include <array>

#include "engine/Math.h"
#include "engine/scene/Object.h"

namespace eng {

class Collider2D;
class SceneObject;
struct Collision2D;

struct ContactEvent {
    Ref<Collider2D> a;
    Ref<Collider2D> b;
    bool trigger = false;
    int pointCount = 0;
    std::array<Vec2, 2> points{};
    Vec2 normal{};  // from a toward b
    Vec2 velocityA{};
    Vec2 velocityB{};
};

class ContactDispatch {
public:
    static void Deliver(const ContactEvent& event);

private:
    static bool Live(const Collider2D* c);
    static Collision2D Seen(const ContactEvent& event, Collider2D& self, Collider2D& other, bool selfIsA);
    // To every enabled component of `self`'s object, while both colliders stay live.
    static void Send(const ContactEvent& event, Collider2D& self, Collider2D& other, Collision2D* collision);
};

}  // namespace eng
