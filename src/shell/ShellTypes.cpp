// SPDX-License-Identifier: MIT
#include "shell/ShellTypes.h"

#include "core/registry/TypeRegistry.h"

namespace Shell {

void RegisterShellTypes(Engine::TypeRegistry& registry) {}

} // namespace Shell
