#include "engine/internal/DirtyBands.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Texture.h"

namespace eng {
namespace {

bool SameQuad(const ScreenQuad& a, const ScreenQuad& b) {
    return a.origin.x == b.origin.x && a.origin.y == b.origin.y && a.axisU.x == b.axisU.x && a.axisU.y == b.axisU.y &&
           a.axisV.x == b.axisV.x && a.axisV.y == b.axisV.y;
}

bool SameColor(const Color& a, const Color& b) { return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a; }

}  // namespace

bool DirtyBands::Shown::operator==(const Shown& o) const {
    return quad.texture == o.quad.texture && serial == o.serial && version == o.version &&
           SameQuad(quad.quad, o.quad.quad) && quad.u0 == o.quad.u0 && quad.v0 == o.quad.v0 && quad.u1 == o.quad.u1 &&
           quad.v1 == o.quad.v1 && SameColor(quad.color, o.quad.color);
}

DirtyBands::Shown DirtyBands::Record(const DrawQuad& q) {
    Shown s;
    s.quad = q;
    if (q.texture != nullptr) {
        s.serial = q.texture->serial();
        s.version = q.texture->version();
    }
    return s;
}

void DirtyBands::Compare(const RenderFrame& frame) {
    const int count = (frame.height + bandRows_ - 1) / bandRows_;
    next_.clear();
    for (const DrawQuad& q : frame.quads) next_.push_back(Record(q));
    const bool whole = whole_ || frame.width != width_ || frame.height != height_ || !SameColor(frame.clear, clear_) ||
                       static_cast<int>(bands_.size()) != count;
    bands_.assign(static_cast<size_t>(count), whole ? 1 : 0);
    width_ = frame.width;
    height_ = frame.height;
    if (!whole) {
        if (next_.size() == last_.size()) {
            for (size_t i = 0; i < next_.size(); ++i) {
                if (!(next_[i] == last_[i])) MarkRange(i, i + 1, i, i + 1);
            }
        } else {
            // Quads shown or hidden: what lies between the common start and the common end
            // of the two lists changed.
            const size_t shorter = std::min(next_.size(), last_.size());
            size_t head = 0;
            while (head < shorter && next_[head] == last_[head]) ++head;
            size_t tail = 0;
            while (tail < shorter - head && next_[next_.size() - 1 - tail] == last_[last_.size() - 1 - tail]) ++tail;
            MarkRange(head, last_.size() - tail, head, next_.size() - tail);
        }
    }
    clear_ = frame.clear;
    whole_ = false;
    std::swap(last_, next_);
    any_ = std::find(bands_.begin(), bands_.end(), 1) != bands_.end();
    all_ = std::find(bands_.begin(), bands_.end(), 0) == bands_.end();
}

void DirtyBands::MarkRange(size_t oldBegin, size_t oldEnd, size_t newBegin, size_t newEnd) {
    for (size_t i = oldBegin; i < oldEnd; ++i) MarkQuad(last_[i]);
    for (size_t i = newBegin; i < newEnd; ++i) MarkQuad(next_[i]);
}

// The rows the quad's corners span (y up in the frame, rows from the top), a row more each
// side for the pixel centres at its edges.
void DirtyBands::MarkQuad(const Shown& s) {
    const ScreenQuad& q = s.quad.quad;
    const float ys[4] = {q.origin.y, q.origin.y + q.axisU.y, q.origin.y + q.axisV.y,
                         q.origin.y + q.axisU.y + q.axisV.y};
    const float low = *std::min_element(ys, ys + 4), high = *std::max_element(ys, ys + 4);
    if (!(high >= low)) return;  // not a number: nothing was drawn
    const float top = std::clamp(static_cast<float>(height_) - high, 0.0f, static_cast<float>(height_));
    const float bottom = std::clamp(static_cast<float>(height_) - low, 0.0f, static_cast<float>(height_));
    const int first = std::max(0, static_cast<int>(std::floor(top)) - 1);
    const int last = std::min(height_ - 1, static_cast<int>(std::ceil(bottom)) + 1);
    for (int b = first / bandRows_; b <= last / bandRows_ && b < static_cast<int>(bands_.size()); ++b) bands_[b] = 1;
}

}  // namespace eng
