// SPDX-License-Identifier: MIT
#pragma once

#include "core/event/BoundEvent.h"
#include "core/object/Component.h"
#include "core/registry/TypeBuilderFwd.h"
#include "events/IntValueConditionComparing.h"

#include <vector>

namespace Events {

/// Tests a value against a list of comparisons in order, stopping at the first that fails.
class CheckIntValue : public Engine::Component {
public:
    /// Invoked when every comparison ran holds (also for an empty list).
    Engine::BoundEvent<> OnMatch;
    /// Invoked when a comparison failed.
    Engine::BoundEvent<> OnNotMatch;

    /// Runs the comparisons in order until one fails (the rest fire nothing), then OnMatch or OnNotMatch.
    void Check(int32_t value);

    std::vector<IntValueConditionComparing>& comparings() { return comparings_; }

    static void Describe(Engine::TypeBuilder<CheckIntValue>& t);

private:
    std::vector<IntValueConditionComparing> comparings_;
};

} // namespace Events
