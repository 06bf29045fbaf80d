// SPDX-License-Identifier: MIT
#include "events/CustomEvents.h"

#include "core/registry/TypeBuilder.h"

namespace Events::Custom {

// Searches the list in order, so a later event with a duplicate name is never found; the returned
// pointer leads into the vector and dies if that reallocates.
CustomEvent* CustomEvents::Find(const std::string& name) {
    for (CustomEvent& e : events)
        if (e.name == name) return &e;
    return nullptr;
}

void CustomEvents::Describe(Engine::TypeBuilder<CustomEvents>& t) {
    t.Field("serverID", &CustomEvents::serverID);
    t.Field("events", &CustomEvents::events);
    // Registered on the base; being virtual, the call reaches the server's or client's own
    // version.
    t.Operation<&CustomEvents::InvokeEvent>("InvokeEvent");
}

} // namespace Events::Custom
