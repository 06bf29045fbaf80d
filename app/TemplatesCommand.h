// SPDX-License-Identifier: MIT
#pragma once

#include "CommandLine.h"

#include <filesystem>
#include <optional>
#include <string>

namespace Perch {

/// The template file of that name ("Fan" or "templates/Fan.json") in the game folder, if there is one.
std::optional<std::string> FindTemplate(const std::filesystem::path& game, const std::string& name);

/// `perch templates [--game DIR] [NAME]`: every template of the game (or the one named) with its purpose, the
/// object it places and the keys its placements set. Answers the exit status.
int RunTemplatesCommand(const CommandLine& cl);

} // namespace Perch
