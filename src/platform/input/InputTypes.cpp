// SPDX-License-Identifier: MIT
#include "platform/input/InputTypes.h"

#include "core/registry/TypeRegistry.h"
#include "platform/input/KeyEvents.h"

namespace Engine {

void RegisterInputTypes(TypeRegistry& registry) { registry.Register<KeyEvents>("KeyEvents"); }

} // namespace Engine
