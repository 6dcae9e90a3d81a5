#include "engine/internal/Frame2D.h"

#include <cmath>

#include "engine/scene/Transform.h"

namespace eng {
namespace {
constexpr float kPositionTolerance = 1e-5f;
constexpr float kLinearTolerance = 1e-5f;

bool Near(float a, float b, float tolerance) { return std::fabs(a - b) <= tolerance; }
bool Near(Vec2 a, Vec2 b, float tolerance) { return Near(a.x, b.x, tolerance) && Near(a.y, b.y, tolerance); }
}  // namespace

bool PoseNear(const b2Transform& a, const b2Transform& b) {
    return Near(FromB2(a.p), FromB2(b.p), kPositionTolerance) && Near(a.q.s, b.q.s, kLinearTolerance) &&
           Near(a.q.c, b.q.c, kLinearTolerance);
}

Frame2D Frame2D::Of(const Transform& t) {
    const Affine m = t.localToWorld();
    return {{m.m[0][0], m.m[1][0]}, {m.m[0][1], m.m[1][1]}, {m.m[0][3], m.m[1][3]}};
}

b2Transform Frame2D::Rigid() const {
    const bool mirrored = col0.x * col1.y - col0.y * col1.x < 0;
    // The x axis gives the turn; with no x extent left, the y axis does (a quarter behind).
    Vec2 x = mirrored ? -col0 : col0;
    if (x.Length() <= 1e-9f) x = {col1.y, -col1.x};
    const Vec2 dir = x.Normalized();
    b2Rot q;
    q.s = dir.y;
    q.c = dir.x;
    if (dir == Vec2{}) q.SetIdentity();
    return b2Transform(ToB2(origin), q);
}

Frame2D Frame2D::In(const b2Transform& pose) const {
    return {FromB2(b2MulT(pose.q, ToB2(col0))), FromB2(b2MulT(pose.q, ToB2(col1))), FromB2(b2MulT(pose, ToB2(origin)))};
}

bool Frame2D::Near(const Frame2D& o) const {
    return eng::Near(col0, o.col0, kLinearTolerance) && eng::Near(col1, o.col1, kLinearTolerance) &&
           eng::Near(origin, o.origin, kPositionTolerance);
}

}  // namespace eng
