// SPDX-License-Identifier: MIT
#include "events/StandartEvents.h"

#include "core/registry/TypeBuilder.h"

namespace Events {

// Registers the five lifecycle events by name for scene data; the handlers that invoke them are
// inline in the class.
void StandartEvents::Describe(Engine::TypeBuilder<StandartEvents>& t) {
    t.Event("OnAwake", &StandartEvents::OnAwake);
    t.Event("OnStart", &StandartEvents::OnStart);
    t.Event("OnUpdate", &StandartEvents::OnUpdate);
    t.Event("OnEnabled", &StandartEvents::OnEnabled);
    t.Event("OnDisabled", &StandartEvents::OnDisabled);
}

} // namespace Events
