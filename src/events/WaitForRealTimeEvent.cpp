// SPDX-License-Identifier: MIT
#include "events/WaitForRealTimeEvent.h"

#include "core/registry/TypeBuilder.h"

namespace Management {

// Runs each delay as a routine owned by this component, which is how ForceInvoke can find and
// cancel them all. Two calls with 1 and 3 give two separate invocations.
void WaitForRealTimeEvent::InvokeEventAfterRealTime(float time) { Engine::StartRoutine(this, InvokeAfter(time)); }

Engine::TimedRoutine WaitForRealTimeEvent::InvokeAfter(float time) {
    co_await Engine::WaitRealtime(time);
    OnEvent.Invoke();
}

void WaitForRealTimeEvent::ForceInvoke() {
    // Stopping comes first, so a delay pending now cannot invoke the event again later.
    Engine::StopAllRoutines(this);
    OnEvent.Invoke();
}

void WaitForRealTimeEvent::Describe(Engine::TypeBuilder<WaitForRealTimeEvent>& t) {
    t.Event("OnEvent", &WaitForRealTimeEvent::OnEvent);
    t.Operation<&WaitForRealTimeEvent::InvokeEventAfterRealTime>("InvokeEventAfterRealTime");
    t.Operation<&WaitForRealTimeEvent::ForceInvoke>("ForceInvoke");
}

} // namespace Management
