// SPDX-License-Identifier: MIT
#pragma once

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace PerchFuzz {

/// A folder of this process's own for targets whose input is a file; in memory when /dev/shm is there.
inline const std::filesystem::path& ScratchFolder() {
    static const std::filesystem::path dir = [] {
        std::filesystem::path base = std::filesystem::exists("/dev/shm") ? "/dev/shm" : std::filesystem::temp_directory_path();
        std::string pattern = (base / "perch-fuzz-XXXXXX").string();
        if (!mkdtemp(pattern.data())) std::abort();
        return std::filesystem::path(pattern);
    }();
    return dir;
}

/// Stops the run when a property that must hold does not: libFuzzer keeps the input as a finding.
inline void Require(bool condition) {
    if (!condition) std::abort();
}

} // namespace PerchFuzz
