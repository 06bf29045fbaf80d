// SPDX-License-Identifier: MIT
#pragma once

#include "core/PreferenceEntry.h"
#include "core/PreferencesDatabase.h"

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

/// Ints, floats and strings by key, kept in memory and persisted to an SQLite file in a data directory.
/// Reads never touch the file. Writes made between two Flush() calls (one frame) go into one transaction that
/// Flush() commits, so a crash loses at most the writes since the last Flush(). A default-constructed store, or one
/// whose file could not be opened, keeps everything in memory only.
class PreferencesStore {
public:
    /// The file name inside the data directory.
    static constexpr const char* kFileName = "prefs.sqlite3";

    PreferencesStore() = default;
    /// Flushes pending writes.
    ~PreferencesStore();
    PreferencesStore(const PreferencesStore&) = delete;
    PreferencesStore& operator=(const PreferencesStore&) = delete;

    /// Flushes and closes any open file, then opens `dir`/prefs.sqlite3, creating the directory and file if missing,
    /// and loads it. An unreadable file is moved aside with one error-log line and replaced by an empty store.
    /// Answers false (after one error-log line) when no file could be used; the store then works in memory only.
    bool Open(const std::filesystem::path& dir);
    /// The store file, or empty when in memory only.
    const std::filesystem::path& File() const { return file_; }

    /// The int stored under `key`, or `fallback` when absent or not an int.
    std::int32_t GetInt(std::string_view key, std::int32_t fallback = 0) const;
    /// The float stored under `key`, or `fallback` when absent or not a float.
    float GetFloat(std::string_view key, float fallback = 0.0f) const;
    /// The string stored under `key`, or `fallback` when absent or not a string.
    std::string GetString(std::string_view key, std::string_view fallback = {}) const;

    /// Stores an int under `key`, replacing any value of any type.
    void SetInt(std::string_view key, std::int32_t value);
    /// Stores a float under `key`, replacing any value of any type.
    void SetFloat(std::string_view key, float value);
    /// Stores a string under `key`, replacing any value of any type.
    void SetString(std::string_view key, std::string_view value);

    /// True when `key` holds a value of any type.
    bool HasKey(std::string_view key) const;
    /// Removes `key`; nothing happens when it is absent.
    void DeleteKey(std::string_view key);
    /// Removes every key.
    void DeleteAll();

    /// Makes this frame's writes durable; free when there were none. Called at the end of every frame and at quit.
    void Flush();

    /// Every stored preference, sorted by key.
    std::vector<PreferenceEntry> Entries() const;

private:
    void Set(std::string_view key, PreferenceValue value);
    void ReportFailure(std::string_view action);
    template <class T>
    const T* Find(std::string_view key) const;

    std::map<std::string, PreferenceValue, std::less<>> values_;
    PreferencesDatabase database_;
    std::filesystem::path file_;
    bool failing_ = false;
};

} // namespace Engine
