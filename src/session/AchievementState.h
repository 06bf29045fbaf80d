// SPDX-License-Identifier: MIT
#pragma once

#include "core/registry/ValueType.h"

#include <cstdint>
#include <string_view>
#include <utility>

namespace UI {

/// The look of one worm icon of a level item.
enum class AchievementState : std::int32_t {
    Disabled = 0,    ///< the icon's image object is hidden
    UnCompleted = 1, ///< shown in the uncompleted colour
    Completed = 2,   ///< shown in the completed colour
};

} // namespace UI

template <>
struct Engine::EnumNames<UI::AchievementState> {
    static constexpr bool defined = true;
    static constexpr std::pair<std::string_view, UI::AchievementState> entries[] = {
        {"Disabled", UI::AchievementState::Disabled},
        {"UnCompleted", UI::AchievementState::UnCompleted},
        {"Completed", UI::AchievementState::Completed},
    };
};
