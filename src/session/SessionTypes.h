// SPDX-License-Identifier: MIT
#pragma once

namespace Engine {
class TypeRegistry;
}

namespace Management {

/// Registers the game session, level progression and achievement types for scene data.
void RegisterSessionTypes(Engine::TypeRegistry& registry);

} // namespace Management
