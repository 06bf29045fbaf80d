// SPDX-License-Identifier: MIT
#pragma once

#include "core/PreferenceEntry.h"

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace Engine {

/// The SQLite file behind a PreferencesStore: opens and validates it, and writes changes inside one lazily begun
/// transaction that Commit() makes durable. Knows nothing about caching or recovery policy.
class PreferencesDatabase {
public:
    enum class OpenStatus {
        Ok,         ///< open and valid; `entries` holds every stored preference
        Unreadable, ///< the file is not a database, is corrupt or has a foreign schema: move it aside
        Failed,     ///< could not be opened for another reason (I/O, permissions, locked); leave the file alone
    };
    struct OpenResult {
        OpenStatus status;
        std::string reason;                  ///< why it is not Ok, for the error log
        std::vector<PreferenceEntry> entries; ///< everything stored, when Ok
    };

    PreferencesDatabase();
    ~PreferencesDatabase();
    PreferencesDatabase(const PreferencesDatabase&) = delete;
    PreferencesDatabase& operator=(const PreferencesDatabase&) = delete;

    /// Opens (creating if missing) the store file at `file`. On anything but Ok the database stays closed.
    OpenResult Open(const std::filesystem::path& file);
    /// Closes the file; an uncommitted transaction is rolled back.
    void Close();
    bool IsOpen() const { return db_ != nullptr; }

    /// Stores `value` under `key` in the open transaction, beginning one if needed.
    bool Write(std::string_view key, const PreferenceValue& value);
    /// Removes `key` in the open transaction, beginning one if needed.
    bool Erase(std::string_view key);
    /// Removes every key in the open transaction, beginning one if needed.
    bool EraseAll();
    /// True while writes are waiting for Commit().
    bool HasPendingWrites() const;
    /// Commits the open transaction, if any; on failure it is rolled back and those writes are lost on disk.
    bool Commit();
    /// The last SQLite error message, for the error log.
    const std::string& LastError() const { return error_; }

    /// Renames `file` (and its WAL) to a free "<name>.corrupt-<UTC time>" beside it and answers the new path.
    static std::filesystem::path MoveAside(const std::filesystem::path& file, std::error_code& ec);

private:
    struct StatementDeleter {
        void operator()(sqlite3_stmt* s) const;
    };
    using Statement = std::unique_ptr<sqlite3_stmt, StatementDeleter>;

    OpenResult OpenAndLoad(const std::filesystem::path& file);
    OpenResult Failure(std::string_view what) const;
    bool Exec(const char* sql);
    Statement Prepare(const char* sql);
    bool BeginIfNeeded();
    bool Run(sqlite3_stmt* statement);

    sqlite3* db_ = nullptr;
    std::string error_;
    Statement begin_, commit_, rollback_, upsert_, erase_, eraseAll_;
};

} // namespace Engine
