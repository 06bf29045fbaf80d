// SPDX-License-Identifier: MIT
#pragma once

#include "core/event/BoundEvent.h"
#include "core/registry/TypeBuilderFwd.h"
#include "events/ValueComparingOperation.h"

#include <cstdint>

namespace Events {

/// One comparison of a float value with a fixed condition, with its own match events.
struct FloatValueConditionComparing {
    /// Invoked by Check when the comparison holds.
    Engine::BoundEvent<> OnMatch;
    /// Invoked by Check when it does not.
    Engine::BoundEvent<> OnNotMatch;

    /// Invokes OnMatch and answers true when the comparison holds, else invokes OnNotMatch and answers false.
    bool Check(float value);

    ValueComparingOperation comparingOperation = ValueComparingOperation::Equal;
    float condition = 0;

    static void Describe(Engine::TypeBuilder<FloatValueConditionComparing>& t);

private:
    bool CheckCondition(float value) const;
};

} // namespace Events
