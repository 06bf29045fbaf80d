// SPDX-License-Identifier: MIT
#include "mechanics/MechanicsTypes.h"

#include "core/registry/TypeRegistry.h"

namespace Mechanics {

void RegisterMechanicsTypes(Engine::TypeRegistry& registry) {}

} // namespace Mechanics
