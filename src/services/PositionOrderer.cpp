/*
 * Each layout call takes the same path: IsCountSafe checks the counts, the named or custom anchor
 * becomes an element index, AnchorIndex checks that index, and Arrange places the elements around
 * it. Offsets are differences between an element's grid cell and the anchor's, so the anchor's own
 * offset is zero. The count check has to come first, because the table and block formulas divide
 * by the column and row counts.
 */
#include "services/PositionOrderer.h"

#include "engine/Log.h"
#include "engine/scene/Transform.h"

namespace PositionOrder {

// The request says which arguments count; callers pass 0 for those their layout doesn't use. The
// first failed check logs and ends the test, so a call gives one warning at most.
bool PositionOrderer::IsCountSafe(WarningRequest request, int col, int row) const {
    if (count() < MIN_COUNT) {
        eng::Log::Warning("Transform count in list is too small.");
        return false;
    }
    if (request != WarningRequest::TransformOnly && col <= 1) {
        eng::Log::Warning("Column count is too small.");
        return false;
    }
    if (request == WarningRequest::ColumnAndRow && row <= 1) {
        eng::Log::Warning("Row count is too small.");
        return false;
    }
    return true;
}

// The named anchors of an incomplete table or block can point past the last element (the
// middle of a short last row, say); that is reported like a bad custom index instead of
// reading beyond the list.
int PositionOrderer::AnchorIndex(bool custom, int customIndex, int anchorIndex) const {
    const int k = custom ? customIndex : anchorIndex;
    if (k >= 0 && k < count()) return k;
    eng::Log::Error((custom ? "Custom index out of range: " : "Anchor index out of range: ") + std::to_string(k));
    return -1;
}

// Takes the result of AnchorIndex as k: -1 means the error is already logged and nothing may move.
// The offset function gets an element index and returns the distance from the anchor.
template <typename Offset>
void PositionOrderer::Arrange(int k, Offset offset) {
    if (k < 0) return;
    const eng::Vec3 p = Transforms[k]->position();
    for (int i = 0; i < count(); ++i) Transforms[i]->SetPosition(p + offset(i));
}

void PositionOrderer::ApplyLineOrder(LineAnchor anchor, int customIndex) {
    if (!IsCountSafe(WarningRequest::TransformOnly, 0, 0)) return;
    const int n = count();
    // An even count has no exact middle and takes the later of the two: 4 elements give index 2,
    // and so do 5.
    const int named = anchor == LineAnchor::Start ? 0 : anchor == LineAnchor::Center ? n / 2 : n - 1;
    const eng::Vec3 step{Distance_X, Distance_Y, Distance_Z};
    const int k = AnchorIndex(anchor == LineAnchor::Custom, customIndex, named);
    // Elements before the anchor get negative steps: with k = 2, element 0 lands two steps back
    // and element 3 one step on.
    Arrange(k, [&](int i) { return step * static_cast<float>(i - k); });
}

int PositionOrderer::TableAnchorIndex(TableAnchor anchor, int col) const {
    const int n = count();
    // Rounds up so that a short last row counts: 7 elements in 3 columns make (7 + 2) / 3 = 3
    // rows.
    const int rows = (n + col - 1) / col;
    switch (anchor) {
        case TableAnchor::TopLeft:
            return 0;
        case TableAnchor::TopMiddle:
            return col / 2;
        case TableAnchor::TopRight:
            return col - 1;
        case TableAnchor::MiddleLeft:
            return (rows / 2) * col;
        case TableAnchor::Center:
            return n / 2;
        case TableAnchor::MiddleRight:
            return (rows / 2) * col + col - 1;
        case TableAnchor::BottomLeft:
            return (rows - 1) * col;
        case TableAnchor::BottomMiddle:
            // With 7 elements in 3 columns this gives 2 * 3 + 1 = 7, one past the last index, and
            // AnchorIndex turns it down.
            return (rows - 1) * col + col / 2;
        case TableAnchor::BottomRight:
            return n - 1;
        case TableAnchor::Custom:
            break;
    }
    // Reached for Custom, where AnchorIndex uses the custom index and ignores this value.
    return -1;
}

void PositionOrderer::ApplyTableOrder(TableAnchor anchor, Axis2D axis, int col, int customIndex) {
    if (!IsCountSafe(WarningRequest::Column, col, 0)) return;
    const int k = AnchorIndex(anchor == TableAnchor::Custom, customIndex, TableAnchorIndex(anchor, col));
    Arrange(k, [&](int i) {
        // Integer division and remainder give the cell. In 3 columns with k = 4, element 6 has c =
        // 0 - 1 = -1 and d = 1 - 2 = -1: one column left, one row down.
        const float c = static_cast<float>(i % col - k % col);  // columns to the right
        const float d = static_cast<float>(k / col - i / col);  // later rows go down
        switch (axis) {
            case Axis2D::XY:
                return eng::Vec3{Distance_X * c, Distance_Y * d, 0};
            case Axis2D::XZ:
                return eng::Vec3{Distance_X * c, 0, Distance_Z * d};
            case Axis2D::ZY:
                return eng::Vec3{0, Distance_Y * d, Distance_Z * c};
        }
        return eng::Vec3{};
    });
}

int PositionOrderer::CubeAnchorIndex(CubeAnchor anchor, int col, int row) const {
    const int n = count();
    const int perLayer = col * row;
    // A partly filled layer counts as one: 20 elements at 3 by 3 make (20 + 8) / 9 = 3 layers, so
    // the middle layer starts at index 9.
    const int layers = (n + perLayer - 1) / perLayer;
    const int middle = (layers / 2) * perLayer;  // first index of the middle layer
    switch (anchor) {
        case CubeAnchor::Up:
            return perLayer / 2;
        case CubeAnchor::Forward:
            return middle + col / 2;
        case CubeAnchor::Left:
            return middle + row;
        case CubeAnchor::Center:
            return n / 2;
        case CubeAnchor::Right:
            return middle + row + col - 1;
        case CubeAnchor::Back:
            return middle + perLayer - col / 2 - 1;
        case CubeAnchor::Down:
            // Counts back from the end of the list: a full 3 by 3 by 3 block gives 27 - 4 - 1 =
            // 22, the centre of the bottom layer.
            return n - perLayer / 2 - 1;
        case CubeAnchor::Custom:
            break;
    }
    return -1;
}

void PositionOrderer::ApplyCubeOrder(CubeAnchor anchor, int col, int row, int customIndex) {
    if (!IsCountSafe(WarningRequest::ColumnAndRow, col, row)) return;
    const int k = AnchorIndex(anchor == CubeAnchor::Custom, customIndex, CubeAnchorIndex(anchor, col, row));
    const int perLayer = col * row;
    // Columns run along x, layers go down along y, rows within a layer run along -z.
    Arrange(k, [&](int i) {
        // At 3 by 3 with k = 0, element 14 is column 2, layer 1, row 1, so it goes 2 steps along
        // x, 1 down y and 1 along -z.
        return eng::Vec3{Distance_X * static_cast<float>(i % col - k % col),
                         Distance_Y * static_cast<float>(k / perLayer - i / perLayer),
                         Distance_Z * static_cast<float>((k % perLayer) / col - (i % perLayer) / col)};
    });
}

}  // namespace PositionOrder
