// SPDX-License-Identifier: MIT
#pragma once

namespace Engine {
class TypeRegistry;
}

namespace Engine {

/// Registers the application module's types for scene data.
void RegisterApplicationTypes(Engine::TypeRegistry& registry);

} // namespace Engine
