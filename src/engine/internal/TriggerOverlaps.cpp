/*
 * Finds sensor overlaps by querying the world around each sensor fixture on a non-dynamic, enabled
 * body. Update sets probe_ before each query, and Box2D calls back ReportFixture, which adds the
 * pairs that really touch to current_. Update then turns the pairs absent from previous_ into
 * events and swaps the two lists, so it must run once per step.
 */
#include "engine/internal/TriggerOverlaps.h"

#include <box2d/b2_body.h>
#include <box2d/b2_collision.h>
#include <box2d/b2_fixture.h>
#include <box2d/b2_world.h>

#include <algorithm>

#include "engine/internal/FixtureLink.h"
#include "engine/physics/Collider2D.h"

namespace eng {
namespace {
Collider2D& ColliderOf(b2Fixture& f) { return *reinterpret_cast<Collider2D*>(f.GetUserData().pointer); }
// A body whose user data is zero counts as having no rigid body.
bool HasRigidBody(b2Fixture& f) { return f.GetBody()->GetUserData().pointer != 0; }
}  // namespace

bool TriggerOverlaps::Candidate(const b2Fixture& f) {
    return f.IsSensor() && f.GetBody()->GetType() != b2_dynamicBody && f.GetBody()->IsEnabled();
}

void TriggerOverlaps::Update(b2World& world, const std::vector<Collider2D*>& colliders,
                             std::vector<ContactEvent>& began) {
    current_.clear();
    for (Collider2D* c : colliders) {
        if (c->link().fixture == nullptr || !Candidate(*c->link().fixture)) continue;
        probe_ = c->link().fixture;
        world.QueryAABB(this, probe_->GetAABB(0));
    }
    // Two sensors find each other twice, once as each one's probe; sorting puts the equal pairs
    // side by side for unique, and the binary search in the next step's previous_ needs the order.
    std::sort(current_.begin(), current_.end());
    current_.erase(std::unique(current_.begin(), current_.end()), current_.end());
    for (const Pair& p : current_) {
        if (std::binary_search(previous_.begin(), previous_.end(), p)) continue;
        ContactEvent e;
        e.a = p.a;
        e.b = p.b;
        e.trigger = true;
        began.push_back(e);
    }
    std::swap(current_, previous_);
}

bool TriggerOverlaps::ReportFixture(b2Fixture* other) {
    b2Body* probeBody = probe_->GetBody();
    b2Body* otherBody = other->GetBody();
    // Pairs with a dynamic body are Box2D's own; two colliders without a body never touch.
    if (otherBody == probeBody || otherBody->GetType() == b2_dynamicBody) return true;
    if (!HasRigidBody(*probe_) && !HasRigidBody(*other)) return true;
    // The query compares bounding boxes only, so the shapes themselves are tested here.
    if (!b2TestOverlap(probe_->GetShape(), 0, other->GetShape(), 0, probeBody->GetTransform(),
                       otherBody->GetTransform())) {
        return true;
    }
    Collider2D* a = &ColliderOf(*probe_);
    Collider2D* b = &ColliderOf(*other);
    if (b->id_ < a->id_) std::swap(a, b);
    current_.push_back({a->id_, b->id_, a, b});
    return true;
}

}  // namespace eng
