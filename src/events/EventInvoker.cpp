// SPDX-License-Identifier: MIT
#include "events/EventInvoker.h"

namespace Events {

void EventInvoker::Describe(Engine::TypeBuilder<EventInvoker>& t) {
    t.Event("OnEvent", &EventInvoker::OnEvent);
    t.Operation("Invoke", &EventInvoker::Invoke);
}

} // namespace Events
