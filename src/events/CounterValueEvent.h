// SPDX-License-Identifier: MIT
#pragma once

#include "core/event/BoundEvent.h"
#include "core/object/Component.h"
#include "core/object/Ref.h"
#include "core/registry/TypeBuilderFwd.h"

namespace Events {

class CounterConditionEvent;

/// Hands a counter's current value to scene data that takes a number (a light-on sequence lighting one star per
/// worm collected), where the counter's own events carry none.
class CounterValueEvent : public Engine::Component {
public:
    /// The counter read.
    Engine::Ref<CounterConditionEvent> counter;
    /// Receives the counter's value.
    Engine::IntEvent OnValue;

    /// Invokes OnValue with the counter's value; without a counter nothing happens.
    void Raise();

    static void Describe(Engine::TypeBuilder<CounterValueEvent>& t);
};

} // namespace Events
