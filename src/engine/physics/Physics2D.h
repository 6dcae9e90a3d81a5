#pragma once
// Queries against the colliders as their transforms are now (not as of the last step), so a
// touch tested in Update sees the objects where they are drawn. Triggers count.
//
// Top-most: where several colliders contain the point, the one whose object comes last in
// hierarchy order wins (objects later in the hierarchy draw over earlier ones when their
// sorting is equal); among colliders of one object, the one added last.
#include <limits>

#include "engine/Math.h"

namespace eng {

class Collider2D;

struct RaycastHit2D {
    Collider2D* collider = nullptr;
    Vec2 point{};
    Vec2 normal{};  // zero when the ray starts inside the collider
    float distance = 0;
    explicit operator bool() const { return collider != nullptr; }
};

class Physics2D {
public:
    // Rays are cut at this length.
    static constexpr float kMaxRayDistance = 1.0e4f;

    // The top-most collider containing the point, or null.
    static Collider2D* OverlapPoint(Vec2 point);
    // The first collider the ray meets within the distance. A ray that starts inside
    // colliders hits the top-most of them at distance 0; so does a ray of zero length or
    // zero direction, which is the point query at its origin.
    static RaycastHit2D Raycast(Vec2 origin, Vec2 direction, float distance = std::numeric_limits<float>::infinity());
};

}  // namespace eng
