// SPDX-License-Identifier: MIT
#include "events/IntValueConditionComparing.h"

#include "core/registry/TypeBuilder.h"

namespace Events {

// Tests one integer against a stored threshold and gives the outcome twice: as an event for
// listeners, then as a return value that lets a caller stop at the first failure. Exactly one of
// the two events fires per call.
bool IntValueConditionComparing::Check(int32_t value) {
    if (CheckCondition(value)) {
        OnMatch.Invoke();
        return true;
    }
    OnNotMatch.Invoke();
    return false;
}

// Only compares and fires nothing; being const, it leaves the events to Check.
bool IntValueConditionComparing::CheckCondition(int32_t value) const {
    return Compare(comparingOperation, value, condition);
}

void IntValueConditionComparing::Describe(Engine::TypeBuilder<IntValueConditionComparing>& t) {
    t.Field("comparingOperation", &IntValueConditionComparing::comparingOperation).Doc("How the value is compared with the threshold: Longer, LongerEqual, Less, LessEqual or Equal");
    t.Field("condition", &IntValueConditionComparing::condition).Doc("The threshold the value is compared with");
    t.Event("OnMatch", &IntValueConditionComparing::OnMatch).Doc("Invoked by Check when the comparison holds");
    t.Event("OnNotMatch", &IntValueConditionComparing::OnNotMatch).Doc("Invoked by Check when it does not");
}

} // namespace Events
