// SPDX-License-Identifier: MIT
#include "platform/ui/VerticalLayoutGroup.h"

#include "core/registry/TypeBuilder.h"
#include "platform/ui/RectTransform.h"

#include <algorithm>

namespace Engine {

// Stacks the children from top to bottom as one block. ApplyLayout first measures the block, then
// aligns it as a whole and places each child inside it; a new spacing runs the layout again at
// once.
void VerticalLayoutGroup::SetSpacing(float s) {
    spacing_ = s;
    ApplyLayout();
}

void VerticalLayoutGroup::ApplyLayout() {
    const auto& children = LayoutChildren();
    // Also keeps size() - 1 below from wrapping around on an unsigned zero.
    if (children.empty()) return;
    // Heights 20 and 30 with spacing 10 give a block 60 high.
    Vector2 block{0, spacing_ * static_cast<float>(children.size() - 1)};
    for (RectTransform* c : children) {
        const Vector2 size = c->GetWorldRect().size();
        block.x = std::max(block.x, size.x);
        block.y += size.y;
    }
    const Vector2 topLeft = BlockTopLeft(block);
    const float fx = AlignmentFraction(childAlignment()).x;
    float y = topLeft.y;
    for (RectTransform* c : children) {
        const Vector2 size = c->GetWorldRect().size();
        // A child 60 wide in a block 100 wide, centred (fx 0.5), starts 20 from the left.
        PlaceChild(*c, {topLeft.x + (block.x - size.x) * fx, y}, size);
        y -= size.y + spacing_;
    }
}

void VerticalLayoutGroup::Describe(TypeBuilder<VerticalLayoutGroup>& t) {
    t.Base<LayoutGroup>();
    t.Field("spacing", &VerticalLayoutGroup::spacing_).Doc("Pixels between neighbours, default 0");
    t.Property<&VerticalLayoutGroup::spacing, &VerticalLayoutGroup::SetSpacing>("Spacing").Doc("Pixels between neighbours, default 0");
}

} // namespace Engine
