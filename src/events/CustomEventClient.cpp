// SPDX-License-Identifier: MIT
#include "events/CustomEventClient.h"

#include "core/registry/TypeBuilder.h"
#include "events/CustomEventServer.h"

namespace Events::Custom {

CustomEventServer* CustomEventClient::Server() const {
    if (CustomEventServer* cached = server.Get()) return cached;
    server = CustomEventServer::Registered(serverID);
    return server.Get();
}

void CustomEventClient::Start() {
    CustomEventServer* hub = Server();
    if (!hub) return;
    linkedTo_ = hub;
    for (size_t i = 0; i < events.size(); ++i) {
        CustomEvent& own = events[i];
        CustomEvent* source = hub->Find(own.name);
        if (!source) continue;
        own.reference = source;
        // By index, and owned by this client: the listener is skipped once the client is gone.
        own.linkKey = source->OnInvoke.AddListener(this, [this, i] {
            if (i < events.size()) events[i].OnInvoke.Invoke();
        });
    }
}

// Only the server linked to holds the links: a newer server on the hub never had them, and the events of a
// destroyed one are gone with it.
void CustomEventClient::OnDestroy() {
    if (!linkedTo_) return;
    for (CustomEvent& own : events)
        if (own.reference) own.reference->OnInvoke.RemoveListener(own.linkKey);
}

void CustomEventClient::InvokeEvent(const std::string& name) {
    if (CustomEventServer* hub = Server()) hub->InvokeEvent(name);
}

void CustomEventClient::Describe(Engine::TypeBuilder<CustomEventClient>& t) {
    t.Base<CustomEvents>();
    t.Property("Server", &CustomEventClient::Server).Doc("The server of the hub: the one seen last while it lives, else whatever the slot holds now (maybe null)");
}

} // namespace Events::Custom
