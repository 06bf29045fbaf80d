// SPDX-License-Identifier: MIT
#pragma once

#include "core/event/BoundEvent.h"
#include "core/object/Component.h"
#include "core/registry/TypeBuilderFwd.h"
#include "mechanics/SpawnOriginal.h"

namespace Mechanics {

/// Copies an object or a template at its own place and announces it.
class Spawner : public Engine::Component {
public:
    /// What Spawn() copies: an object of the scene or an object template.
    SpawnOriginal original;
    /// Raised after each copy with the object that was copied (not the copy). A template is no object of any
    /// scene that listeners could act on, so its copies are announced with none.
    Engine::ObjectEvent OnSpawn;

    /// A copy of source at the spawner's world position and rotation, at the scene root; nothing without one.
    void Spawn(Engine::SceneObject* source);
    /// Copies original: the scene object while it exists, else the template.
    void Spawn();

    static void Describe(Engine::TypeBuilder<Spawner>& t);
};

} // namespace Mechanics
