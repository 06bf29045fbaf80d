// SPDX-License-Identifier: MIT
#pragma once

#include "core/event/BoundEvent.h"
#include "core/registry/TypeBuilderFwd.h"
#include "events/ValueComparingOperation.h"

#include <cstdint>

namespace Events {

/// One comparison of a int value with a fixed condition, with its own match events.
struct IntValueConditionComparing {
    /// Invoked by Check when the comparison holds.
    Engine::BoundEvent<> OnMatch;
    /// Invoked by Check when it does not.
    Engine::BoundEvent<> OnNotMatch;

    /// Invokes OnMatch and answers true when the comparison holds, else invokes OnNotMatch and answers false.
    bool Check(int32_t value);

    ValueComparingOperation comparingOperation = ValueComparingOperation::Equal;
    int32_t condition = 0;

    static void Describe(Engine::TypeBuilder<IntValueConditionComparing>& t);

private:
    bool CheckCondition(int32_t value) const;
};

} // namespace Events
