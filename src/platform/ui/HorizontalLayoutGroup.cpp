// SPDX-License-Identifier: MIT
#include "platform/ui/HorizontalLayoutGroup.h"

#include "core/registry/TypeBuilder.h"
#include "platform/ui/RectTransform.h"

#include <algorithm>

namespace Engine {

// Lays children out in one row using two passes: the first measures the block, the second places
// the children from its aligned corner. Changing the spacing lays out again at once.
void HorizontalLayoutGroup::SetSpacing(float s) {
    spacing_ = s;
    ApplyLayout();
}

void HorizontalLayoutGroup::ApplyLayout() {
    const auto& children = LayoutChildren();
    if (children.empty()) return;
    // n children have n - 1 gaps; the return above also keeps the unsigned size() - 1 from
    // wrapping.
    Vector2 block{spacing_ * static_cast<float>(children.size() - 1), 0};
    for (RectTransform* c : children) {
        const Vector2 size = c->GetWorldRect().size();
        block.x += size.x;
        block.y = std::max(block.y, size.y);
    }
    const Vector2 topLeft = BlockTopLeft(block);
    const float fy = AlignmentFraction(childAlignment()).y;
    float x = topLeft.x;
    for (RectTransform* c : children) {
        const Vector2 size = c->GetWorldRect().size();
        // Shares out the spare height: with fy 0.5, a child 40 high in a block 100 high sits 30
        // below the top.
        PlaceChild(*c, {x, topLeft.y - (block.y - size.y) * fy}, size);
        x += size.x + spacing_;
    }
}

void HorizontalLayoutGroup::Describe(TypeBuilder<HorizontalLayoutGroup>& t) {
    t.Base<LayoutGroup>();
    t.Field("spacing", &HorizontalLayoutGroup::spacing_).Doc("Pixels between neighbours, default 0");
    t.Property<&HorizontalLayoutGroup::spacing, &HorizontalLayoutGroup::SetSpacing>("Spacing").Doc("Pixels between neighbours, default 0");
}

} // namespace Engine
