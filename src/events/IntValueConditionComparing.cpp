// SPDX-License-Identifier: MIT
#include "events/IntValueConditionComparing.h"

namespace Events {

bool IntValueConditionComparing::Check(int32_t value) {
    if (CheckCondition(value)) {
        OnMatch.Invoke();
        return true;
    }
    OnNotMatch.Invoke();
    return false;
}

bool IntValueConditionComparing::CheckCondition(int32_t value) const {
    switch (comparingOperation) {
    case ValueComparingOperation::Equal: return value == condition;
    case ValueComparingOperation::Less: return value < condition;
    case ValueComparingOperation::Longer: return value > condition;
    case ValueComparingOperation::LessEqual: return value <= condition;
    case ValueComparingOperation::LongerEqual: return value >= condition;
    }
    return false;
}

void IntValueConditionComparing::Describe(Engine::TypeBuilder<IntValueConditionComparing>& t) {
    t.Field("comparingOperation", &IntValueConditionComparing::comparingOperation);
    t.Field("condition", &IntValueConditionComparing::condition);
    t.Event("OnMatch", &IntValueConditionComparing::OnMatch);
    t.Event("OnNotMatch", &IntValueConditionComparing::OnNotMatch);
}

} // namespace Events
