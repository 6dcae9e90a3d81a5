#pragma once
// A layout tool: places a list of transforms evenly along a line, in a table (rows and
// columns in a plane) or in a block (columns, rows and layers), measured from one anchor
// element that stays where it is. A call that cannot be carried out logs one line and moves
// nothing.
#include <string>
#include <vector>

#include "engine/Math.h"

namespace eng {
class Transform;
}

namespace PositionOrder {

// The plane of a table: first letter the column axis, second the row axis.
enum class Axis2D { XY = 0, XZ = 1, ZY = 2 };
enum class LineAnchor { Start = 0, Center = 1, End = 2, Custom = 3 };
enum class TableAnchor {
    TopLeft = 0,
    TopMiddle = 1,
    TopRight = 2,
    MiddleLeft = 3,
    Center = 4,
    MiddleRight = 5,
    BottomLeft = 6,
    BottomMiddle = 7,
    BottomRight = 8,
    Custom = 9,
};
enum class CubeAnchor { Up = 0, Forward = 1, Left = 2, Center = 3, Right = 4, Back = 5, Down = 6, Custom = 7 };

class PositionOrderer {
public:
    // Which counts a call checks.
    enum class WarningRequest { TransformOnly = 0, Column = 1, ColumnAndRow = 2 };
    static constexpr int MIN_COUNT = 2;

    float Distance_X = 0;
    float Distance_Y = 0;
    float Distance_Z = 0;
    std::vector<eng::Transform*> Transforms;

    void ApplyLineOrder(LineAnchor anchor, int customIndex);
    // col: elements per row.
    void ApplyTableOrder(TableAnchor anchor, Axis2D axis, int col, int customIndex);
    // col: elements per row; row: rows per layer.
    void ApplyCubeOrder(CubeAnchor anchor, int col, int row, int customIndex);

private:
    int count() const { return static_cast<int>(Transforms.size()); }
    bool IsCountSafe(WarningRequest request, int col, int row) const;
    // The anchor's element index, or -1 (with its error line) when there is no such element.
    int AnchorIndex(bool custom, int customIndex, int anchorIndex) const;
    template <typename Offset>
    void Arrange(int k, Offset offset);

    int TableAnchorIndex(TableAnchor anchor, int col) const;
    int CubeAnchorIndex(CubeAnchor anchor, int col, int row) const;
};

}  // namespace PositionOrder
