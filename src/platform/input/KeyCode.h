// SPDX-License-Identifier: MIT
#pragma once

#include "core/registry/ValueType.h"

#include <string_view>
#include <utility>

namespace Engine {

/// The keys the game reads. Escape is also the device's back button.
enum class KeyCode { None, Escape, Return, Space, Backspace, LeftArrow, RightArrow, UpArrow, DownArrow, P };

template <>
struct EnumNames<KeyCode> {
    static constexpr bool defined = true;
    static constexpr std::pair<std::string_view, KeyCode> entries[] = {
        {"None", KeyCode::None},           {"Escape", KeyCode::Escape},       {"Return", KeyCode::Return},
        {"Space", KeyCode::Space},         {"Backspace", KeyCode::Backspace}, {"LeftArrow", KeyCode::LeftArrow},
        {"RightArrow", KeyCode::RightArrow}, {"UpArrow", KeyCode::UpArrow},   {"DownArrow", KeyCode::DownArrow},
        {"P", KeyCode::P},
    };
};

} // namespace Engine
