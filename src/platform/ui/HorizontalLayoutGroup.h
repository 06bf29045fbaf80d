// SPDX-License-Identifier: MIT
#pragma once

#include "platform/ui/LayoutGroup.h"

namespace Engine {

/// Places the active children in a row, left to right, each keeping its size, spacing pixels apart.
class HorizontalLayoutGroup : public LayoutGroup {
public:
    /// Pixels between neighbours, default 0.
    float spacing() const { return spacing_; }
    void SetSpacing(float s);

    void ApplyLayout() override;

    static void Describe(TypeBuilder<HorizontalLayoutGroup>& t);

private:
    float spacing_ = 0;
};

} // namespace Engine
