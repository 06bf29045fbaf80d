// SPDX-License-Identifier: MIT
#pragma once

namespace Engine {
class TypeRegistry;
}

namespace Store {

/// Registers the stored objects, groups, flags and counter stores for scene data.
void RegisterStoreTypes(Engine::TypeRegistry& registry);

} // namespace Store
