// SPDX-License-Identifier: MIT
#include "animation/DelayedAction.h"

#include "core/registry/TypeBuilder.h"

namespace Animations {

// Exposes a step's label, wait and event to scene data. ActionSequence schedules with the delay,
// scaled by its multiplier, and invokes the event from its Step.
void DelayedAction::Describe(Engine::TypeBuilder<DelayedAction>& t) {
    t.Field("name", &DelayedAction::name).Doc("A label for the scene's reader; nothing reads it at run time");
    t.Field("delay", &DelayedAction::delay).Doc("Seconds of scaled time waited before this step when the sequence steps by itself, default 0");
    t.Event("OnAction", &DelayedAction::OnAction).Doc("Invoked when the sequence reaches this step");
}

} // namespace Animations
