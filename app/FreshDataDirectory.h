// SPDX-License-Identifier: MIT
#pragma once

#include <cstdlib>
#include <string>
#include <filesystem>
#include <optional>
#include <system_error>

namespace Perch {

/// The data directory of a headless run: the one asked for with --data, else a fresh temporary folder removed
/// afterwards, so that checking a scene or playing a script never touches the player's progress.
class FreshDataDirectory {
public:
    /// Leaves asked as it is when set; else sets it to a new folder, or answers false.
    bool Provide(std::optional<std::filesystem::path>& asked) {
        if (asked) return true;
        std::string pattern = (std::filesystem::temp_directory_path() / "perch-data-XXXXXX").string();
        if (!mkdtemp(pattern.data())) return false;
        fresh_ = pattern;
        asked = fresh_;
        return true;
    }
    /// The fresh folder made, if one was.
    const std::optional<std::filesystem::path>& fresh() const { return fresh_; }

    FreshDataDirectory() = default;
    FreshDataDirectory(const FreshDataDirectory&) = delete;
    FreshDataDirectory& operator=(const FreshDataDirectory&) = delete;
    ~FreshDataDirectory() {
        std::error_code ignored;
        if (fresh_) std::filesystem::remove_all(*fresh_, ignored);
    }

private:
    std::optional<std::filesystem::path> fresh_;
};

} // namespace Perch
