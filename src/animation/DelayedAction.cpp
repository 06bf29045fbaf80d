// SPDX-License-Identifier: MIT
#include "animation/DelayedAction.h"

#include "core/registry/TypeBuilder.h"

namespace Animations {

// Exposes one step's name, delay and event to scene data; ActionSequence reads the delay and
// invokes the event.
void DelayedAction::Describe(Engine::TypeBuilder<DelayedAction>& t) {
    t.Field("name", &DelayedAction::name);
    t.Field("delay", &DelayedAction::delay);
    t.Event("OnAction", &DelayedAction::OnAction);
}

} // namespace Animations
