// SPDX-License-Identifier: MIT
#include "events/FloatValueConditionComparing.h"

#include "core/registry/TypeBuilder.h"

namespace Events {

// Tests a value against the stored condition, invokes exactly one of the two events, then returns
// the verdict. The event is invoked before the caller gets the result.
bool FloatValueConditionComparing::Check(float value) {
    if (CheckCondition(value)) {
        OnMatch.Invoke();
        return true;
    }
    OnNotMatch.Invoke();
    return false;
}

bool FloatValueConditionComparing::CheckCondition(float value) const {
    // The incoming value is the left operand: Less with condition 3 matches 2.5 but not 3.
    return Compare(comparingOperation, value, condition);
}

void FloatValueConditionComparing::Describe(Engine::TypeBuilder<FloatValueConditionComparing>& t) {
    t.Field("comparingOperation", &FloatValueConditionComparing::comparingOperation);
    t.Field("condition", &FloatValueConditionComparing::condition);
    t.Event("OnMatch", &FloatValueConditionComparing::OnMatch);
    t.Event("OnNotMatch", &FloatValueConditionComparing::OnNotMatch);
}

} // namespace Events
