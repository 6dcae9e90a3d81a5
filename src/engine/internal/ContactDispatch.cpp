#include "engine/internal/ContactDispatch.h"

#include "engine/physics/Collider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/scene/SceneObject.h"

namespace eng {

bool ContactDispatch::Live(const Collider2D* c) {
    return c != nullptr && c->isActiveAndEnabled() && !c->sceneObject().destroyPending();
}

void ContactDispatch::Deliver(const ContactEvent& event) {
    Collider2D* a = event.a.get();
    Collider2D* b = event.b.get();
    if (!Live(a) || !Live(b)) return;
    if (event.trigger) {
        Send(event, *a, *b, nullptr);
        Send(event, *b, *a, nullptr);
        return;
    }
    Collision2D forA = Seen(event, *a, *b, true);
    Send(event, *a, *b, &forA);
    Collision2D forB = Seen(event, *b, *a, false);
    Send(event, *b, *a, &forB);
}

Collision2D ContactDispatch::Seen(const ContactEvent& event, Collider2D& self, Collider2D& other, bool selfIsA) {
    Collision2D c;
    c.collider = &other;
    c.otherCollider = &self;
    c.gameObject = &other.sceneObject();
    c.rigidbody = other.attachedRigidbody();
    c.relativeVelocity = selfIsA ? event.velocityB - event.velocityA : event.velocityA - event.velocityB;
    c.contactCount = event.pointCount;
    const Vec2 normal = selfIsA ? -event.normal : event.normal;
    for (int i = 0; i < event.pointCount; ++i) c.contacts[i] = {event.points[i], normal};
    return c;
}

void ContactDispatch::Send(const ContactEvent& event, Collider2D& self, Collider2D& other, Collision2D* collision) {
    SceneObject& target = self.sceneObject();
    // By index: a handler may add components.
    for (size_t i = 0; i < target.components().size(); ++i) {
        if (!Live(event.a.get()) || !Live(event.b.get())) return;
        Component* c = target.components()[i].get();
        if (!c->isActiveAndEnabled()) continue;
        if (collision != nullptr)
            c->OnCollisionEnter2D(*collision);
        else
            c->OnTriggerEnter2D(other);
    }
}

}  // namespace eng
