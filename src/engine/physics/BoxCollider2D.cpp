#include "engine/physics/BoxCollider2D.h"

#include <algorithm>
#include <cmath>

#include "engine/internal/ColliderShape.h"
#include "engine/internal/Frame2D.h"

namespace eng {

void BoxCollider2D::SetSize(Vec2 size) {
    size_ = size;
    MarkShapeChanged();
}

void BoxCollider2D::BuildShape(const Frame2D& frame, ColliderShape& out) const {
    const Vec2 x = frame.Vector({1, 0});
    const Vec2 y = frame.Vector({0, 1});
    const float halfX = std::max(x.Length() * std::fabs(size_.x) / 2, kMinExtent);
    const float halfY = std::max(y.Length() * std::fabs(size_.y) / 2, kMinExtent);
    // Turned with the x axis; with no x extent left, with the y axis.
    const float angle = x.Length() > 1e-9f ? std::atan2(x.y, x.x) : std::atan2(y.y, y.x) - kPi / 2;
    out.isCircle = false;
    out.polygon.SetAsBox(halfX, halfY, ToB2(frame.Point(offset())), angle);
}

}  // namespace eng
