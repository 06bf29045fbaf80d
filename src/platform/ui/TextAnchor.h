// SPDX-License-Identifier: MIT
#pragma once

#include "core/registry/ValueType.h"
#include "core/math/Vector2.h"

#include <string_view>
#include <utility>

namespace Engine {

/// Where content sits inside a rectangle: text in its box, children in a layout group.
enum class TextAnchor { UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft, LowerCenter, LowerRight };

/// The anchor as fractions of the free space: x from the left, y from the top (0, 0.5 or 1).
constexpr Vector2 AlignmentFraction(TextAnchor a) {
    const int i = static_cast<int>(a);
    return {static_cast<float>(i % 3) / 2, static_cast<float>(i / 3) / 2};
}

template <>
struct EnumNames<TextAnchor> {
    static constexpr bool defined = true;
    static constexpr std::pair<std::string_view, TextAnchor> entries[] = {
        {"UpperLeft", TextAnchor::UpperLeft},     {"UpperCenter", TextAnchor::UpperCenter}, {"UpperRight", TextAnchor::UpperRight},
        {"MiddleLeft", TextAnchor::MiddleLeft},   {"MiddleCenter", TextAnchor::MiddleCenter}, {"MiddleRight", TextAnchor::MiddleRight},
        {"LowerLeft", TextAnchor::LowerLeft},     {"LowerCenter", TextAnchor::LowerCenter}, {"LowerRight", TextAnchor::LowerRight},
    };
};

} // namespace Engine
