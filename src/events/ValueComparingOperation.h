// SPDX-License-Identifier: MIT
#pragma once

#include "core/registry/ValueType.h"

#include <string_view>
#include <utility>

namespace Events {

/// The test of one value comparison. Its numbering differs from ConditionType (Equal is 0 here).
enum class ValueComparingOperation { Equal = 0, Less = 1, Longer = 2, LessEqual = 3, LongerEqual = 4 };

} // namespace Events

template <>
struct Engine::EnumNames<Events::ValueComparingOperation> {
    static constexpr bool defined = true;
    static constexpr std::pair<std::string_view, Events::ValueComparingOperation> entries[] = {
        {"Equal", Events::ValueComparingOperation::Equal},
        {"Less", Events::ValueComparingOperation::Less},
        {"Longer", Events::ValueComparingOperation::Longer},
        {"LessEqual", Events::ValueComparingOperation::LessEqual},
        {"LongerEqual", Events::ValueComparingOperation::LongerEqual}};
};
