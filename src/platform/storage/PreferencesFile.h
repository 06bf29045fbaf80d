// SPDX-License-Identifier: MIT
#pragma once

#include <filesystem>

namespace Engine {

class PreferencesStore;

/// Puts a PreferencesStore on its file in a data directory, with the policy for files that cannot be used.
class PreferencesFile {
public:
    /// The file name inside the data directory.
    static constexpr const char* kFileName = "prefs.sqlite3";

    /// Flushes the store, then attaches it to `dir`/prefs.sqlite3, creating the directory and file if missing, and
    /// loads what the file holds. An unreadable file is moved aside with one error-log line and replaced by an empty
    /// store. Answers false (after one error-log line) when no file could be used; the store then works in memory.
    static bool Open(PreferencesStore& store, const std::filesystem::path& dir);
};

} // namespace Engine
