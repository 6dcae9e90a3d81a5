#pragma once
// A Catmull-Rom curve through a list of points, read by distance along it: Evaluate(0) is
// the first point, Evaluate(1) the last, and the curve passes every point in between (at
// NodeParameter(i)). Reading by distance moves an object at an even speed however unevenly
// the points are spaced. The end tangents mirror the neighbouring segment.
#include <cstddef>
#include <vector>

#include "engine/Math.h"

namespace eng {

class Spline {
public:
    explicit Spline(std::vector<Vec3> points);

    Vec3 Evaluate(float t) const;  // t clamped to [0, 1]
    float NodeParameter(size_t i) const;
    float length() const { return cumulative_.empty() ? 0.0f : cumulative_.back(); }
    size_t pointCount() const { return points_.size(); }

private:
    static constexpr int kSamplesPerSegment = 16;
    Vec3 SegmentPoint(size_t segment, float u) const;

    std::vector<Vec3> points_;
    // Length from the start to sample j (segment j / K at parameter (j % K) / K, K samples
    // per segment); the last entry is the last point, so the whole length.
    std::vector<float> cumulative_;
};

}  // namespace eng
