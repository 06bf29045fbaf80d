// SPDX-License-Identifier: MIT
#pragma once

#include "core/BoundEvent.h"
#include "core/Component.h"
#include "core/Ref.h"
#include "core/registry/TypeBuilder.h"

namespace Mechanics {

/// Copies an object at its own place and announces it.
class Spawner : public Engine::Component {
public:
    /// What Spawn() copies.
    Engine::Ref<Engine::SceneObject> original;
    /// Raised after each copy with the object that was copied (not the copy).
    Engine::ObjectEvent OnSpawn;

    /// A copy of original at the spawner's world position and rotation, at the scene root; nothing without one.
    void Spawn(Engine::SceneObject* source);
    void Spawn() { Spawn(original.Get()); }

    static void Describe(Engine::TypeBuilder<Spawner>& t);
};

} // namespace Mechanics
