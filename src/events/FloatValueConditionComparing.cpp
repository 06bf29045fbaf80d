// SPDX-License-Identifier: MIT
#include "events/FloatValueConditionComparing.h"

#include <cmath>

namespace Events {

bool FloatValueConditionComparing::Check(float value) {
    if (CheckCondition(value)) {
        OnMatch.Invoke();
        return true;
    }
    OnNotMatch.Invoke();
    return false;
}

bool FloatValueConditionComparing::CheckCondition(float value) const {
    switch (comparingOperation) {
    // Two NaNs count as equal; every ordered test with a NaN is false, as the comparisons give.
    case ValueComparingOperation::Equal: return value == condition || (std::isnan(value) && std::isnan(condition));
    case ValueComparingOperation::Less: return value < condition;
    case ValueComparingOperation::Longer: return value > condition;
    case ValueComparingOperation::LessEqual: return value <= condition;
    case ValueComparingOperation::LongerEqual: return value >= condition;
    }
    return false;
}

void FloatValueConditionComparing::Describe(Engine::TypeBuilder<FloatValueConditionComparing>& t) {
    t.Field("comparingOperation", &FloatValueConditionComparing::comparingOperation);
    t.Field("condition", &FloatValueConditionComparing::condition);
    t.Event("OnMatch", &FloatValueConditionComparing::OnMatch);
    t.Event("OnNotMatch", &FloatValueConditionComparing::OnNotMatch);
}

} // namespace Events
