// SPDX-License-Identifier: MIT
#pragma once

#include "core/object/Component.h"
#include "core/math/Vector2.h"
#include "core/registry/TypeBuilderFwd.h"

namespace Engine {

/// Keeps its element clear of the screen's edges that a notch, a camera hole or rounded corners hide (the
/// Screen's safe insets), at every layout refresh: an element anchored to the top moves down by the top inset,
/// one anchored to the bottom up by the bottom inset (left and right alike), and one stretched between two edges
/// shrinks by both. The RectTransform's configured position and size are the ones for a screen without insets.
class SafeArea : public Component {
public:
    /// Applies the current insets to the RectTransform on this object.
    void Apply();

    void OnEnable() override { Apply(); }

    static void Describe(TypeBuilder<SafeArea>& t);

private:
    bool based_ = false;
    Vector2 basePosition_;
    Vector2 baseSize_;
    Vector2 applied_;
    Vector2 appliedSize_;
};

} // namespace Engine
