// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>

namespace Engine {

/// Reads files that come from outside the program (content, input scripts) with the checks such input needs: a
/// content path stays inside its game folder, only regular files are read, and no more bytes than a limit.
class ContentFile {
public:
    /// Scene, template and data files and build.json.
    static constexpr std::size_t kMaxJsonBytes = 16u << 20;
    /// Image files; a full-screen phone image is a few megabytes.
    static constexpr std::size_t kMaxImageBytes = 32u << 20;
    /// Sound files.
    static constexpr std::size_t kMaxSoundBytes = 32u << 20;
    /// Input scripts.
    static constexpr std::size_t kMaxScriptBytes = 4u << 20;

    /// The file a content path names inside root, symbolic links resolved; nothing after setting error when the path
    /// is absolute, climbs out with "..", or leads outside root through a link.
    static std::optional<std::filesystem::path> Resolve(const std::filesystem::path& root, const std::string& path,
                                                        std::string& error);
    /// The bytes of a regular file of at most limit bytes; nothing after setting error ("file not found", "is not a
    /// regular file", "is N bytes, more than the 16 MiB ...").
    static std::optional<std::string> Read(const std::filesystem::path& file, std::size_t limit, std::string& error);
};

} // namespace Engine
