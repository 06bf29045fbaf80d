// SPDX-License-Identifier: MIT
#include "platform/ui/GridLayoutGroup.h"

#include "core/registry/TypeBuilder.h"
#include "platform/ui/RectTransform.h"

#include <algorithm>
#include <cmath>

namespace Engine {

// Arranges children in equal cells, filling one row before starting the next. The setters store
// their value and lay out again at once. ApplyLayout settles the columns and rows, measures the
// whole block, has the base class align it, then derives each cell's corner from the child's
// index.
void GridLayoutGroup::SetCellSize(Vector2 s) {
    cellSize_ = s;
    ApplyLayout();
}

void GridLayoutGroup::SetSpacing(Vector2 s) {
    spacing_ = s;
    ApplyLayout();
}

void GridLayoutGroup::SetConstraintCount(int n) {
    constraintCount_ = n;
    ApplyLayout();
}

int GridLayoutGroup::ColumnCount() const {
    if (constraintCount_ > 0) return constraintCount_;
    // With cells 100 wide and spacing 10, a width of 320 gives 330 / 110 = 3 columns, while 319
    // gives 2.
    const float pitch = cellSize_.x + spacing_.x;
    if (pitch <= 0) return 1;
    // A row of n cells needs n pitches less one spacing.
    return std::max(1, static_cast<int>(std::floor((OwnRect().width + spacing_.x) / pitch)));
}

void GridLayoutGroup::ApplyLayout() {
    const auto& children = LayoutChildren();
    // Without children the column count below would be 0 and the row division would fail.
    if (children.empty()) return;
    const int count = static_cast<int>(children.size());
    // Capped so the aligned block covers only columns in use: 2 children with 5 columns allowed
    // make a block 2 cells wide.
    const int columns = std::min(ColumnCount(), count);
    // Rounds up: 7 children in 3 columns take (7 + 2) / 3 = 3 rows.
    const int rows = (count + columns - 1) / columns;
    const Vector2 block{cellSize_.x * static_cast<float>(columns) + spacing_.x * static_cast<float>(columns - 1),
                        cellSize_.y * static_cast<float>(rows) + spacing_.y * static_cast<float>(rows - 1)};
    const Vector2 topLeft = BlockTopLeft(block);
    for (int i = 0; i < count; ++i) {
        const int column = i % columns;
        const int row = i / columns;
        // Screen y grows upwards, so later rows subtract from the top.
        const Vector2 corner{topLeft.x + static_cast<float>(column) * (cellSize_.x + spacing_.x),
                             topLeft.y - static_cast<float>(row) * (cellSize_.y + spacing_.y)};
        PlaceChild(*children[static_cast<size_t>(i)], corner, cellSize_);
    }
}

void GridLayoutGroup::Describe(TypeBuilder<GridLayoutGroup>& t) {
    t.Base<LayoutGroup>();
    t.Field("cellSize", &GridLayoutGroup::cellSize_).Doc("Cell size in pixels, default (100, 100)");
    t.Field("spacing", &GridLayoutGroup::spacing_).Doc("Pixels between columns (x) and rows (y), default (0, 0)");
    t.Field("constraintCount", &GridLayoutGroup::constraintCount_).Doc("Columns per row; 0 (the default) fits as many columns as the group's width holds, at least one");
    t.Property<&GridLayoutGroup::cellSize, &GridLayoutGroup::SetCellSize>("CellSize").Doc("Cell size in pixels, default (100, 100)");
    t.Property<&GridLayoutGroup::spacing, &GridLayoutGroup::SetSpacing>("Spacing").Doc("Pixels between columns (x) and rows (y), default (0, 0)");
    t.Property<&GridLayoutGroup::constraintCount, &GridLayoutGroup::SetConstraintCount>("ConstraintCount").Doc("Columns per row; 0 (the default) fits as many columns as the group's width holds, at least one");
}

} // namespace Engine
