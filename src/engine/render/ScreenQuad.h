#pragma once
// A parallelogram on the screen: a corner and the two edge vectors leaving it. Every sprite,
// tile and user-interface rectangle lands on the screen as one, whatever its rotation, scale
// or mirroring.
#include <cmath>

#include "engine/Math.h"

namespace eng {

struct ScreenQuad {
    Vec2 origin, axisU, axisV;

    float Determinant() const { return axisU.x * axisV.y - axisU.y * axisV.x; }
    // The point as fractions (a along axisU, b along axisV); false when the quad is flat.
    bool Solve(Vec2 p, float& a, float& b) const {
        const float det = Determinant();
        if (std::fabs(det) < 1e-9f) return false;
        const Vec2 d = p - origin;
        a = (d.x * axisV.y - d.y * axisV.x) / det;
        b = (axisU.x * d.y - axisU.y * d.x) / det;
        return true;
    }
    bool Contains(Vec2 p) const {
        float a = 0, b = 0;
        return Solve(p, a, b) && a >= 0 && a <= 1 && b >= 0 && b <= 1;
    }
    // A local rectangle through a matrix (z dropped).
    static ScreenQuad Of(const Affine& m, Rect r) {
        const Vec2 o = m.TransformPoint({r.x, r.y, 0}).xy();
        return {o, m.TransformPoint({r.x + r.width, r.y, 0}).xy() - o,
                m.TransformPoint({r.x, r.y + r.height, 0}).xy() - o};
    }
};

}  // namespace eng
