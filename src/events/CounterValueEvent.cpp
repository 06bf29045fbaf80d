// SPDX-License-Identifier: MIT
#include "events/CounterValueEvent.h"

#include "core/registry/TypeBuilder.h"
#include "events/CounterConditionEvent.h"

namespace Events {

// Reads a counter on request and passes its value on as an event argument. The reference is
// resolved at each call, so the value sent is the one held at that moment.
void CounterValueEvent::Raise() {
    if (const CounterConditionEvent* c = counter.Get()) OnValue.Invoke(c->Counter());
}

void CounterValueEvent::Describe(Engine::TypeBuilder<CounterValueEvent>& t) {
    t.Field("counter", &CounterValueEvent::counter).Doc("The counter read");
    t.Event("OnValue", &CounterValueEvent::OnValue).Doc("Receives the counter's value");
    t.Operation<&CounterValueEvent::Raise>("Raise").Doc("Invokes OnValue with the counter's value; without a counter nothing happens");
}

} // namespace Events
