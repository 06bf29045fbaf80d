// SPDX-License-Identifier: MIT
#pragma once

namespace Engine {
class TypeRegistry;
}

namespace Animations {

/// Registers the scripted animation components for scene data.
void RegisterAnimationTypes(Engine::TypeRegistry& registry);

} // namespace Animations
