// SPDX-License-Identifier: MIT
#pragma once

#include "CommandLine.h"

namespace Perch {

/// `perch new-level N [--from K] [--game DIR]`: adds level N after the game's last level as a copy of level K
/// (default the last) and registers it everywhere a level is counted: the build list, the level data, its progress
/// key, the home grid's height and a stand-in preview; then checks the game. Answers the exit status.
int RunNewLevelCommand(const CommandLine& cl);

} // namespace Perch
