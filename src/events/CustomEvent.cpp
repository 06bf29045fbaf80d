// SPDX-License-Identifier: MIT
#include "events/CustomEvent.h"

#include "core/registry/TypeBuilder.h"

namespace Events::Custom {

// Describes an event by its name and OnInvoke alone; the link to a server event is not registered.
void CustomEvent::Describe(Engine::TypeBuilder<CustomEvent>& t) {
    t.Field("name", &CustomEvent::name);
    t.Event("OnInvoke", &CustomEvent::OnInvoke);
}

} // namespace Events::Custom
