// SPDX-License-Identifier: MIT
#pragma once

#include <filesystem>
#include <optional>

namespace Engine {

/// Where the game keeps its saved data (preferences and records).
class DataDirectory {
public:
    /// `explicitDir` when given and not empty, else $PERCH_DATA, else $XDG_DATA_HOME/perch, else ~/.local/share/perch.
    /// Empty variables count as unset; a relative $XDG_DATA_HOME is ignored. Does not create the directory.
    static std::filesystem::path Resolve(std::optional<std::filesystem::path> explicitDir = std::nullopt);
};

} // namespace Engine
