// SPDX-License-Identifier: MIT
#pragma once

#include "CommandLine.h"

namespace Perch {

/// `perch prefs [--data DIR] [get K | set K int|float|string V | delete K | clear]`; no words: the whole store
/// as JSON with types. Answers the exit status.
int RunPrefsCommand(const CommandLine& cl);

} // namespace Perch
