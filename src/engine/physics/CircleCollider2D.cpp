/*
 * Turns a radius and an offset into a Box2D circle in the space the given frame maps to.
 */
#include "engine/physics/CircleCollider2D.h"

#include <algorithm>
#include <cmath>

#include "engine/internal/ColliderShape.h"
#include "engine/internal/Frame2D.h"

namespace eng {

void CircleCollider2D::SetRadius(float radius) {
    radius_ = radius;
    MarkShapeChanged();
}

void CircleCollider2D::BuildShape(const Frame2D& frame, ColliderShape& out) const {
    const float scale = std::max(frame.Vector({1, 0}).Length(), frame.Vector({0, 1}).Length());
    out.isCircle = true;
    out.circle.m_p = ToB2(frame.Point(offset()));
    // A negative radius counts by its size: -0.5 at scale 2 gives 1.
    out.circle.m_radius = std::max(std::fabs(radius_) * scale, kMinExtent);
}

}  // namespace eng
