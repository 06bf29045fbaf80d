// SPDX-License-Identifier: MIT
#pragma once

#include "core/registry/ValueType.h"

#include <cstdint>
#include <string_view>
#include <utility>

namespace QuillfenSDK::Ads {

/// Where one ad slot is, as its notifications have moved it.
enum class QFAdState : int32_t { Empty = 0, Loading = 1, Loaded = 2, Showing = 3 };

} // namespace QuillfenSDK::Ads

template <>
struct Engine::EnumNames<QuillfenSDK::Ads::QFAdState> {
    static constexpr bool defined = true;
    static constexpr std::pair<std::string_view, QuillfenSDK::Ads::QFAdState> entries[] = {
        {"Empty", QuillfenSDK::Ads::QFAdState::Empty},
        {"Loading", QuillfenSDK::Ads::QFAdState::Loading},
        {"Loaded", QuillfenSDK::Ads::QFAdState::Loaded},
        {"Showing", QuillfenSDK::Ads::QFAdState::Showing},
    };
};
