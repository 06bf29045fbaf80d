// SPDX-License-Identifier: MIT
#include "events/EventInvoker.h"

#include "core/registry/TypeBuilder.h"

namespace Events {

// Makes the event and the operation that fires it available to scene data under fixed names.
void EventInvoker::Describe(Engine::TypeBuilder<EventInvoker>& t) {
    t.Event("OnEvent", &EventInvoker::OnEvent).Doc("Invoked by Invoke");
    t.Operation<&EventInvoker::Invoke>("Invoke").Doc("Invokes OnEvent once");
}

} // namespace Events
