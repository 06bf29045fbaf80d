// SPDX-License-Identifier: MIT
#pragma once

#include "core/math/Vector2.h"
#include "core/math/Vector3.h"

#include <fmt/format.h>

/// How the runtime writes vectors in log lines: "(1.00, -2.50)", two decimals a coordinate.
template <>
struct fmt::formatter<Engine::Vector2> : fmt::formatter<std::string_view> {
    template <class Context>
    auto format(const Engine::Vector2& v, Context& ctx) const {
        return fmt::format_to(ctx.out(), "({:.2f}, {:.2f})", v.x, v.y);
    }
};

template <>
struct fmt::formatter<Engine::Vector3> : fmt::formatter<std::string_view> {
    template <class Context>
    auto format(const Engine::Vector3& v, Context& ctx) const {
        return fmt::format_to(ctx.out(), "({:.2f}, {:.2f}, {:.2f})", v.x, v.y, v.z);
    }
};
