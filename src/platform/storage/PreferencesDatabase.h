// SPDX-License-Identifier: MIT
#pragma once

#include "core/prefs/PreferencesBackend.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace Engine {

/// The SQLite file behind a PreferencesStore: opens and validates it, and saves each batch of changes in one
/// transaction. Knows nothing about caching or recovery policy.
class PreferencesDatabase : public PreferencesBackend {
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
        std::vector<std::string> skipped;     ///< keys of rows that do not hold what their type says, left unread
    };

    PreferencesDatabase();
    ~PreferencesDatabase() override;
    PreferencesDatabase(const PreferencesDatabase&) = delete;
    PreferencesDatabase& operator=(const PreferencesDatabase&) = delete;

    /// Opens (creating if missing) the store file at `file`. On anything but Ok the database stays closed.
    OpenResult Open(const std::filesystem::path& file);
    /// Closes the file; an uncommitted transaction is rolled back.
    void Close();
    bool IsOpen() const { return db_ != nullptr; }
    /// True when the file can be read but not written (a read-only medium); every Save then fails.
    bool IsReadOnly() const { return readOnly_; }

    bool Save(bool clearFirst, const Changes& changes) override;
    void SetWaitForLock(bool wait) override;
    std::string LastError() const override { return error_; }
    std::string Location() const override { return file_.string(); }

    /// Renames `file` (and its WAL) to a free "<name>.corrupt-<UTC time>" beside it and answers the new path.
    static std::filesystem::path MoveAside(const std::filesystem::path& file, std::error_code& ec);

private:
    struct StatementDeleter {
        void operator()(sqlite3_stmt* s) const;
    };
    using Statement = std::unique_ptr<sqlite3_stmt, StatementDeleter>;

    struct Header {
        std::int64_t applicationId = 0, version = 0, objects = 0;
        bool Fresh() const { return applicationId == 0 && version == 0 && objects == 0; }
    };
    bool Connect(const std::filesystem::path& file, bool immutable);
    void CloseConnection();
    /// Connects to a private copy of a read-only store and its log, for reading only.
    bool ConnectCopy(const std::filesystem::path& file);
    int ReadHeader(Header& h);
    int CreateSchemaIfFresh();
    OpenResult OpenAndLoad(const std::filesystem::path& file);
    OpenResult Failure(std::string_view what) const;
    bool Exec(const char* sql);
    Statement Prepare(const char* sql);
    bool Write(std::string_view key, const PreferenceValue& value);
    bool Erase(std::string_view key);
    bool Run(sqlite3_stmt* statement);

    sqlite3* db_ = nullptr;
    std::filesystem::path file_;
    std::string error_;
    bool readOnly_ = false;
    // The folder of the private copy ConnectCopy reads from, removed at Close.
    std::filesystem::path copy_;
    Statement begin_, commit_, rollback_, upsert_, erase_, eraseAll_;
};

} // namespace Engine
