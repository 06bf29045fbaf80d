// SPDX-License-Identifier: MIT
#include "events/CheckFloatValue.h"

#include "core/registry/TypeBuilder.h"

namespace Events {

// Combines the results of the comparisons into one flag and fires exactly one of the two events
// for it.
void CheckFloatValue::Check(float value) {
    bool match = true;
    for (FloatValueConditionComparing& c : comparings_) {
        // A failure is noticed at the top of the next pass, so later comparisons are not called
        // and the false result is kept.
        if (!match) break;
        match = c.Check(value);
    }
    if (match) OnMatch.Invoke();
    else OnNotMatch.Invoke();
}

void CheckFloatValue::Describe(Engine::TypeBuilder<CheckFloatValue>& t) {
    t.Field("comparings", &CheckFloatValue::comparings_);
    t.Operation<&CheckFloatValue::Check>("Check");
    t.Event("OnMatch", &CheckFloatValue::OnMatch);
    t.Event("OnNotMatch", &CheckFloatValue::OnNotMatch);
}

} // namespace Events
