// SPDX-License-Identifier: MIT
#include "events/CheckIntValue.h"

#include "core/Log.h"
#include "core/registry/TypeBuilder.h"

namespace Events {

void CheckIntValue::Check(int32_t value) {
    bool match = true;
    for (IntValueConditionComparing& c : comparings_) {
        if (!match) break;
        match = c.Check(value);
    }
    Engine::Log::Debugf("match {} - {}", value, match ? "True" : "False");
    if (match) OnMatch.Invoke();
    else OnNotMatch.Invoke();
}

void CheckIntValue::Describe(Engine::TypeBuilder<CheckIntValue>& t) {
    t.Field("comparings", &CheckIntValue::comparings_).Doc("The comparisons tried in order; the first that holds invokes its event");
    t.Operation<&CheckIntValue::Check>("Check").Doc("Runs the comparisons in order until one fails (the rest fire nothing), then OnMatch or OnNotMatch");
    t.Event("OnMatch", &CheckIntValue::OnMatch).Doc("Invoked when every comparison ran holds (also for an empty list)");
    t.Event("OnNotMatch", &CheckIntValue::OnNotMatch).Doc("Invoked when a comparison failed");
}

} // namespace Events
