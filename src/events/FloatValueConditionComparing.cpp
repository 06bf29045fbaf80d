// SPDX-License-Identifier: MIT
#include "events/FloatValueConditionComparing.h"

#include "core/registry/TypeBuilder.h"

namespace Events {

// Tests one float against a stored threshold, fires the event for the outcome and returns the same
// outcome to the caller. The event runs before the return, so its listeners finish before a list
// of comparisons moves on to its next entry.
bool FloatValueConditionComparing::Check(float value) {
    if (CheckCondition(value)) {
        OnMatch.Invoke();
        return true;
    }
    OnNotMatch.Invoke();
    return false;
}

bool FloatValueConditionComparing::CheckCondition(float value) const {
    // The value goes on the left and the threshold on the right; swapping them would turn Longer
    // into Less.
    return Compare(comparingOperation, value, condition);
}

void FloatValueConditionComparing::Describe(Engine::TypeBuilder<FloatValueConditionComparing>& t) {
    t.Field("comparingOperation", &FloatValueConditionComparing::comparingOperation).Doc("How the value is compared with the threshold: Longer, LongerEqual, Less, LessEqual or Equal");
    t.Field("condition", &FloatValueConditionComparing::condition).Doc("The threshold the value is compared with");
    t.Event("OnMatch", &FloatValueConditionComparing::OnMatch).Doc("Invoked by Check when the comparison holds");
    t.Event("OnNotMatch", &FloatValueConditionComparing::OnNotMatch).Doc("Invoked by Check when it does not");
}

} // namespace Events
