// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <utility>

namespace Perch {

/// Tells whether the files of a data directory changed since it last looked: names, sizes and modification times.
/// The page copies the directory to the browser's lasting storage only after a frame that wrote something.
class DataDirectoryWatch {
public:
    explicit DataDirectoryWatch(std::filesystem::path dir) : dir_(std::move(dir)) { Changed(); }
    /// True when a file appeared, went, or changed size or time since the last call.
    bool Changed();

private:
    std::filesystem::path dir_;
    std::map<std::string, std::pair<std::uintmax_t, std::int64_t>> seen_;
};

} // namespace Perch
