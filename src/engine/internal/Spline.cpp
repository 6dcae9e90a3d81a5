/*
 * Sums the straight distances between curve samples into a running table once, in the constructor,
 * then inverts that table on each read. Evaluate turns a fraction of the whole length into a table
 * position, and that into a segment and parameter for SegmentPoint. With fewer than two points the
 * table stays empty and length() is 0.
 */
#include "engine/internal/Spline.h"

#include <algorithm>
#include <utility>

namespace eng {

Spline::Spline(std::vector<Vec3> points) : points_(std::move(points)) {
    if (points_.size() < 2) return;
    const size_t segments = points_.size() - 1;
    cumulative_.reserve(segments * kSamplesPerSegment + 1);
    float total = 0;
    Vec3 previous = points_.front();
    for (size_t s = 0; s < segments; ++s) {
        for (int k = 0; k < kSamplesPerSegment; ++k) {
            Vec3 p = SegmentPoint(s, static_cast<float>(k) / kSamplesPerSegment);
            total += Vec3::Distance(previous, p);
            cumulative_.push_back(total);
            previous = p;
        }
    }
    // The loop stops at parameter 15/16 of the last segment, so the end point is added here: 3
    // points give 2 * 16 + 1 = 33 entries.
    total += Vec3::Distance(previous, points_.back());
    cumulative_.push_back(total);
}

Vec3 Spline::SegmentPoint(size_t s, float u) const {
    const Vec3& p1 = points_[s];
    const Vec3& p2 = points_[s + 1];
    const Vec3 p0 = s > 0 ? points_[s - 1] : p1 + (p1 - p2);
    const Vec3 p3 = s + 2 < points_.size() ? points_[s + 2] : p2 + (p2 - p1);
    const float u2 = u * u, u3 = u2 * u;
    return (p1 * 2 + (p2 - p0) * u + (p0 * 2 - p1 * 5 + p2 * 4 - p3) * u2 + (p1 * 3 - p0 - p2 * 3 + p3) * u3) * 0.5f;
}

float Spline::NodeParameter(size_t i) const {
    if (length() <= 0 || i == 0) return 0;
    if (i + 1 >= points_.size()) return 1;
    return cumulative_[i * kSamplesPerSegment] / length();
}

Vec3 Spline::Evaluate(float t) const {
    if (points_.empty()) return {};
    if (length() <= 0 || t <= 0) return points_.front();
    if (t >= 1) return points_.back();
    // Between samples j - 1 and j (sample j is at segment j / K, parameter (j % K) / K), the
    // curve is taken as straight for timing.
    const float s = t * length();
    const size_t j = std::min<size_t>(std::lower_bound(cumulative_.begin(), cumulative_.end(), s) - cumulative_.begin(),
                                      cumulative_.size() - 1);
    if (j == 0) return points_.front();
    const float span = cumulative_[j] - cumulative_[j - 1];
    const float within = span > 0 ? (s - cumulative_[j - 1]) / span : 1.0f;
    const float position = (static_cast<float>(j - 1) + within) / kSamplesPerSegment;  // in segments
    // With j = 20 and within = 0.5, position is 19.5 / 16 = 1.21875: segment 1 at 0.21875. The cap
    // keeps a position rounded up to the very end in the last segment.
    const size_t segment = std::min(static_cast<size_t>(position), points_.size() - 2);
    return SegmentPoint(segment, position - static_cast<float>(segment));
}

}  // namespace eng
