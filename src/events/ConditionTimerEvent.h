// SPDX-License-Identifier: MIT
#pragma once

#include "core/event/BoundEvent.h"
#include "core/object/Component.h"
#include "core/registry/TypeBuilderFwd.h"

namespace Events {

/// Fires once a condition has been held true for waitingTime scaled seconds. The timer is loaded only when the
/// condition turns from true to false, so the first true period after creation counts nothing.
class ConditionTimerEvent : public Engine::Component {
public:
    /// Seconds of scaled time the condition must hold.
    float waitingTime = 0;
    /// Invoked when the timer runs out.
    Engine::BoundEvent<> OnComplete;

    bool Condition() const { return condition; }
    /// A change to false reloads the timer; a change to true lets a loaded timer count down.
    void SetCondition(bool value);
    /// Scaled seconds left.
    float timer() const { return timer_; }

    void Update() override;

    static void Describe(Engine::TypeBuilder<ConditionTimerEvent>& t);

private:
    float timer_ = 0;
    bool condition = false;
};

} // namespace Events
