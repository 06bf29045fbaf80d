// SPDX-License-Identifier: MIT
#pragma once

namespace Engine {
class TypeRegistry;
}

/// Registers the level selection screen and level grid types for scene data (the level manager is a session
/// type).
void RegisterLevelSelectionTypes(Engine::TypeRegistry& registry);
