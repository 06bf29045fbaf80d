// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include "support/Recorder.h"
#include "support/UiBuilder.h"

#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/HorizontalLayoutGroup.h"
#include "platform/ui/VerticalLayoutGroup.h"

#include <vector>

using namespace Engine;
using namespace Engine::Testing;

namespace {

// Checks where the horizontal, vertical and grid layout groups put their children, and when. Each
// test builds a container and its children through UiBuilder, adds the group to the container, and
// compares top-left corners in screen pixels, with y growing upwards. Positions are read straight
// after the group's setters, without an explicit refresh; the test of a child added after the
// group calls RefreshLayout() first. The children's starting positions play no part in the
// results, while their sizes do, except in the grid, which sets them.
class LayoutGroupTest : public RuntimeTest {
protected:
    /// The top-left corners of the rectangles, in order.
    static std::vector<Vector2> Corners(const std::vector<RectTransform*>& items) {
        std::vector<Vector2> out;
        for (auto* rt : items) {
            const Rect r = rt->GetWorldRect();
            // A Rect starts at its bottom-left corner, so the top edge is y + height.
            out.push_back({r.x, r.y + r.height});
        }
        return out;
    }

    // Declaration order matters: the canvas is made by ui, which in turn needs the runtime from
    // the base class.
    UiBuilder ui{runtime};
    Canvas& canvas = ui.MakeCanvas();
};

TEST_F(LayoutGroupTest, HorizontalPlacesActiveChildrenLeftToRightTopAligned) {
    RectTransform& row = ui.MakeElement("Row", canvas.gameObject(), At(0, 0, 1000, 200));
    auto& a = ui.MakeElement("A", row.gameObject(), At(0, 0, 100, 50));
    auto& hidden = ui.MakeElement("Hidden", row.gameObject(), At(0, 0, 500, 50));
    // An inactive child takes neither width nor spacing. Were it counted, B would start at 100 +
    // 10 + 500 + 10 = 620 instead of 110.
    hidden.gameObject().SetActive(false);
    auto& b = ui.MakeElement("B", row.gameObject(), At(0, 0, 200, 100));
    auto& c = ui.MakeElement("C", row.gameObject(), At(0, 0, 100, 50));
    auto& group = row.gameObject().AddComponent<HorizontalLayoutGroup>();
    group.SetSpacing(10);

    // B starts at 100 + 10 = 110 and C at 110 + 200 + 10 = 320. All tops lie at 200, the row's
    // upper edge, although the heights differ.
    EXPECT_EQ(Corners({&a, &b, &c}), (std::vector<Vector2>{{0, 200}, {110, 200}, {320, 200}}));
    EXPECT_EQ(b.GetWorldRect().size(), (Vector2{200, 100}));
}

TEST_F(LayoutGroupTest, VerticalPlacesChildrenTopToBottomWithAlignment) {
    RectTransform& column = ui.MakeElement("Column", canvas.gameObject(), At(0, 0, 400, 1000));
    auto& a = ui.MakeElement("A", column.gameObject(), At(0, 0, 100, 100));
    auto& b = ui.MakeElement("B", column.gameObject(), At(0, 0, 200, 100));
    auto& group = column.gameObject().AddComponent<VerticalLayoutGroup>();
    group.SetChildAlignment(TextAnchor::MiddleCenter);
    group.SetSpacing(20);
    // The block is 200 x 220, centred: top at 500 + 110, each child centred in the block's width.
    EXPECT_EQ(Corners({&a, &b}), (std::vector<Vector2>{{150, 610}, {100, 490}}));
}

TEST_F(LayoutGroupTest, GridFillsRowsAndResizesChildrenToTheCell) {
    RectTransform& area = ui.MakeElement("Grid", canvas.gameObject(), At(0, 0, 350, 1000));
    std::vector<RectTransform*> cells;
    for (int i = 0; i < 5; ++i) cells.push_back(&ui.MakeElement("Cell" + std::to_string(i), area.gameObject(), At(0, 0, 10, 10)));
    auto& grid = area.gameObject().AddComponent<GridLayoutGroup>();
    grid.SetSpacing({10, 10});

    // 350 pixels hold three 100-pixel cells with 10 between them.
    EXPECT_EQ(grid.ColumnCount(), 3);
    // Rows step down by 100 + 10. Cell 4 is in row 1, column 1, so its corner is (110, 1000 -
    // 110).
    EXPECT_EQ(Corners(cells), (std::vector<Vector2>{{0, 1000}, {110, 1000}, {220, 1000}, {0, 890}, {110, 890}}));
    EXPECT_EQ(cells[4]->GetWorldRect().size(), (Vector2{100, 100}));

    // A set count takes the place of the one derived from the width: with two columns, cell 4
    // moves to row 2, column 0, at 1000 - 2 * 110 = 780.
    grid.SetConstraintCount(2);
    EXPECT_EQ(Corners(cells), (std::vector<Vector2>{{0, 1000}, {110, 1000}, {0, 890}, {110, 890}, {0, 780}}));
}

TEST_F(LayoutGroupTest, ChildAddedLaterIsPlacedAtTheNextRefresh) {
    RectTransform& row = ui.MakeElement("Row", canvas.gameObject(), At(0, 0, 1000, 100));
    auto& a = ui.MakeElement("A", row.gameObject(), At(0, 0, 100, 100));
    row.gameObject().AddComponent<HorizontalLayoutGroup>();
    // Created after the group and far from its slot, so a corner at 100, right behind A with no
    // spacing set, can come only from the layout.
    auto& late = ui.MakeElement("Late", row.gameObject(), At(500, 500, 100, 100));
    canvas.RefreshLayout();
    EXPECT_EQ(Corners({&a, &late}), (std::vector<Vector2>{{0, 100}, {100, 100}}));
    // The Transform has to follow the rectangle too; its x equals the left edge here because the
    // pivot is on that edge.
    EXPECT_NEAR(late.transform().position().x, 100, 1e-3f);
}

} // namespace
