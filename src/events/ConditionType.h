// SPDX-License-Identifier: MIT
#pragma once

#include "core/registry/ValueType.h"
#include "events/ValueComparingOperation.h"

#include <string_view>
#include <utility>

namespace Events {

/// The test that completes a CounterConditionEvent; scene data stores it by name or number.
enum class ConditionType { Longer = 0, LongerEqual = 1, Less = 2, LessEqual = 3, Equal = 4 };

/// The same test in the comparison's own numbering; an unnamed number compares as nothing does.
constexpr ValueComparingOperation ComparingOf(ConditionType type) {
    switch (type) {
    case ConditionType::Longer: return ValueComparingOperation::Longer;
    case ConditionType::LongerEqual: return ValueComparingOperation::LongerEqual;
    case ConditionType::Less: return ValueComparingOperation::Less;
    case ConditionType::LessEqual: return ValueComparingOperation::LessEqual;
    case ConditionType::Equal: return ValueComparingOperation::Equal;
    }
    return static_cast<ValueComparingOperation>(-1);
}

} // namespace Events

template <>
struct Engine::EnumNames<Events::ConditionType> {
    static constexpr bool defined = true;
    static constexpr std::pair<std::string_view, Events::ConditionType> entries[] = {
        {"Longer", Events::ConditionType::Longer}, {"LongerEqual", Events::ConditionType::LongerEqual},
        {"Less", Events::ConditionType::Less},     {"LessEqual", Events::ConditionType::LessEqual},
        {"Equal", Events::ConditionType::Equal}};
};
