// SPDX-License-Identifier: MIT
#include "events/CheckValue.h"

#include "core/log/Log.h"
#include "core/registry/TypeBuilder.h"

#include <type_traits>

namespace Events {

// Holds one body for the integer and float checks: the value goes through the comparisons while
// they hold, and the result picks one final event. Each comparison run has already fired its own
// event by then.
template <class V>
void CheckValue<V>::Check(V value) {
    bool match = true;
    for (ValueConditionComparing<V>& c : comparings_) {
        if (!match) break;
        match = c.Check(value);
    }
    // Only the integer check writes its outcome to the debug log.
    if constexpr (std::is_integral_v<V>) Engine::Log::Debugf("match {} - {}", value, match ? "True" : "False");
    if (match) OnMatch.Invoke();
    else OnNotMatch.Invoke();
}

template <class V>
void CheckValue<V>::Describe(Engine::TypeBuilder<CheckValue>& t) {
    t.Field("comparings", &CheckValue::comparings_).Doc("The comparisons tried in order; the first that holds invokes its event");
    // The template keyword is required because the type of t depends on V; without it the < would
    // parse as less-than.
    t.template Operation<&CheckValue::Check>("Check").Doc(
        "Runs the comparisons in order until one fails (the rest fire nothing), then OnMatch or OnNotMatch");
    t.Event("OnMatch", &CheckValue::OnMatch).Doc("Invoked when every comparison ran holds (also for an empty list)");
    t.Event("OnNotMatch", &CheckValue::OnNotMatch).Doc("Invoked when a comparison failed");
}

// The header declares these two instantiations extern, so their member code is emitted here;
// another V would need its own line.
template class CheckValue<int32_t>;
template class CheckValue<float>;

} // namespace Events
