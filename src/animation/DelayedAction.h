// SPDX-License-Identifier: MIT
#pragma once

#include "core/event/BoundEvent.h"
#include "core/registry/TypeBuilderFwd.h"

#include <string>

namespace Animations {

/// One step of an ActionSequence: what it does and how long the sequence waits before it.
struct DelayedAction {
    /// A label for the scene's reader; nothing reads it at run time.
    std::string name;
    /// Seconds of scaled time waited before this step when the sequence steps by itself, default 0.
    float delay = 0;
    /// What the step does.
    Engine::BoundEvent<> OnAction;

    static void Describe(Engine::TypeBuilder<DelayedAction>& t);
};

} // namespace Animations
