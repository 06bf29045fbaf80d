// SPDX-License-Identifier: MIT
#include "events/WaitForRealTimeEvent.h"

#include "core/registry/TypeBuilder.h"

namespace Management {

// Fires OnEvent after a wait in real time, or directly on demand. Each delayed call starts its own
// InvokeAfter routine with this component as owner, and ForceInvoke uses that same owner to cancel
// them together.
void WaitForRealTimeEvent::InvokeEventAfterRealTime(float time) { Engine::StartRoutine(this, InvokeAfter(time)); }

Engine::TimedRoutine WaitForRealTimeEvent::InvokeAfter(float time) {
    co_await Engine::WaitRealtime(time);
    OnEvent.Invoke();
}

void WaitForRealTimeEvent::ForceInvoke() {
    // Stopping comes first so that a delay started by a listener in answer to this invoke is not
    // dropped too.
    Engine::StopAllRoutines(this);
    OnEvent.Invoke();
}

void WaitForRealTimeEvent::Describe(Engine::TypeBuilder<WaitForRealTimeEvent>& t) {
    t.Event("OnEvent", &WaitForRealTimeEvent::OnEvent).Doc("Invoked when the real-time wait is over");
    t.Operation<&WaitForRealTimeEvent::InvokeEventAfterRealTime>("InvokeEventAfterRealTime").Doc("Invokes OnEvent after time real seconds; each call waits on its own, never at once within the call");
    t.Operation<&WaitForRealTimeEvent::ForceInvoke>("ForceInvoke").Doc("Drops every pending delay unfired, then invokes OnEvent once");
}

} // namespace Management
