// SPDX-License-Identifier: MIT
#pragma once

#include "core/Component.h"
#include "core/registry/TypeBuilder.h"

namespace Events {

/// An integer counter with a completion condition.
class CounterConditionEvent : public Engine::Component {
public:
    int condition = 0;
    int Counter() const { return counter; }
    void SetCounter(int c) { counter = c; }
    static void Describe(Engine::TypeBuilder<CounterConditionEvent>& t) { t.Field("condition", &CounterConditionEvent::condition); }

private:
    int counter = 0;
};

} // namespace Events
