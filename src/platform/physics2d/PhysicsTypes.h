// SPDX-License-Identifier: MIT
#pragma once

namespace Engine {

class TypeRegistry;

/// Registers the 2D physics components (bodies, colliders, the particle emitter) for scene data.
void RegisterPhysicsTypes(TypeRegistry& registry);

} // namespace Engine
