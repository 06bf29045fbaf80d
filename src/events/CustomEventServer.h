// SPDX-License-Identifier: MIT
#pragma once

#include "core/object/Ref.h"
#include "events/CustomEvents.h"

#include <array>

namespace Events::Custom {

/// The hub of custom events numbered serverID: clients on that hub link their events to its events by name.
class CustomEventServer : public CustomEvents {
public:
    static constexpr int serverCount = 10;

    /// The live server registered on hub id, or null (none registered, destroyed since, or id out of range).
    static CustomEventServer* Registered(int id);

    /// Takes the hub's slot; a later server on the same hub takes it over.
    void Awake() override;
    /// Invokes the first event bearing name: its own listeners, then the linked client events in link order.
    void InvokeEvent(const std::string& name) override;

    static void Describe(Engine::TypeBuilder<CustomEventServer>& t);

private:
    // Never cleared: a destroyed server reads as none.
    static inline std::array<Engine::Ref<CustomEventServer>, serverCount> servers;
};

} // namespace Events::Custom
