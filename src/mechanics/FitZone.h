// SPDX-License-Identifier: MIT
#pragma once

#include "core/object/Component.h"
#include "core/object/Ref.h"
#include "core/object/Transform.h"
#include "core/math/Vector2.h"
#include "core/registry/TypeBuilderFwd.h"

namespace Mechanics::Fit {

class FitManager;

/// A target zone of a fit puzzle: the rectangle between two corner transforms, re-read at every test. Its object
/// is tagged "FitZone" and has a collider that pieces meet through trigger contacts.
class FitZone : public Engine::Component {
public:
    /// The manager to register with; FitManager.current at the first frame when none.
    Engine::Ref<FitManager> fitManager;
    /// Its world position is the bottom-left corner.
    Engine::Ref<Engine::Transform> minBound;
    /// Its world position is the top-right corner.
    Engine::Ref<Engine::Transform> maxBound;

    /// Registers with the manager.
    void Start() override;
    /// Whether position lies in the rectangle, edges included; false once a bound no longer exists.
    bool IsInside(Engine::Vector2 position) const;

    static void Describe(Engine::TypeBuilder<FitZone>& t);
};

} // namespace Mechanics::Fit
