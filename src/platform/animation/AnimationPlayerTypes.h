// SPDX-License-Identifier: MIT
#pragma once

namespace Engine {
class TypeRegistry;
}

namespace Engine {

/// Registers animation clips, players and the skeleton rig for scene data.
void RegisterAnimationPlayerTypes(Engine::TypeRegistry& registry);

} // namespace Engine
