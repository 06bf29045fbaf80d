// SPDX-License-Identifier: MIT
#include "events/StandartEvents.h"

#include "core/registry/TypeBuilder.h"

namespace Events {

// Registers the lifecycle events by name with their descriptions. The class adds no filter or
// state: its inline overrides in the header invoke the matching event, one for each engine
// callback.
void StandartEvents::Describe(Engine::TypeBuilder<StandartEvents>& t) {
    t.Event("OnAwake", &StandartEvents::OnAwake).Doc("Once, when the component is created");
    t.Event("OnStart", &StandartEvents::OnStart).Doc("Once, at its first frame");
    t.Event("OnUpdate", &StandartEvents::OnUpdate).Doc("Every frame while live");
    t.Event("OnEnabled", &StandartEvents::OnEnabled).Doc("Each time it becomes live");
    t.Event("OnDisabled", &StandartEvents::OnDisabled).Doc("Each time it stops being live");
}

} // namespace Events
