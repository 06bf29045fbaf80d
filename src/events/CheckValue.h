// SPDX-License-Identifier: MIT
#pragma once

#include "core/event/BoundEvent.h"
#include "core/object/Component.h"
#include "core/registry/TypeBuilderFwd.h"
#include "events/ValueConditionComparing.h"

#include <cstdint>
#include <vector>

namespace Events {

/// Tests a value (an int or a float) against a list of comparisons in order, stopping at the first that fails.
template <class V>
class CheckValue : public Engine::Component {
public:
    /// Invoked when every comparison ran holds (also for an empty list).
    Engine::BoundEvent<> OnMatch;
    /// Invoked when a comparison failed.
    Engine::BoundEvent<> OnNotMatch;

    /// Runs the comparisons in order until one fails (the rest fire nothing), then OnMatch or OnNotMatch.
    void Check(V value);

    std::vector<ValueConditionComparing<V>>& comparings() { return comparings_; }

    static void Describe(Engine::TypeBuilder<CheckValue>& t);

private:
    std::vector<ValueConditionComparing<V>> comparings_;
};

using CheckIntValue = CheckValue<int32_t>;
using CheckFloatValue = CheckValue<float>;

extern template class CheckValue<int32_t>;
extern template class CheckValue<float>;

} // namespace Events
