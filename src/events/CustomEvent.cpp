// SPDX-License-Identifier: MIT
#include "events/CustomEvent.h"

#include "core/registry/TypeBuilder.h"

namespace Events::Custom {

// Exposes the name and the event to scene data, leaving out reference, which exists only at run
// time.
void CustomEvent::Describe(Engine::TypeBuilder<CustomEvent>& t) {
    t.Field("name", &CustomEvent::name).Doc("Matched by exact, case-sensitive equality");
    t.Event("OnInvoke", &CustomEvent::OnInvoke).Doc("Invoked when the server raises this event's name");
}

} // namespace Events::Custom
