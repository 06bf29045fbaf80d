// SPDX-License-Identifier: MIT
#include "events/CheckFloatValue.h"

#include "core/registry/TypeBuilder.h"

namespace Events {

// Passes a float through a list of comparisons that must all hold, then reports the outcome as one
// event. Each comparison run fires its own event first, so an entry's listeners finish before
// those of OnMatch or OnNotMatch start.
void CheckFloatValue::Check(float value) {
    bool match = true;
    for (FloatValueConditionComparing& c : comparings_) {
        // With results true, false, true the loop leaves here before the third entry, so neither
        // of that entry's events fires.
        if (!match) break;
        match = c.Check(value);
    }
    if (match) OnMatch.Invoke();
    else OnNotMatch.Invoke();
}

void CheckFloatValue::Describe(Engine::TypeBuilder<CheckFloatValue>& t) {
    t.Field("comparings", &CheckFloatValue::comparings_).Doc("The comparisons tried in order; the first that holds invokes its event");
    t.Operation<&CheckFloatValue::Check>("Check").Doc("Runs the comparisons in order until one fails (the rest fire nothing), then OnMatch or OnNotMatch");
    t.Event("OnMatch", &CheckFloatValue::OnMatch).Doc("Invoked when every comparison ran holds (also for an empty list)");
    t.Event("OnNotMatch", &CheckFloatValue::OnNotMatch).Doc("Invoked when a comparison failed");
}

} // namespace Events
