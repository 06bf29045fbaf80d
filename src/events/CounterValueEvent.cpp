// SPDX-License-Identifier: MIT
#include "events/CounterValueEvent.h"

#include "core/registry/TypeBuilder.h"
#include "events/CounterConditionEvent.h"

namespace Events {

void CounterValueEvent::Raise() {
    if (const CounterConditionEvent* c = counter.Get()) OnValue.Invoke(c->Counter());
}

void CounterValueEvent::Describe(Engine::TypeBuilder<CounterValueEvent>& t) {
    t.Field("counter", &CounterValueEvent::counter);
    t.Event("OnValue", &CounterValueEvent::OnValue);
    t.Operation<&CounterValueEvent::Raise>("Raise");
}

} // namespace Events
