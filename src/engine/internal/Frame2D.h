#pragma once
// What 2D physics sees of a transform: the xy plane of its world matrix (depth and tilt out
// of the plane are dropped). Scale and a mirror (a 180° turn about y draws as one) stay in
// the linear part; Rigid() splits off the position and angle a Box2D body can take.
#include <box2d/b2_math.h>

#include "engine/Math.h"

namespace eng {

class Transform;

inline b2Vec2 ToB2(Vec2 v) { return {v.x, v.y}; }
inline Vec2 FromB2(b2Vec2 v) { return {v.x, v.y}; }

// Poses closer than this count as the same: reading a transform back after writing it may
// differ in the last bits, which must not count as "moved by code".
bool PoseNear(const b2Transform& a, const b2Transform& b);

struct Frame2D {
    Vec2 col0{1, 0};
    Vec2 col1{0, 1};
    Vec2 origin{};

    static Frame2D Of(const Transform& t);
    Vec2 Point(Vec2 p) const { return origin + col0 * p.x + col1 * p.y; }
    Vec2 Vector(Vec2 v) const { return col0 * v.x + col1 * v.y; }
    // Position and angle, without scale or mirror.
    b2Transform Rigid() const;
    // This frame seen from the local space of `pose`.
    Frame2D In(const b2Transform& pose) const;
    bool Near(const Frame2D& o) const;
};

}  // namespace eng
