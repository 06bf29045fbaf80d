// SPDX-License-Identifier: MIT
#pragma once

#include "core/object/Component.h"
#include "core/object/Ref.h"
#include "core/math/Quaternion.h"
#include "core/math/Vector3.h"
#include "core/registry/TypeBuilderFwd.h"

namespace Mechanics {

/// Remembers where its object starts (world position and rotation, at Awake) and puts it back there on Restore,
/// under the parent it started with and with its 2D body at rest. A revive calls it, so that a bird lost in a pit
/// or on spikes comes back into play where the level placed it instead of where it fell.
class StartPlacement : public Engine::Component {
public:
    void Awake() override;
    void Restore();

    Engine::Vector3 startPosition() const { return position_; }

    static void Describe(Engine::TypeBuilder<StartPlacement>& t);

private:
    Engine::Ref<Engine::Transform> parent_;
    Engine::Vector3 position_;
    Engine::Quaternion rotation_;
};

} // namespace Mechanics
