// SPDX-License-Identifier: MIT
#pragma once

#include "core/object/Ref.h"
#include "events/CustomEvents.h"

namespace Events::Custom {

class CustomEventServer;

/// Reacts to the named events of the server on its hub: at its first frame each of its events is linked to the
/// server's event of the same name, and fires whenever that one does. Its InvokeEvent fires through the server.
class CustomEventClient : public CustomEvents {
public:
    /// The server of the hub: the one seen last while it lives, else whatever the slot holds now (maybe null).
    CustomEventServer* Server() const;

    /// Links the events to the hub's server, if one lives now; a client is never linked later.
    void Start() override;
    /// Withdraws the links from the server they were made to.
    void OnDestroy() override;
    /// Fires the server's event of that name; nothing without a live server.
    void InvokeEvent(const std::string& name) override;

    static void Describe(Engine::TypeBuilder<CustomEventClient>& t);

private:
    mutable Engine::Ref<CustomEventServer> server;
    // The server the links were made to, which a later server on the hub does not replace.
    Engine::Ref<CustomEventServer> linkedTo_;
};

} // namespace Events::Custom
