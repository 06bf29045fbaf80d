// SPDX-License-Identifier: MIT
#pragma once

#include "core/prefs/PreferenceEntry.h"
#include "core/prefs/PreferencesBackend.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

/// Ints, floats and strings by key, kept in memory and saved through a backend. Reads never touch the backend.
/// The writes made between two Flush() calls (one frame) are saved together by Flush(); a save that fails keeps
/// them for the next Flush(), so a failing disk loses nothing that a later save can still write. A store without a
/// backend keeps everything in memory only.
class PreferencesStore {
public:
    PreferencesStore() = default;
    /// Flushes pending writes.
    ~PreferencesStore();
    PreferencesStore(const PreferencesStore&) = delete;
    PreferencesStore& operator=(const PreferencesStore&) = delete;

    /// Flushes what the current backend is owed, then holds exactly `entries` and saves later writes to `backend`
    /// (null: memory only).
    void Attach(std::unique_ptr<PreferencesBackend> backend, std::vector<PreferenceEntry> entries);
    /// True while writes reach a backend.
    bool IsPersistent() const { return backend_ != nullptr; }
    /// Where the backend keeps the values, or empty when in memory only.
    std::string Location() const { return backend_ ? backend_->Location() : std::string(); }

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

    /// Saves the writes not yet saved; free when there are none. Called at the end of every frame (without
    /// waiting for another process's write lock: the changes wait for a later frame instead) and at quit (waiting
    /// a moment). True when every write so far is durable (never, after a write, for a store in memory only).
    bool Flush(bool waitForLock = true);
    /// Keys written or deleted that no save has made durable yet (a store in memory only counts none).
    std::size_t unsavedCount() const { return unsaved_.size() + (clearUnsaved_ ? 1 : 0); }
    /// Why the last save failed, or empty.
    std::string LastError() const { return backend_ ? backend_->LastError() : std::string(); }

    /// Every stored preference, sorted by key.
    std::vector<PreferenceEntry> Entries() const;

private:
    void Set(std::string_view key, PreferenceValue value);
    void MarkChanged(std::string_view key, std::optional<PreferenceValue> value);
    template <class T>
    const T* Find(std::string_view key) const;

    std::map<std::string, PreferenceValue, std::less<>> values_;
    std::unique_ptr<PreferencesBackend> backend_;
    PreferencesBackend::Changes unsaved_;
    bool clearUnsaved_ = false;
    bool wroteInMemory_ = false;
    bool failing_ = false;
};

} // namespace Engine
