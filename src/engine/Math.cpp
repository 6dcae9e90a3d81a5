/*
 * Rotation and transform arithmetic: quaternions stored w first, and affine matrices of three rows
 * and four columns with the translation in the last column. Products of both kinds apply the
 * right-hand operand first. Euler and EulerAngles share one axis order and have to change
 * together, just as Inverse has to match the layout that TRS writes.
 */
#include "engine/Math.h"

#include <algorithm>

namespace eng {

// A quaternion holds half the angle: 90 degrees about y gives h = 45 degrees and about (0.707, 0,
// 0.707, 0).
Quat Quat::AngleAxis(float degrees, Vec3 axis) {
    Vec3 n = axis.Normalized();
    float h = degrees * kDeg2Rad * 0.5f;
    float s = std::sin(h);
    return {std::cos(h), n.x * s, n.y * s, n.z * s};
}

// Turns about z first, then x, then y.
Quat Quat::Euler(float xDeg, float yDeg, float zDeg) {
    return AngleAxis(yDeg, {0, 1, 0}) * AngleAxis(xDeg, {1, 0, 0}) * AngleAxis(zDeg, {0, 0, 1});
}

Quat Quat::operator*(const Quat& o) const {
    return {w * o.w - x * o.x - y * o.y - z * o.z, w * o.x + x * o.w + y * o.z - z * o.y,
            w * o.y - x * o.z + y * o.w + z * o.x, w * o.z + x * o.y - y * o.x + z * o.w};
}

// Rotates with two cross products instead of two quaternion products, which is valid only for a
// unit quaternion. A quarter turn about z takes (1, 0, 0) to (0, 1, 0).
Vec3 Quat::operator*(Vec3 v) const {
    Vec3 u{x, y, z};
    Vec3 t = Vec3::Cross(u, v) * 2.0f;
    return v + t * w + Vec3::Cross(u, t);
}

Quat Quat::Normalized() const {
    float l = std::sqrt(w * w + x * x + y * y + z * z);
    // Too short to hold a direction, so the default Quat is returned instead of dividing by almost
    // zero.
    if (l < 1e-12f) return {};
    return {w / l, x / l, y / l, z / l};
}

Vec3 Quat::EulerAngles() const {
    // Inverse of q = qy * qx * qz: the rotation matrix's row/column pattern for Y-X-Z order.
    Quat q = Normalized();
    float sinX = 2.0f * (q.w * q.x - q.y * q.z);
    // Rounding can push the value slightly past 1, where asin would give NaN.
    sinX = std::clamp(sinX, -1.0f, 1.0f);
    float ex, ey, ez;
    if (std::fabs(sinX) > 0.99999f) {
        // Gimbal lock: fold z into y.
        ex = std::copysign(90.0f, sinX);
        // With x at 90 or -90 degrees, y and z turn about the same line and only their combination
        // can be recovered. Euler(90, 30, 10) reads back as about (90, 20, 0), which is the same
        // rotation.
        ey = std::atan2(-2.0f * (q.x * q.z - q.w * q.y), 1.0f - 2.0f * (q.y * q.y + q.z * q.z)) * kRad2Deg;
        ez = 0;
    } else {
        ex = std::asin(sinX) * kRad2Deg;
        ey = std::atan2(2.0f * (q.x * q.z + q.w * q.y), 1.0f - 2.0f * (q.x * q.x + q.y * q.y)) * kRad2Deg;
        ez = std::atan2(2.0f * (q.x * q.y + q.w * q.z), 1.0f - 2.0f * (q.x * q.x + q.z * q.z)) * kRad2Deg;
    }
    auto clean = [](float d) {
        float r = mathf::Repeat360(d);
        // Float noise just below 360 reads as 0, as a player would expect.
        return (r > 359.9995f) ? 0.0f : r;
    };
    return {clean(ex), clean(ey), clean(ez)};
}

Quat Quat::Slerp(Quat a, Quat b, float t) {
    float d = Dot(a, b);
    // q and -q are the same rotation; flipping one operand makes the blend take the shorter way
    // round.
    if (d < 0) {
        b = {-b.w, -b.x, -b.y, -b.z};
        d = -d;
    }
    // For rotations less than about 3.6 degrees apart, sin(th) is close to zero and the weights
    // below would lose precision, so a straight blend is used. Unlike Lerp, this method does not
    // clamp t.
    if (d > 0.9995f) {
        Quat r{a.w + (b.w - a.w) * t, a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t};
        return r.Normalized();
    }
    float th = std::acos(d);
    float s0 = std::sin((1 - t) * th) / std::sin(th);
    float s1 = std::sin(t * th) / std::sin(th);
    return {a.w * s0 + b.w * s1, a.x * s0 + b.x * s1, a.y * s0 + b.y * s1, a.z * s0 + b.z * s1};
}

Quat Quat::Lerp(Quat a, Quat b, float t) {
    if (Dot(a, b) < 0) b = {-b.w, -b.x, -b.y, -b.z};
    t = mathf::Clamp(t, 0.0f, 1.0f);
    return Quat{a.w + (b.w - a.w) * t, a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t}
        .Normalized();
}

float Quat::Angle(const Quat& a, const Quat& b) {
    // The absolute value treats q and -q as equal, and the limit of 1 keeps rounding from pushing
    // acos out of its domain. A dot product of 0.7071 gives 90 degrees.
    float d = std::min(std::fabs(Dot(a, b)), 1.0f);
    return 2.0f * std::acos(d) * kRad2Deg;
}

// Each column is the image of one scaled and rotated axis, so points are scaled, then rotated,
// then moved.
Affine Affine::TRS(Vec3 t, const Quat& r, Vec3 s) {
    Affine a;
    Vec3 cx = r * Vec3{s.x, 0, 0};
    Vec3 cy = r * Vec3{0, s.y, 0};
    Vec3 cz = r * Vec3{0, 0, s.z};
    a.m[0][0] = cx.x;
    a.m[0][1] = cy.x;
    a.m[0][2] = cz.x;
    a.m[0][3] = t.x;
    a.m[1][0] = cx.y;
    a.m[1][1] = cy.y;
    a.m[1][2] = cz.y;
    a.m[1][3] = t.y;
    a.m[2][0] = cx.z;
    a.m[2][1] = cy.z;
    a.m[2][2] = cz.z;
    a.m[2][3] = t.z;
    return a;
}

Affine Affine::operator*(const Affine& o) const {
    Affine r;
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 4; ++j) {
            float v = m[i][0] * o.m[0][j] + m[i][1] * o.m[1][j] + m[i][2] * o.m[2][j];
            // The unstored bottom row counts as 0 0 0 1, so this matrix's translation enters only
            // the last column.
            if (j == 3) v += m[i][3];
            r.m[i][j] = v;
        }
    }
    return r;
}

Vec3 Affine::TransformPoint(Vec3 p) const {
    return {m[0][0] * p.x + m[0][1] * p.y + m[0][2] * p.z + m[0][3],
            m[1][0] * p.x + m[1][1] * p.y + m[1][2] * p.z + m[1][3],
            m[2][0] * p.x + m[2][1] * p.y + m[2][2] * p.z + m[2][3]};
}

// Leaves out the translation, as suits directions and offsets.
Vec3 Affine::TransformVector(Vec3 v) const {
    return {m[0][0] * v.x + m[0][1] * v.y + m[0][2] * v.z, m[1][0] * v.x + m[1][1] * v.y + m[1][2] * v.z,
            m[2][0] * v.x + m[2][1] * v.y + m[2][2] * v.z};
}

Affine Affine::Inverse() const {
    // General 3x3 inverse (the linear part may hold non-uniform scale), then translation.
    const auto& a = m;
    float det = a[0][0] * (a[1][1] * a[2][2] - a[1][2] * a[2][1]) - a[0][1] * (a[1][0] * a[2][2] - a[1][2] * a[2][0]) +
                a[0][2] * (a[1][0] * a[2][1] - a[1][1] * a[2][0]);
    Affine r;
    // A zero scale on any axis cannot be undone, so callers get a default Affine. A uniform scale
    // of 1e-7 also lands here, since its determinant is about 1e-21.
    if (std::fabs(det) < 1e-20f) return r;
    float id = 1.0f / det;
    r.m[0][0] = (a[1][1] * a[2][2] - a[1][2] * a[2][1]) * id;
    r.m[0][1] = (a[0][2] * a[2][1] - a[0][1] * a[2][2]) * id;
    r.m[0][2] = (a[0][1] * a[1][2] - a[0][2] * a[1][1]) * id;
    r.m[1][0] = (a[1][2] * a[2][0] - a[1][0] * a[2][2]) * id;
    r.m[1][1] = (a[0][0] * a[2][2] - a[0][2] * a[2][0]) * id;
    r.m[1][2] = (a[0][2] * a[1][0] - a[0][0] * a[1][2]) * id;
    r.m[2][0] = (a[1][0] * a[2][1] - a[1][1] * a[2][0]) * id;
    r.m[2][1] = (a[0][1] * a[2][0] - a[0][0] * a[2][1]) * id;
    r.m[2][2] = (a[0][0] * a[1][1] - a[0][1] * a[1][0]) * id;
    // The old translation has to pass through the inverted linear part before it is negated. Scale
    // 2 with a move of 6 inverts to scale 0.5 with a move of -3.
    Vec3 t = r.TransformVector({a[0][3], a[1][3], a[2][3]});
    r.m[0][3] = -t.x;
    r.m[1][3] = -t.y;
    r.m[2][3] = -t.z;
    return r;
}

}  // namespace eng
