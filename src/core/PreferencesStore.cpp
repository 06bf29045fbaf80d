// SPDX-License-Identifier: MIT
#include "core/PreferencesStore.h"

#include "core/Log.h"

#include <bit>
#include <system_error>

namespace Engine {

namespace {

// Floats compare by bits so that writing -0 over 0, or one NaN over another, is still a change.
bool SameValue(const PreferenceValue& a, const PreferenceValue& b) {
    if (a.index() != b.index()) return false;
    // The indices already match, so std::get<float>(b) cannot throw. 0.0f and -0.0f have the bits
    // 0x00000000 and 0x80000000, so they differ here although == calls them equal, while a NaN set
    // again with the same bits counts as unchanged.
    if (const float* f = std::get_if<float>(&a))
        return std::bit_cast<std::uint32_t>(*f) == std::bit_cast<std::uint32_t>(std::get<float>(b));
    return a == b;
}

} // namespace

PreferencesStore::~PreferencesStore() { Flush(); }

bool PreferencesStore::Open(const std::filesystem::path& dir) {
    // Pending writes belong to the file opened before, so they are committed before Close() and
    // while file_ still holds the path a failure message names.
    Flush();
    database_.Close();
    values_.clear();
    file_.clear();
    // A failure reported for the previous file must not silence the first one of the new file.
    failing_ = false;

    const std::filesystem::path file = dir / kFileName;
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    if (ec) {
        Log::Errorf("Preferences: cannot create {}: {}; preferences are kept in memory only", dir.string(),
                    ec.message());
        // file_ was cleared above and is set only on success, so after any early return File() is
        // empty.
        return false;
    }

    PreferencesDatabase::OpenResult result = database_.Open(file);
    if (result.status == PreferencesDatabase::OpenStatus::Failed) {
        Log::Errorf("Preferences: cannot open {} ({}); preferences are kept in memory only", file.string(),
                    result.reason);
        return false;
    }
    if (result.status == PreferencesDatabase::OpenStatus::Unreadable) {
        // ec is clear at this point, since a set one has already returned, so an error seen below
        // comes from the move.
        const std::filesystem::path aside = PreferencesDatabase::MoveAside(file, ec);
        if (ec) {
            Log::Errorf("Preferences: {} is unreadable ({}) and cannot be moved aside ({}); preferences are kept in "
                        "memory only",
                        file.string(), result.reason, ec.message());
            return false;
        }
        PreferencesDatabase::OpenResult fresh = database_.Open(file);
        if (fresh.status != PreferencesDatabase::OpenStatus::Ok) {
            Log::Errorf("Preferences: {} was unreadable ({}) and was moved aside to {}, but a new store cannot be "
                        "created ({}); preferences are kept in memory only",
                        file.string(), result.reason, aside.string(), fresh.reason);
            return false;
        }
        Log::Errorf("Preferences: {} was unreadable ({}); moved it aside to {} and started an empty store",
                    file.string(), result.reason, aside.string());
        // values_ stays as cleared above: entries of the unreadable file are not loaded.
        file_ = file;
        return true;
    }

    // result is local, so its strings can be moved out. emplace keeps the first value if a key
    // came twice.
    for (PreferenceEntry& entry : result.entries) values_.emplace(std::move(entry.key), std::move(entry.value));
    file_ = file;
    return true;
}

template <class T>
const T* PreferencesStore::Find(std::string_view key) const {
    // The map's std::less<> compares a string_view with its keys directly, so a lookup builds no
    // temporary string.
    const auto it = values_.find(key);
    // get_if gives null for another type, so the getters treat a wrong type like an absent key.
    // Nothing is converted: an int 3 read through GetFloat gives the fallback.
    return it == values_.end() ? nullptr : std::get_if<T>(&it->second);
}

std::int32_t PreferencesStore::GetInt(std::string_view key, std::int32_t fallback) const {
    const std::int32_t* v = Find<std::int32_t>(key);
    return v ? *v : fallback;
}

float PreferencesStore::GetFloat(std::string_view key, float fallback) const {
    const float* v = Find<float>(key);
    return v ? *v : fallback;
}

std::string PreferencesStore::GetString(std::string_view key, std::string_view fallback) const {
    const std::string* v = Find<std::string>(key);
    return v ? *v : std::string(fallback);
}

void PreferencesStore::SetInt(std::string_view key, std::int32_t value) { Set(key, value); }
void PreferencesStore::SetFloat(std::string_view key, float value) { Set(key, value); }
void PreferencesStore::SetString(std::string_view key, std::string_view value) { Set(key, std::string(value)); }

void PreferencesStore::Set(std::string_view key, PreferenceValue value) {
    const auto it = values_.find(key);
    // Setting the same value every frame stops here and causes no database write. Replacing int 1
    // with float 1 goes on, because the types differ.
    if (it != values_.end() && SameValue(it->second, value)) return;
    // Write needs the value before it is moved into the map below. A failed write is reported but
    // does not stop the change in memory, which is what reads see.
    if (database_.IsOpen() && !database_.Write(key, value)) ReportFailure("write to");
    if (it != values_.end()) it->second = std::move(value);
    else values_.emplace(std::string(key), std::move(value));
}

bool PreferencesStore::HasKey(std::string_view key) const { return values_.find(key) != values_.end(); }

void PreferencesStore::DeleteKey(std::string_view key) {
    const auto it = values_.find(key);
    if (it == values_.end()) return;
    // The key leaves memory even when the database refuses, so the session sees it as gone.
    if (database_.IsOpen() && !database_.Erase(key)) ReportFailure("write to");
    values_.erase(it);
}

void PreferencesStore::DeleteAll() {
    if (values_.empty()) return;
    if (database_.IsOpen() && !database_.EraseAll()) ReportFailure("write to");
    values_.clear();
}

void PreferencesStore::Flush() {
    // Returning here leaves failing_ untouched: a frame without writes does not prove that saving
    // works again.
    if (!database_.HasPendingWrites()) return;
    if (database_.Commit()) failing_ = false;
    else ReportFailure("save");
}

std::vector<PreferenceEntry> PreferencesStore::Entries() const {
    std::vector<PreferenceEntry> entries;
    entries.reserve(values_.size());
    // The map iterates in key order, which gives the sorting; keys and values are copied, so later
    // changes do not affect the result.
    for (const auto& [key, value] : values_) entries.push_back({key, TypeOf(value), value});
    return entries;
}

// A failing disk would otherwise repeat the same line every frame: report once until a save succeeds again.
void PreferencesStore::ReportFailure(std::string_view action) {
    // Write and commit failures share this flag, so a failed write followed by a failed commit
    // logs one line.
    if (failing_) return;
    failing_ = true;
    Log::Errorf("Preferences: cannot {} {}: {}; changes are kept in memory for this session", action, file_.string(),
                database_.LastError());
}

} // namespace Engine
