// SPDX-License-Identifier: MIT
#include "events/ConditionTimerEvent.h"

#include "core/time/Time.h"
#include "core/registry/TypeBuilder.h"

namespace Events {

// Counts down scaled time while a condition holds and fires once per load of the timer.
// SetCondition loads it on a change to false, and Update spends it while the condition is true.
void ConditionTimerEvent::SetCondition(bool value) {
    if (value == condition) return;
    condition = value;
    if (!value) timer_ = waitingTime;
}

void ConditionTimerEvent::Update() {
    // A spent timer stays at or below zero, so later frames stop here until the condition next
    // turns false.
    if (!condition || timer_ <= 0) return;
    timer_ -= Engine::Time::deltaTime();
    if (timer_ < 0) OnComplete.Invoke();
}

void ConditionTimerEvent::Describe(Engine::TypeBuilder<ConditionTimerEvent>& t) {
    t.Field("waitingTime", &ConditionTimerEvent::waitingTime).Doc("Seconds of scaled time the condition must hold");
    t.Property<&ConditionTimerEvent::Condition, &ConditionTimerEvent::SetCondition>("Condition").Doc("A change to false reloads the timer; a change to true lets a loaded timer count down");
    t.Event("OnComplete", &ConditionTimerEvent::OnComplete).Doc("Invoked when the timer runs out");
}

} // namespace Events
