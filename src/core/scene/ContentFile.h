// SPDX-License-Identifier: MIT
#pragma once

#include "core/scene/ContentProblem.h"

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

/// The one way Perch reads and writes files that come from outside the program (content, input scripts, the data
/// directory's files, recordings and dumps), with the checks such files need, the same for every one of them: a
/// path stays inside its folder once symbolic links are resolved, only regular files are read or written (opened
/// without blocking, so a FIFO or a device is refused instead of waited on), and no more bytes than a limit named
/// in the message. A refused file's bytes are never read, so no message can show them.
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
    /// Small files of the data directory (the device identifier).
    static constexpr std::size_t kMaxDataBytes = 4096;

    enum class WriteMode {
        Replace, ///< written beside and renamed over the file, so a crash never leaves half of it
        Append,  ///< added to the end of the file, which is made when missing
    };

    /// The file a content path names inside root, symbolic links resolved; nothing, with a problem naming path, when
    /// the path is absolute, climbs out with "..", or leads outside root through a link.
    /// folder names root in the messages.
    static std::optional<std::filesystem::path> Resolve(const std::filesystem::path& root, const std::string& path,
                                                        std::vector<ContentProblem>& problems,
                                                        std::string_view folder = "the game folder");
    /// The bytes of a regular file of at most limit bytes; nothing, with a problem naming file ("file not found",
    /// "is not a regular file", "is N bytes, more than the 16 MiB ...").
    static std::optional<std::string> Read(const std::filesystem::path& file, std::size_t limit,
                                           std::vector<ContentProblem>& problems);
    /// Resolve, then Read: the bytes of the file at a path relative to folder; its problems name path.
    static std::optional<std::string> ReadIn(const std::filesystem::path& folder, const std::string& path,
                                             std::size_t limit, std::vector<ContentProblem>& problems,
                                             std::string_view folderName = "the game folder");
    /// The bytes of a file named on the command line: inside its own folder once links are resolved.
    static std::optional<std::string> ReadNamed(const std::filesystem::path& file, std::size_t limit,
                                                std::vector<ContentProblem>& problems);
    /// Writes bytes as the file at a path relative to folder (made when missing); false, with a problem naming path,
    /// when the path leads out of folder, names something other than a regular file, or cannot be written.
    static bool WriteIn(const std::filesystem::path& folder, const std::string& path, std::string_view bytes,
                        WriteMode mode, std::vector<ContentProblem>& problems,
                        std::string_view folderName = "the game folder");
    /// The same for a file named on the command line, inside its own folder.
    static bool WriteNamed(const std::filesystem::path& file, std::string_view bytes,
                           std::vector<ContentProblem>& problems);
    /// Whether WriteNamed could write file now: its folder exists and takes a new file, and what is there already
    /// is a regular file. Asked before a long run whose result goes there, so that nothing is played for nothing.
    static bool CheckWritable(const std::filesystem::path& file, std::vector<ContentProblem>& problems);
};

} // namespace Engine
