// SPDX-License-Identifier: MIT
#include "events/CustomEvents.h"

#include "core/registry/TypeBuilder.h"

namespace Events::Custom {

// Gives servers and clients a shared lookup of events by name, scanning the list in order so that
// the first of two equal names wins. The pointer returned leads into the vector, so resizing the
// list would invalidate it.
CustomEvent* CustomEvents::Find(const std::string& name) {
    for (CustomEvent& e : events)
        if (e.name == name) return &e;
    return nullptr;
}

void CustomEvents::Describe(Engine::TypeBuilder<CustomEvents>& t) {
    t.Field("serverID", &CustomEvents::serverID).Doc("The hub, 0 to 9; any other number leaves the component unconnected");
    t.Field("events", &CustomEvents::events).Doc("The named events, in order; the list is fixed once the component has started");
    t.Operation<&CustomEvents::InvokeEvent>("InvokeEvent").Doc("Fires the hub's event of that name");
}

} // namespace Events::Custom
