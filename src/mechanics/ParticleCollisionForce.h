// SPDX-License-Identifier: MIT
#pragma once

#include "core/object/Component.h"
#include "core/registry/TypeBuilderFwd.h"

namespace Mechanics {

/// Pushes the body of whatever this object's particles hit, along the component's up axis.
class ParticleCollisionForce : public Engine::Component {
public:
    /// Newtons along the up axis.
    float force = 5;

    /// Pushes other's own body, if it has one, and logs other's name.
    void OnParticleCollision(Engine::SceneObject& other) override;

    static void Describe(Engine::TypeBuilder<ParticleCollisionForce>& t);
};

} // namespace Mechanics
