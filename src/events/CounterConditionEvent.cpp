// SPDX-License-Identifier: MIT
#include "events/CounterConditionEvent.h"

#include "core/registry/TypeBuilder.h"

namespace Events {

// Every counted change passes through SetCounter, which stores the value, refreshes the texts,
// notifies OnCount listeners and then tests for completion. The completed_ flag links it with
// ResetCounter, which clears the flag so that a firstCompleteOnly counter can complete again.
void CounterConditionEvent::SetCounter(int value) {
    counter = value;
    for (const UIExtension& text : UIExtensions) text.Update(counter, condition);
    OnCount.Invoke();
    if (completed_ && firstCompleteOnly) return;
    // Tested on what the counter holds now: OnCount listeners may have written it.
    if (!CheckCondition(counter)) return;
    // Set before the listeners run, so one that writes the counter again cannot complete it twice
    // under firstCompleteOnly, and one that calls ResetCounter leaves it not completed.
    completed_ = true;
    OnComplete.Invoke();
}

void CounterConditionEvent::ResetCounter() {
    counter = 0;
    completed_ = false;
    OnReset.Invoke();
}

void CounterConditionEvent::Start() {
    // Shows the stored count without invoking OnCount or testing the condition.
    for (const UIExtension& text : UIExtensions) text.Update(counter, condition);
}

bool CounterConditionEvent::CheckCondition(int value) const {
    return Compare(ComparingOf(type), value, condition);
}

void CounterConditionEvent::Describe(Engine::TypeBuilder<CounterConditionEvent>& t) {
    t.Field("condition", &CounterConditionEvent::condition);
    t.Field("type", &CounterConditionEvent::type);
    t.Field("firstCompleteOnly", &CounterConditionEvent::firstCompleteOnly);
    t.Field("UIExtensions", &CounterConditionEvent::UIExtensions);
    // The stored number itself; only the Counter property below goes through SetCounter and its
    // events.
    t.Field("counter", &CounterConditionEvent::counter);
    t.Property<&CounterConditionEvent::Counter, &CounterConditionEvent::SetCounter>("Counter");
    t.Operation<&CounterConditionEvent::Increase>("Increase");
    t.Operation<&CounterConditionEvent::Decrease>("Decrease");
    t.Operation<&CounterConditionEvent::ResetCounter>("ResetCounter");
    t.Event("OnCount", &CounterConditionEvent::OnCount);
    t.Event("OnComplete", &CounterConditionEvent::OnComplete);
    t.Event("OnReset", &CounterConditionEvent::OnReset);
}

} // namespace Events
