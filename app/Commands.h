// SPDX-License-Identifier: MIT
#pragma once

#include "CommandLine.h"

#include <vector>

namespace Perch {

/// Every command of `perch` with its options: the one table the parser, the help texts and the README follow.
const std::vector<CommandSpec>& PerchCommands();

} // namespace Perch
