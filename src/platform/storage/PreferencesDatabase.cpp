// SPDX-License-Identifier: MIT
#include "platform/storage/PreferencesDatabase.h"

#include <fmt/format.h>
#include <sqlite3.h>

#include <stdlib.h>

#include <chrono>
#include <cctype>
#include <cmath>
#include <ctime>
#include <limits>

namespace Engine {

namespace {

constexpr std::int64_t kApplicationId = 0x50524348; // "PRCH": marks the file as ours
constexpr std::int64_t kSchemaVersion = 1;
// Long enough for another process's commit (one fsync), short enough that a frame waiting on it is no hang.
constexpr int kBusyTimeoutMs = 2000;

// Run in one transaction, so a crash while creating leaves an empty file that the next start creates again.
constexpr const char* kCreateSchema = R"sql(
    CREATE TABLE prefs(
        key TEXT PRIMARY KEY NOT NULL,
        type INTEGER NOT NULL CHECK (type BETWEEN 0 AND 2),
        value
    ) WITHOUT ROWID;
    PRAGMA application_id = {};
    PRAGMA user_version = {};
)sql";

constexpr const char* kUpsert =
    "INSERT INTO prefs(key, type, value) VALUES (?1, ?2, ?3) "
    "ON CONFLICT(key) DO UPDATE SET type = excluded.type, value = excluded.value";

// Errors that say the file's content is bad (as opposed to I/O, permissions or locks, where the file may be fine).
bool IsContentError(int code) {
    switch (code & 0xff) {
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB:
    case SQLITE_ERROR: // a missing table or column: the schema is not ours
    case SQLITE_MISMATCH:
    case SQLITE_FORMAT:
        return true;
    default:
        return false;
    }
}

std::string ColumnString(sqlite3_stmt* s, int column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(s, column));
    return text ? std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(s, column))) : std::string();
}

bool FitsFloat(double v) { return !std::isfinite(v) || std::fabs(v) <= std::numeric_limits<float>::max(); }

// Decodes one row of the prefs table; false when the row does not hold what its type says.
bool DecodeRow(sqlite3_stmt* s, PreferenceEntry& entry) {
    if (sqlite3_column_type(s, 0) != SQLITE_TEXT) return false;
    entry.key = ColumnString(s, 0);
    const int storage = sqlite3_column_type(s, 2);
    switch (sqlite3_column_int64(s, 1)) {
    case static_cast<int>(PreferenceType::Int): {
        const std::int64_t v = sqlite3_column_int64(s, 2);
        if (storage != SQLITE_INTEGER || v < std::numeric_limits<std::int32_t>::min() ||
            v > std::numeric_limits<std::int32_t>::max())
            return false;
        entry.value = static_cast<std::int32_t>(v);
        break;
    }
    case static_cast<int>(PreferenceType::Float):
        // SQLite stores a NaN as NULL.
        if (storage == SQLITE_NULL) entry.value = std::numeric_limits<float>::quiet_NaN();
        else if (storage == SQLITE_FLOAT && FitsFloat(sqlite3_column_double(s, 2)))
            entry.value = static_cast<float>(sqlite3_column_double(s, 2));
        else return false;
        break;
    case static_cast<int>(PreferenceType::String):
        if (storage != SQLITE_TEXT) return false;
        entry.value = ColumnString(s, 2);
        break;
    default:
        return false;
    }
    entry.type = TypeOf(entry.value);
    return true;
}

// SQLite's messages (an integrity check's above all) may span lines; the error log keeps one line per entry.
std::string OneLine(std::string text) {
    for (char& c : text)
        if (c == '\n' || c == '\r') c = ' ';
    return text;
}

// A path as the path part of a file: URI, every byte but the plainest percent-encoded.
std::string UriPath(const std::string& path) {
    std::string out;
    for (const unsigned char c : path) {
        if (std::isalnum(c) || c == '/' || c == '-' || c == '_' || c == '.' || c == '~') out += static_cast<char>(c);
        else out += fmt::format("%{:02X}", c);
    }
    return out;
}

std::filesystem::path WithSuffix(std::filesystem::path p, std::string_view suffix) {
    p += std::string(suffix);
    return p;
}

} // namespace

void PreferencesDatabase::StatementDeleter::operator()(sqlite3_stmt* s) const { sqlite3_finalize(s); }

PreferencesDatabase::PreferencesDatabase() = default;

PreferencesDatabase::~PreferencesDatabase() { Close(); }

PreferencesDatabase::OpenResult PreferencesDatabase::Open(const std::filesystem::path& file) {
    Close();
    OpenResult result = OpenAndLoad(file);
    if (result.status != OpenStatus::Ok) Close();
    else file_ = file;
    return result;
}

void PreferencesDatabase::CloseConnection() {
    for (Statement* s : {&begin_, &commit_, &rollback_, &upsert_, &erase_, &eraseAll_}) s->reset();
    sqlite3_close_v2(db_);
    db_ = nullptr;
}

void PreferencesDatabase::Close() {
    CloseConnection();
    if (!copy_.empty()) {
        std::error_code ec;
        std::filesystem::remove_all(copy_, ec);
        copy_.clear();
    }
}

bool PreferencesDatabase::ConnectCopy(const std::filesystem::path& file) {
    Close();
    std::string pattern = (std::filesystem::temp_directory_path() / "perch-store-XXXXXX").string();
    if (!mkdtemp(pattern.data())) return false;
    copy_ = pattern;
    const std::filesystem::path copied = copy_ / file.filename();
    std::error_code ec;
    std::filesystem::copy_file(file, copied, ec);
    if (!ec) std::filesystem::copy_file(WithSuffix(file, "-wal"), WithSuffix(copied, "-wal"), ec);
    // The copy is opened as any store is, which replays its log; nothing is ever saved to it.
    if (ec || !Connect(copied, false)) {
        const std::filesystem::path keep = copy_;
        copy_.clear();
        std::filesystem::remove_all(keep, ec);
        return false;
    }
    readOnly_ = true;
    return true;
}

bool PreferencesDatabase::Connect(const std::filesystem::path& file, bool immutable) {
    CloseConnection();
    readOnly_ = immutable;
    int rc;
    if (immutable) {
        // A WAL store on a read-only medium: nothing can make its shared-memory file, and nothing can change it.
        const std::string uri = "file:" + UriPath(std::filesystem::absolute(file).string()) + "?immutable=1";
        rc = sqlite3_open_v2(uri.c_str(), &db_, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI | SQLITE_OPEN_NOMUTEX, nullptr);
    } else {
        rc = sqlite3_open_v2(file.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX,
                             nullptr);
    }
    if (rc != SQLITE_OK) return false;
    // Another process (the game beside `perch prefs`) may hold the write lock for a commit: wait for it.
    sqlite3_busy_timeout(db_, kBusyTimeoutMs);
    // Until the file is known to be ours and sound, closing must not write into it: a file moved aside stays as found.
    sqlite3_db_config(db_, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    readOnly_ = readOnly_ || sqlite3_db_readonly(db_, "main") == 1;
    return true;
}

int PreferencesDatabase::ReadHeader(Header& h) {
    Statement header = Prepare("SELECT (SELECT application_id FROM pragma_application_id), "
                               "(SELECT user_version FROM pragma_user_version), "
                               "(SELECT count(*) FROM sqlite_schema)");
    if (!header) return sqlite3_errcode(db_);
    const int rc = sqlite3_step(header.get());
    if (rc != SQLITE_ROW) return rc;
    h.applicationId = sqlite3_column_int64(header.get(), 0);
    h.version = sqlite3_column_int64(header.get(), 1);
    h.objects = sqlite3_column_int64(header.get(), 2);
    return SQLITE_OK;
}

// Two first starts at once both find an empty file: the write lock makes one create the schema and the other find it.
// Answers SQLite's result code; the message is kept in error_, since the rollback clears the connection's.
int PreferencesDatabase::CreateSchemaIfFresh() {
    if (!Exec("BEGIN IMMEDIATE")) {
        error_ = OneLine(sqlite3_errmsg(db_));
        return sqlite3_errcode(db_);
    }
    Header h;
    int rc = ReadHeader(h);
    if (rc == SQLITE_OK && h.Fresh() && !Exec(fmt::format(kCreateSchema, kApplicationId, kSchemaVersion).c_str()))
        rc = sqlite3_errcode(db_);
    if (rc == SQLITE_OK && !Exec("COMMIT")) rc = sqlite3_errcode(db_);
    if (rc == SQLITE_OK) return rc;
    error_ = OneLine(sqlite3_errmsg(db_));
    if (!sqlite3_get_autocommit(db_)) Exec("ROLLBACK");
    return rc;
}

PreferencesDatabase::OpenResult PreferencesDatabase::OpenAndLoad(const std::filesystem::path& file) {
    if (!Connect(file, false)) return Failure("cannot open");

    // Nothing is written before the header and the content are checked: a file that is not ours stays as found.
    Header h;
    int rc = ReadHeader(h);
    if (rc != SQLITE_OK && readOnly_ && (rc & 0xff) != SQLITE_NOTADB && (rc & 0xff) != SQLITE_CORRUPT) {
        // An immutable open reads the main file alone: rows committed to a log that no shared-memory file indexes
        // would be hidden. Such a log is read from a private copy of the two files instead.
        std::error_code ec;
        const std::uintmax_t logged = std::filesystem::file_size(WithSuffix(file, "-wal"), ec);
        if (!ec && logged > 0) {
            if (!ConnectCopy(file)) return Failure("cannot read the write-ahead log");
        } else if (!Connect(file, true)) {
            return Failure("cannot open");
        }
        rc = ReadHeader(h);
    }
    if (rc != SQLITE_OK) return Failure("cannot read");
    // Checked before the schema is made, too: a file whose header says "empty" may still be damaged.
    {
        Statement check = Prepare("PRAGMA quick_check");
        if (!check || sqlite3_step(check.get()) != SQLITE_ROW) return Failure("cannot check");
        if (std::string verdict = ColumnString(check.get(), 0); verdict != "ok")
            return {OpenStatus::Unreadable, "damaged: " + OneLine(verdict), {}, {}};
    }
    if (h.Fresh() && !readOnly_) {
        // Under the write lock the header still said empty, so a schema that cannot be made means a damaged file;
        // so does a refusal to write into a file the medium lets us write (its header forbids writing).
        if (const int created = CreateSchemaIfFresh(); created != SQLITE_OK)
            return {IsContentError(created) || (created & 0xff) == SQLITE_READONLY ? OpenStatus::Unreadable
                                                                                    : OpenStatus::Failed,
                    "cannot create the schema: " + error_, {}, {}};
        if (ReadHeader(h) != SQLITE_OK) return Failure("cannot read");
    }
    if (!h.Fresh() && (h.applicationId != kApplicationId || h.version != kSchemaVersion))
        return {OpenStatus::Unreadable,
                fmt::format("not a preferences store (application id {}, schema version {})", h.applicationId,
                            h.version),
                {},
                {}};

    OpenResult result{OpenStatus::Ok, {}, {}, {}};
    if (!h.Fresh()) {
        Statement load = Prepare("SELECT key, type, value FROM prefs ORDER BY key");
        if (!load) return Failure("cannot read");
        while ((rc = sqlite3_step(load.get())) == SQLITE_ROW) {
            PreferenceEntry entry;
            // One bad row costs that key only: the good ones are the player's progress.
            if (DecodeRow(load.get(), entry)) result.entries.push_back(std::move(entry));
            else result.skipped.push_back(std::move(entry.key));
        }
        if (rc != SQLITE_DONE) return Failure("cannot read");
    }

    if (!readOnly_) {
        // WAL: a commit only appends to the log, so a crash mid-write never damages pages already committed.
        // synchronous=FULL: every commit fsyncs the log, so a finished frame's writes survive power loss as well as a
        // process crash; NORMAL would survive a crash but could drop the last committed frames on power loss, and
        // stored progress must never be lost. The cost is one fsync per frame that wrote something; such frames are
        // rare.
        // The switch takes the file's exclusive lock without waiting in SQLite's busy handler, so several first
        // starts at once wait for one another here.
        Statement mode = Prepare("PRAGMA journal_mode = WAL");
        rc = mode ? sqlite3_step(mode.get()) : SQLITE_ERROR;
        for (int waited = 0; (rc & 0xff) == SQLITE_BUSY || (rc & 0xff) == SQLITE_LOCKED; waited += 10) {
            if (waited >= kBusyTimeoutMs) break;
            sqlite3_reset(mode.get());
            sqlite3_sleep(10);
            rc = sqlite3_step(mode.get());
        }
        if (rc != SQLITE_ROW) {
            if ((sqlite3_errcode(db_) & 0xff) != SQLITE_READONLY) return Failure("cannot switch to WAL journaling");
            readOnly_ = true;
        } else if (ColumnString(mode.get(), 0) != "wal") {
            return {OpenStatus::Failed, "cannot switch to WAL journaling", {}, {}};
        }
    }
    if (readOnly_) return result;
    if (!Exec("PRAGMA synchronous = FULL")) return Failure("cannot set synchronous mode");
    sqlite3_db_config(db_, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);

    begin_ = Prepare("BEGIN IMMEDIATE");
    commit_ = Prepare("COMMIT");
    rollback_ = Prepare("ROLLBACK");
    upsert_ = Prepare(kUpsert);
    erase_ = Prepare("DELETE FROM prefs WHERE key = ?1");
    eraseAll_ = Prepare("DELETE FROM prefs");
    if (!begin_ || !commit_ || !rollback_ || !upsert_ || !erase_ || !eraseAll_)
        return Failure("cannot prepare statements");
    return result;
}

PreferencesDatabase::OpenResult PreferencesDatabase::Failure(std::string_view what) const {
    if (!db_) return {OpenStatus::Failed, fmt::format("{}: out of memory", what), {}, {}};
    const int code = sqlite3_errcode(db_);
    return {IsContentError(code) ? OpenStatus::Unreadable : OpenStatus::Failed,
            fmt::format("{}: {}", what, OneLine(sqlite3_errmsg(db_))), {}, {}};
}

bool PreferencesDatabase::Exec(const char* sql) {
    return sqlite3_exec(db_, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
}

PreferencesDatabase::Statement PreferencesDatabase::Prepare(const char* sql) {
    sqlite3_stmt* s = nullptr;
    sqlite3_prepare_v3(db_, sql, -1, SQLITE_PREPARE_PERSISTENT, &s, nullptr);
    return Statement(s);
}

bool PreferencesDatabase::Run(sqlite3_stmt* statement) {
    const int rc = sqlite3_step(statement);
    if (rc != SQLITE_DONE) error_ = OneLine(sqlite3_errmsg(db_));
    sqlite3_reset(statement);
    return rc == SQLITE_DONE;
}

bool PreferencesDatabase::Write(std::string_view key, const PreferenceValue& value) {
    sqlite3_stmt* s = upsert_.get();
    // Bound as static: the statement runs and is reset before the caller's strings can change.
    sqlite3_bind_text(s, 1, key.data() ? key.data() : "", static_cast<int>(key.size()), SQLITE_STATIC);
    sqlite3_bind_int(s, 2, static_cast<int>(value.index()));
    switch (TypeOf(value)) {
    case PreferenceType::Int:
        sqlite3_bind_int(s, 3, std::get<std::int32_t>(value));
        break;
    case PreferenceType::Float:
        sqlite3_bind_double(s, 3, std::get<float>(value));
        break;
    case PreferenceType::String: {
        const std::string& text = std::get<std::string>(value);
        sqlite3_bind_text(s, 3, text.data(), static_cast<int>(text.size()), SQLITE_STATIC);
        break;
    }
    }
    return Run(s);
}

bool PreferencesDatabase::Erase(std::string_view key) {
    sqlite3_bind_text(erase_.get(), 1, key.data() ? key.data() : "", static_cast<int>(key.size()), SQLITE_STATIC);
    return Run(erase_.get());
}

void PreferencesDatabase::SetWaitForLock(bool wait) {
    if (db_) sqlite3_busy_timeout(db_, wait ? kBusyTimeoutMs : 0);
}

bool PreferencesDatabase::Save(bool clearFirst, const Changes& changes) {
    if (!db_) {
        error_ = "the store is not open";
        return false;
    }
    if (readOnly_) {
        error_ = "the store is read-only";
        return false;
    }
    bool ok = Run(begin_.get()) && (!clearFirst || Run(eraseAll_.get()));
    for (auto it = changes.begin(); ok && it != changes.end(); ++it)
        ok = it->second ? Write(it->first, *it->second) : Erase(it->first);
    if (ok && Run(commit_.get())) return true;
    // Whatever failed, leave no transaction open: the caller saves the same changes again later.
    if (!sqlite3_get_autocommit(db_)) {
        const std::string why = error_;
        Run(rollback_.get());
        error_ = why;
    }
    return false;
}

std::filesystem::path PreferencesDatabase::MoveAside(const std::filesystem::path& file, std::error_code& ec) {
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm utc{};
    gmtime_r(&now, &utc);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%dT%H%M%SZ", &utc);
    const std::filesystem::path base = WithSuffix(file, std::string(".corrupt-") + stamp);

    std::filesystem::path aside = base;
    std::error_code probe;
    for (int n = 2; std::filesystem::exists(aside, probe) || std::filesystem::exists(WithSuffix(aside, "-wal"), probe);
         ++n)
        aside = WithSuffix(base, fmt::format("-{}", n));

    std::filesystem::rename(file, aside, ec);
    if (ec) return {};
    // The log belongs to the old file; replayed onto a fresh one it would bring the damage back.
    const std::filesystem::path wal = WithSuffix(file, "-wal");
    if (std::filesystem::exists(wal, probe)) {
        std::filesystem::rename(wal, WithSuffix(aside, "-wal"), ec);
        if (ec) {
            std::filesystem::remove(wal, ec);
            if (ec) return {};
        }
    }
    std::filesystem::remove(WithSuffix(file, "-shm"), probe);
    ec.clear();
    return aside;
}

} // namespace Engine
