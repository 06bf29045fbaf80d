// SPDX-License-Identifier: MIT
#pragma once

#include "core/event/BoundEvent.h"
#include "core/object/Component.h"
#include "core/frame/Routines.h"
#include "core/registry/TypeBuilderFwd.h"

namespace Management {

/// Fires its event after delays of real time, so it keeps working while the game's time scale is 0. Pending
/// delays end unfired with the component or when its object is deactivated.
class WaitForRealTimeEvent : public Engine::Component {
public:
    Engine::BoundEvent<> OnEvent;

    /// Invokes OnEvent after time real seconds; each call waits on its own, never at once within the call.
    void InvokeEventAfterRealTime(float time);
    /// Drops every pending delay unfired, then invokes OnEvent once.
    void ForceInvoke();

    static void Describe(Engine::TypeBuilder<WaitForRealTimeEvent>& t);

private:
    Engine::TimedRoutine InvokeAfter(float time);
};

} // namespace Management
