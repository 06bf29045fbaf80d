// SPDX-License-Identifier: MIT
#include "platform/application/ApplicationTypes.h"

#include "core/registry/TypeRegistry.h"

namespace Engine {

// Adds nothing to the registry: the body is empty.
void RegisterApplicationTypes(Engine::TypeRegistry& registry) {}

} // namespace Engine
