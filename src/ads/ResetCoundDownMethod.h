// SPDX-License-Identifier: MIT
#pragma once

#include "core/registry/ValueType.h"

#include <cstdint>
#include <string_view>
#include <utility>

namespace Management {

/// The moment at which the reward suggestion's countdown restarts.
enum class ResetCoundDownMethod : int32_t { Check = 0, Allowed = 1, ShowVideo = 2, CloseVideo = 3, Reward = 4 };

} // namespace Management

// Pairs each countdown-restart moment with its text name, so that code working through EnumNames
// can translate between the two.
template <>
struct Engine::EnumNames<Management::ResetCoundDownMethod> {
    static constexpr bool defined = true;
    // Nothing derives this table from the enum, so a new enumerator needs its own entry here to
    // have a name.
    static constexpr std::pair<std::string_view, Management::ResetCoundDownMethod> entries[] = {
        {"Check", Management::ResetCoundDownMethod::Check},
        {"Allowed", Management::ResetCoundDownMethod::Allowed},
        {"ShowVideo", Management::ResetCoundDownMethod::ShowVideo},
        {"CloseVideo", Management::ResetCoundDownMethod::CloseVideo},
        {"Reward", Management::ResetCoundDownMethod::Reward},
    };
};
