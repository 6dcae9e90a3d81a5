#pragma once
// Which bands of a frame's rows changed since the frame before: a quad moved, recoloured,
// shown, hidden or its texture edited (serial and version). A window that keeps its pixels
// between frames redraws and shows only those bands; an idle menu's small animations cost
// the rows they cross, and a frame like the last one costs nothing. Rows are counted from
// the top, as the frame is drawn; the lists are reused, so steady frames allocate nothing.
#include <cstdint>
#include <vector>

#include "engine/internal/RenderFrame.h"

namespace eng {

class DirtyBands {
public:
    explicit DirtyBands(int bandRows) : bandRows_(bandRows) {}

    // Compares `frame` with the frame compared last and marks the bands that differ: all of
    // them after MarkAll, at the first frame and when the size or the clear colour changed.
    void Compare(const RenderFrame& frame);
    // The next Compare marks every band (the pixels were lost or the window uncovered).
    void MarkAll() { whole_ = true; }

    const std::vector<uint8_t>& bands() const { return bands_; }  // 1: changed
    bool any() const { return any_; }
    bool all() const { return all_; }
    int bandRows() const { return bandRows_; }

private:
    // What a quad showed: its place, texture coordinates, colour and the texture's content.
    struct Shown {
        DrawQuad quad;
        uint64_t serial = 0, version = 0;
        bool operator==(const Shown& o) const;
    };
    static Shown Record(const DrawQuad& q);
    void MarkQuad(const Shown& s);
    void MarkRange(size_t oldBegin, size_t oldEnd, size_t newBegin, size_t newEnd);

    int bandRows_;
    int width_ = 0, height_ = 0;
    Color clear_;
    bool whole_ = true, any_ = false, all_ = false;
    std::vector<Shown> last_, next_;
    std::vector<uint8_t> bands_;
};

}  // namespace eng
