// SPDX-License-Identifier: MIT
#include "events/CustomEventServer.h"

#include "core/registry/TypeBuilder.h"

namespace Events::Custom {

// Keeps a table of servers by hub number, filled by Awake and read by Registered, and fires events
// by name.
CustomEventServer* CustomEventServer::Registered(int id) {
    return id >= 0 && id < serverCount ? servers[static_cast<size_t>(id)].Get() : nullptr;
}

void CustomEventServer::Awake() {
    // A server numbered outside the table stays unregistered, though its own InvokeEvent still
    // works.
    if (serverID >= 0 && serverID < serverCount) servers[static_cast<size_t>(serverID)] = this;
}

void CustomEventServer::InvokeEvent(const std::string& name) {
    if (CustomEvent* e = Find(name)) e->OnInvoke.Invoke();
}

void CustomEventServer::Describe(Engine::TypeBuilder<CustomEventServer>& t) { t.Base<CustomEvents>(); }

} // namespace Events::Custom
