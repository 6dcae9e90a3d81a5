#include "engine/render/MeshRenderer.h"

#include <cmath>

namespace eng {
namespace {

// The texture range [start, start + length) cut at whole repeats: cell k covers the
// fraction [from, to) of the rectangle and texture coordinates [t0, t1) inside one repeat.
struct Cell {
    float from, to, t0, t1;
};

template <typename F>
void ForEachCell(float offset, float length, F&& f) {
    if (length <= 1e-6f) return;
    const float start = offset - std::floor(offset);  // the same picture, without float drift
    const float end = start + length;
    for (float k = 0; k < end; k += 1) {
        const float a = std::fmax(start, k), b = std::fmin(end, k + 1);
        if (b > a) f(Cell{(a - start) / length, (b - start) / length, a - k, b - k});
    }
}

}  // namespace

void MeshRenderer::AppendQuads(const Affine& m, const CameraView& view, std::vector<DrawQuad>& out) const {
    if (!texture_ || color_.a <= 0) return;
    const Rect whole{-size_.x / 2, -size_.y / 2, size_.x, size_.y};
    ForEachCell(offset_.y, std::fabs(scale_.y), [&](const Cell& row) {
        ForEachCell(offset_.x, std::fabs(scale_.x), [&](const Cell& col) {
            const Rect part{whole.x + col.from * whole.width, whole.y + row.from * whole.height,
                            (col.to - col.from) * whole.width, (row.to - row.from) * whole.height};
            DrawQuad q;
            q.texture = texture_.get();
            q.color = color_;
            q.u0 = col.t0;
            q.u1 = col.t1;
            q.v0 = row.t0;
            q.v1 = row.t1;
            q.quad = Project(m, view, part);
            out.push_back(q);
        });
    });
}

}  // namespace eng
