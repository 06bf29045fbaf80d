// SPDX-License-Identifier: MIT
#include "events/EventInvoker.h"

#include "core/registry/TypeBuilder.h"

namespace Events {

// Registers the event and the Invoke operation that fires it, so both can be reached by name.
void EventInvoker::Describe(Engine::TypeBuilder<EventInvoker>& t) {
    t.Event("OnEvent", &EventInvoker::OnEvent);
    t.Operation<&EventInvoker::Invoke>("Invoke");
}

} // namespace Events
