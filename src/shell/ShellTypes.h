// SPDX-License-Identifier: MIT
#pragma once

namespace Engine {
class TypeRegistry;
}

namespace Shell {

/// Registers the shell utilities (back key, quit, links, additive loads, post-effect) for scene data.
void RegisterShellTypes(Engine::TypeRegistry& registry);

} // namespace Shell
