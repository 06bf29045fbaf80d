// SPDX-License-Identifier: MIT
#pragma once

namespace Engine {
class TypeRegistry;
}

namespace Mechanics {

/// Registers the gameplay mechanics (tap hub, bird, camera control, forces, fit zones, catch, spawner, hammer, pointers) for scene data.
void RegisterMechanicsTypes(Engine::TypeRegistry& registry);

} // namespace Mechanics
