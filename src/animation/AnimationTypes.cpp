// SPDX-License-Identifier: MIT
#include "animation/AnimationTypes.h"

#include "core/registry/TypeRegistry.h"

namespace Animations {

void RegisterAnimationTypes(Engine::TypeRegistry& registry) {}

} // namespace Animations
