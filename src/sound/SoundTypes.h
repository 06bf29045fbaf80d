// SPDX-License-Identifier: MIT
#pragma once

namespace Engine {
class TypeRegistry;
}

namespace Sound {

/// Registers the sound layers, sound manager, volume controller and random sound for scene data.
void RegisterSoundTypes(Engine::TypeRegistry& registry);

} // namespace Sound
