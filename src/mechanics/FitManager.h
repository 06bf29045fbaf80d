// SPDX-License-Identifier: MIT
#pragma once

#include "core/event/BoundEvent.h"
#include "core/object/Component.h"
#include "core/object/Ref.h"
#include "core/registry/TypeBuilderFwd.h"

#include <vector>

namespace Mechanics::Fit {

class FitIncoming;
class FitZone;

/// The hub of a fit puzzle: every frame it tells whether every registered piece sits in place.
class FitManager : public Engine::Component {
public:
    /// The manager created last; never cleared, so it may name a destroyed one (then null).
    static FitManager* current() { return current_.Get(); }

    /// Registered pieces in registration order; scene data may list pieces in advance.
    std::vector<Engine::Ref<FitIncoming>> incomings;
    /// Registered zones; the check does not consult them.
    std::vector<Engine::Ref<FitZone>> zones;
    /// Raised with the result of every check.
    Engine::BoolEvent OnCheckFit;

    void Awake() override { current_ = this; }
    void Update() override { CheckFit(); }
    /// Raises OnCheckFit(false) at the first piece that does not fit, else OnCheckFit(true).
    void CheckFit();

    static void Describe(Engine::TypeBuilder<FitManager>& t);

private:
    static inline Engine::Ref<FitManager> current_;
};

} // namespace Mechanics::Fit
