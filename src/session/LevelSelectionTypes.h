// SPDX-License-Identifier: MIT
#pragma once

namespace Engine {
class TypeRegistry;
}

/// Registers the level selection screen and level grid types for scene data.
void RegisterLevelSelectionTypes(Engine::TypeRegistry& registry);
