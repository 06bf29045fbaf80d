// SPDX-License-Identifier: MIT
#pragma once

#include "core/object/Component.h"
#include "core/registry/TypeBuilderFwd.h"
#include "events/CustomEvent.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Events::Custom {

/// The named events of a custom event server or client, on one numbered hub.
class CustomEvents : public Engine::Component {
public:
    /// The hub, 0 to 9; any other number leaves the component unconnected.
    int32_t serverID = 0;
    /// The named events, in order; the list is fixed once the component has started.
    std::vector<CustomEvent> events;

    /// Fires the hub's event of that name.
    virtual void InvokeEvent(const std::string& name) = 0;
    /// The first event of the list bearing name, or null.
    CustomEvent* Find(const std::string& name);

    static void Describe(Engine::TypeBuilder<CustomEvents>& t);
};

} // namespace Events::Custom
