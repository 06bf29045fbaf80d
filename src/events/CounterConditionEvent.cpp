// SPDX-License-Identifier: MIT
#include "events/CounterConditionEvent.h"

#include "core/registry/TypeBuilder.h"

namespace Events {

// Keeps a count and tests it against a condition on each write through SetCounter, which Increase
// and Decrease also use. A write stores the value, refreshes the texts, fires OnCount and only
// then considers completion. ResetCounter clears the count and the completed flag without going
// through that path.
void CounterConditionEvent::SetCounter(int value) {
    counter = value;
    for (const UIExtension& text : UIExtensions) text.Update(counter, condition);
    OnCount.Invoke();
    // Read after OnCount because a listener there may write the counter and complete it in a
    // nested call; with firstCompleteOnly the outer call then stops here.
    if (completed_ && firstCompleteOnly) return;
    // Tested on what the counter holds now: OnCount listeners may have written it.
    if (!CheckCondition(counter)) return;
    // Set before the event, so an OnComplete listener that writes the counter again finds it
    // completed and cannot fire a second completion under firstCompleteOnly.
    completed_ = true;
    OnComplete.Invoke();
}

void CounterConditionEvent::ResetCounter() {
    // Assigned directly, so OnCount stays silent and a condition that 0 would meet does not
    // complete the counter.
    counter = 0;
    completed_ = false;
    OnReset.Invoke();
}

// Shows the starting count in the texts without firing OnCount or testing the condition.
void CounterConditionEvent::Start() {
    for (const UIExtension& text : UIExtensions) text.Update(counter, condition);
}

bool CounterConditionEvent::CheckCondition(int value) const {
    // ComparingOf translates first because the two enums are numbered separately.
    return Compare(ComparingOf(type), value, condition);
}

void CounterConditionEvent::Describe(Engine::TypeBuilder<CounterConditionEvent>& t) {
    t.Field("condition", &CounterConditionEvent::condition).Doc("The number the counter is compared with");
    t.Field("type", &CounterConditionEvent::type).Doc("Which comparison completes the counter");
    t.Field("firstCompleteOnly", &CounterConditionEvent::firstCompleteOnly).Doc("When true, OnComplete fires only on the first completion until ResetCounter");
    t.Field("UIExtensions", &CounterConditionEvent::UIExtensions).Doc("Texts that show the counter, updated in list order");
    t.Field("counter", &CounterConditionEvent::counter).Doc("The current count (set Counter to change it from a listener)");
    t.Property<&CounterConditionEvent::Counter, &CounterConditionEvent::SetCounter>("Counter").Doc("Stores the value (also an unchanged one), updates the texts, invokes OnCount, then OnComplete when due");
    t.Operation<&CounterConditionEvent::Increase>("Increase").Doc("Adds 1 to Counter (a worm collected), then tests the condition");
    t.Operation<&CounterConditionEvent::Decrease>("Decrease").Doc("Takes 1 from Counter, then tests the condition");
    t.Operation<&CounterConditionEvent::ResetCounter>("ResetCounter").Doc("Counter 0 and not completed, then OnReset; the texts keep the old count until the next write");
    t.Event("OnCount", &CounterConditionEvent::OnCount).Doc("Invoked on every write of Counter");
    t.Event("OnComplete", &CounterConditionEvent::OnComplete).Doc("Invoked when a write of Counter meets the condition");
    t.Event("OnReset", &CounterConditionEvent::OnReset).Doc("Invoked by ResetCounter");
}

} // namespace Events
