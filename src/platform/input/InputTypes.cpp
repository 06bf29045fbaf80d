// SPDX-License-Identifier: MIT
#include "platform/input/InputTypes.h"

#include "core/registry/TypeRegistry.h"

namespace Engine {

void RegisterInputTypes(TypeRegistry&) {}

} // namespace Engine
