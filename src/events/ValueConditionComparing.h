// SPDX-License-Identifier: MIT
#pragma once

#include "core/event/BoundEvent.h"
#include "core/registry/TypeBuilderFwd.h"
#include "events/ValueComparingOperation.h"

#include <cstdint>

namespace Events {

/// One comparison of a value (an int or a float) with a fixed condition, with its own match events.
template <class V>
struct ValueConditionComparing {
    /// Invoked by Check when the comparison holds.
    Engine::BoundEvent<> OnMatch;
    /// Invoked by Check when it does not.
    Engine::BoundEvent<> OnNotMatch;

    /// Invokes OnMatch and answers true when the comparison holds, else invokes OnNotMatch and answers false.
    bool Check(V value);

    ValueComparingOperation comparingOperation = ValueComparingOperation::Equal;
    V condition = 0;

    static void Describe(Engine::TypeBuilder<ValueConditionComparing>& t);
};

using IntValueConditionComparing = ValueConditionComparing<int32_t>;
using FloatValueConditionComparing = ValueConditionComparing<float>;

extern template struct ValueConditionComparing<int32_t>;
extern template struct ValueConditionComparing<float>;

} // namespace Events
