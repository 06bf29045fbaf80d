// SPDX-License-Identifier: MIT
#pragma once

#include "core/event/BoundEvent.h"
#include "core/object/Component.h"
#include "core/registry/TypeBuilderFwd.h"
#include "events/FloatValueConditionComparing.h"

#include <vector>

namespace Events {

/// Tests a value against a list of comparisons in order, stopping at the first that fails.
class CheckFloatValue : public Engine::Component {
public:
    /// Invoked when every comparison ran holds (also for an empty list).
    Engine::BoundEvent<> OnMatch;
    /// Invoked when a comparison failed.
    Engine::BoundEvent<> OnNotMatch;

    /// Runs the comparisons in order until one fails (the rest fire nothing), then OnMatch or OnNotMatch.
    void Check(float value);

    std::vector<FloatValueConditionComparing>& comparings() { return comparings_; }

    static void Describe(Engine::TypeBuilder<CheckFloatValue>& t);

private:
    std::vector<FloatValueConditionComparing> comparings_;
};

} // namespace Events
