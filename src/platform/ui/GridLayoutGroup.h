// SPDX-License-Identifier: MIT
#pragma once

#include "core/math/Vector2.h"
#include "platform/ui/LayoutGroup.h"

namespace Engine {

/// Places the active children in cells of one size, row by row from the top-left cell; every child is resized
/// to the cell.
class GridLayoutGroup : public LayoutGroup {
public:
    /// Cell size in pixels, default (100, 100).
    Vector2 cellSize() const { return cellSize_; }
    void SetCellSize(Vector2 s);
    /// Pixels between columns (x) and rows (y), default (0, 0).
    Vector2 spacing() const { return spacing_; }
    void SetSpacing(Vector2 s);
    /// Columns per row; 0 (the default) fits as many columns as the group's width holds, at least one.
    int constraintCount() const { return constraintCount_; }
    void SetConstraintCount(int n);

    /// The number of columns the children are laid out in.
    int ColumnCount() const;

    void ApplyLayout() override;

    static void Describe(TypeBuilder<GridLayoutGroup>& t);

private:
    Vector2 cellSize_{100, 100};
    Vector2 spacing_{};
    int constraintCount_ = 0;
};

} // namespace Engine
