// SPDX-License-Identifier: MIT
#pragma once

namespace Engine {
class TypeRegistry;
}

namespace Engine {

/// Registers cameras, world renderers, sprites and materials for scene data.
void RegisterRenderTypes(Engine::TypeRegistry& registry);

} // namespace Engine
