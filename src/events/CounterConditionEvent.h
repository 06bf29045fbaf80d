// SPDX-License-Identifier: MIT
#pragma once

#include "core/event/BoundEvent.h"
#include "core/object/Component.h"
#include "core/registry/TypeBuilderFwd.h"
#include "events/ConditionType.h"
#include "events/UIExtension.h"

#include <cstdint>
#include <vector>

namespace Events {

/// An integer counter with a completion condition, shown in texts; the level's worm counter is one.
class CounterConditionEvent : public Engine::Component {
public:
    /// The number the counter is compared with.
    int32_t condition = 0;
    /// Which comparison completes the counter.
    ConditionType type = ConditionType::Longer;
    /// When true, OnComplete fires only on the first completion until ResetCounter.
    bool firstCompleteOnly = false;
    /// Texts that show the counter, updated in list order.
    std::vector<UIExtension> UIExtensions;
    /// Invoked on every write of Counter.
    Engine::BoundEvent<> OnCount;
    /// Invoked when a write of Counter meets the condition.
    Engine::BoundEvent<> OnComplete;
    /// Invoked by ResetCounter.
    Engine::BoundEvent<> OnReset;

    int Counter() const { return counter; }
    /// Stores the value (also an unchanged one), updates the texts, invokes OnCount, then OnComplete when due.
    void SetCounter(int value);
    void Increase() { SetCounter(counter + 1); }
    void Decrease() { SetCounter(counter - 1); }
    /// Counter 0 and not completed, then OnReset; the texts keep the old count until the next write.
    void ResetCounter();
    /// Whether the condition has been met since creation or the last reset.
    bool completed() const { return completed_; }

    void Start() override;

    static void Describe(Engine::TypeBuilder<CounterConditionEvent>& t);

private:
    bool CheckCondition(int value) const;

    int32_t counter = 0;
    bool completed_ = false;
};

} // namespace Events
