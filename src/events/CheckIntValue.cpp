// SPDX-License-Identifier: MIT
#include "events/CheckIntValue.h"

#include "core/log/Log.h"
#include "core/registry/TypeBuilder.h"

namespace Events {

// Passes an integer through a list of comparisons that must all hold, logs the outcome and reports
// it as one event.
void CheckIntValue::Check(int32_t value) {
    bool match = true;
    for (IntValueConditionComparing& c : comparings_) {
        if (!match) break;
        match = c.Check(value);
    }
    // Written after the entries' own events but before the final one, so it precedes anything
    // OnMatch or OnNotMatch listeners log.
    Engine::Log::Debugf("match {} - {}", value, match ? "True" : "False");
    if (match) OnMatch.Invoke();
    else OnNotMatch.Invoke();
}

void CheckIntValue::Describe(Engine::TypeBuilder<CheckIntValue>& t) {
    t.Field("comparings", &CheckIntValue::comparings_);
    t.Operation<&CheckIntValue::Check>("Check");
    t.Event("OnMatch", &CheckIntValue::OnMatch);
    t.Event("OnNotMatch", &CheckIntValue::OnNotMatch);
}

} // namespace Events
