// SPDX-License-Identifier: MIT
#pragma once

namespace Engine {
class TypeRegistry;
}

namespace Engine {

/// Registers audio clips and sources for scene data.
void RegisterAudioTypes(Engine::TypeRegistry& registry);

} // namespace Engine
