// SPDX-License-Identifier: MIT
#pragma once

#include <unistd.h>

#include <cstdint>
#include <cstdio>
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

namespace PerchFuzz {

/// A copy of the small test game (tests/scenes/world) in the scratch folder, made once: targets write their input
/// into it as one of its files, so that it is read as that file of a game is.
inline const std::filesystem::path& ScratchGame() {
    static const std::filesystem::path dir = [] {
        const std::filesystem::path game = ScratchFolder() / "game";
        std::filesystem::copy(PERCH_WORLD_DIR, game, std::filesystem::copy_options::recursive);
        return game;
    }();
    return dir;
}

/// Writes bytes as the file at path, replacing it.
inline void WriteFile(const std::filesystem::path& path, const uint8_t* data, size_t size) {
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) std::abort();
    if (size > 0 && std::fwrite(data, 1, size, f) != size) std::abort();
    std::fclose(f);
}

} // namespace PerchFuzz
