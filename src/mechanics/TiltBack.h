// SPDX-License-Identifier: MIT
#pragma once

#include "core/object/Component.h"
#include "core/registry/TypeBuilderFwd.h"

namespace Mechanics {

/// Turns its object's tilt (rotation about z) back to level at a steady speed, stopping there. A body with frozen
/// rotation never spins back from a jump's tilt by itself; this levels it in flight and at rest, without letting
/// contacts roll it.
class TiltBack : public Engine::Component {
public:
    /// Degrees per second of scaled time; default 15. 0 keeps the tilt.
    float speed = 15;

    void Update() override;

    static void Describe(Engine::TypeBuilder<TiltBack>& t);
};

} // namespace Mechanics
