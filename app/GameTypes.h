// SPDX-License-Identifier: MIT
#pragma once

namespace Engine {
class TypeRegistry;
class AssetLoaders;
} // namespace Engine

namespace Perch {

/// The one list of everything scene data can name: the runtime's types, the platform's and the game's own,
/// and the asset loaders (PNG sprites). Safe to call more than once.
void RegisterGameTypes(Engine::TypeRegistry& registry, Engine::AssetLoaders& loaders);

} // namespace Perch
