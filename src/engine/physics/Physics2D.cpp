/*
 * Answers point and ray queries by testing the live colliders one by one, with shapes built from
 * their transforms at call time. Raycast first asks OverlapPoint about its origin, and only then
 * searches along the ray for the nearest hit. Without a physics world the list is empty and
 * nothing is hit.
 */
#include "engine/physics/Physics2D.h"

#include <algorithm>

#include "engine/internal/ColliderShape.h"
#include "engine/internal/Frame2D.h"
#include "engine/internal/HierarchyOrder.h"
#include "engine/internal/PhysicsWorld.h"
#include "engine/physics/Collider2D.h"
#include "engine/scene/SceneObject.h"

namespace eng {
namespace {
int ComponentIndex(const Collider2D& c) {
    const auto& all = c.sceneObject().components();
    return static_cast<int>(std::find_if(all.begin(), all.end(), [&](const auto& p) { return p.get() == &c; }) -
                            all.begin());
}

bool IsAbove(const Collider2D& a, const Collider2D& b) {
    if (&a.sceneObject() == &b.sceneObject()) return ComponentIndex(a) > ComponentIndex(b);
    return IsAfterInHierarchy(a.transform(), b.transform());
}

const std::vector<Collider2D*>& LiveColliders() {
    static const std::vector<Collider2D*> none;
    PhysicsWorld* world = PhysicsWorld::Find();
    return world != nullptr ? world->colliders() : none;
}

b2Transform Identity() {
    b2Transform t;
    t.SetIdentity();
    return t;
}
}  // namespace

Collider2D* Physics2D::OverlapPoint(Vec2 point) {
    Collider2D* top = nullptr;
    for (Collider2D* c : LiveColliders()) {
        if (c->OverlapPoint(point) && (top == nullptr || IsAbove(*c, *top))) top = c;
    }
    return top;
}

RaycastHit2D Physics2D::Raycast(Vec2 origin, Vec2 direction, float distance) {
    const Vec2 unit = direction.Normalized();
    distance = std::min(distance, kMaxRayDistance);
    if (Collider2D* inside = OverlapPoint(origin)) return {inside, origin, {}, 0};
    RaycastHit2D best;
    // Written as a negated test so that a NaN distance ends here too.
    if (unit == Vec2{} || !(distance > 0)) return best;
    b2RayCastInput ray{ToB2(origin), ToB2(origin + unit * distance), 1};
    ColliderShape shape;
    for (Collider2D* c : LiveColliders()) {
        c->WorldShape(shape);
        b2RayCastOutput out;
        if (!shape.get().RayCast(&out, ray, Identity(), 0)) continue;
        // Fractions stay relative to the full ray: at distance 10 a hit at 0.4 lies 4 units out,
        // and shapes beyond that no longer count.
        ray.maxFraction = out.fraction;  // later shapes must be nearer
        best = {c, origin + unit * (distance * out.fraction), FromB2(out.normal), distance * out.fraction};
    }
    return best;
}

}  // namespace eng
