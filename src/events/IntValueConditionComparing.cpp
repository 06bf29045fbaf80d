// SPDX-License-Identifier: MIT
#include "events/IntValueConditionComparing.h"

#include "core/registry/TypeBuilder.h"

namespace Events {

// Tests an integer against the stored condition, invokes either the match or the no-match event,
// and returns the same verdict afterwards, so one call serves both scene listeners and code.
bool IntValueConditionComparing::Check(int32_t value) {
    if (CheckCondition(value)) {
        OnMatch.Invoke();
        return true;
    }
    OnNotMatch.Invoke();
    return false;
}

bool IntValueConditionComparing::CheckCondition(int32_t value) const {
    // Operand order matters: LongerEqual with condition 3 matches 3 and 4, not 2.
    return Compare(comparingOperation, value, condition);
}

void IntValueConditionComparing::Describe(Engine::TypeBuilder<IntValueConditionComparing>& t) {
    t.Field("comparingOperation", &IntValueConditionComparing::comparingOperation);
    t.Field("condition", &IntValueConditionComparing::condition);
    t.Event("OnMatch", &IntValueConditionComparing::OnMatch);
    t.Event("OnNotMatch", &IntValueConditionComparing::OnNotMatch);
}

} // namespace Events
