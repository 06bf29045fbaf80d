// SPDX-License-Identifier: MIT
#pragma once

#include "core/registry/ValueType.h"

#include <cmath>
#include <string_view>
#include <type_traits>
#include <utility>

namespace Events {

/// The test of one value comparison. Its numbering differs from ConditionType (Equal is 0 here).
enum class ValueComparingOperation { Equal = 0, Less = 1, Longer = 2, LessEqual = 3, LongerEqual = 4 };

/// value <op> condition, the one comparison every condition component uses. Two NaNs count as equal; every
/// ordered test with a NaN is false, as the comparisons give.
template <class T>
bool Compare(ValueComparingOperation op, T value, T condition) {
    switch (op) {
    case ValueComparingOperation::Equal:
        if constexpr (std::is_floating_point_v<T>) return value == condition || (std::isnan(value) && std::isnan(condition));
        else return value == condition;
    case ValueComparingOperation::Less: return value < condition;
    case ValueComparingOperation::Longer: return value > condition;
    case ValueComparingOperation::LessEqual: return value <= condition;
    case ValueComparingOperation::LongerEqual: return value >= condition;
    }
    return false;
}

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
