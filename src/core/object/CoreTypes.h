// SPDX-License-Identifier: MIT
#pragma once

namespace Engine {

class TypeRegistry;

/// Registers the runtime's own types (SceneObject, Transform) for scene data.
void RegisterCoreTypes(TypeRegistry& registry);

} // namespace Engine
