#pragma once
// The outline of a collider in some space, in Box2D's shapes: a box or a circle.
#include <box2d/b2_circle_shape.h>
#include <box2d/b2_polygon_shape.h>

namespace eng {

struct ColliderShape {
    b2PolygonShape polygon;
    b2CircleShape circle;
    bool isCircle = false;
    const b2Shape& get() const {
        return isCircle ? static_cast<const b2Shape&>(circle) : static_cast<const b2Shape&>(polygon);
    }
};

}  // namespace eng
