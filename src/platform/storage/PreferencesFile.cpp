// SPDX-License-Identifier: MIT
#include "platform/storage/PreferencesFile.h"

#include "core/log/Log.h"
#include "core/prefs/PreferencesStore.h"
#include "platform/storage/PreferencesDatabase.h"

#include <system_error>

namespace Engine {

// Puts a store on its preferences file, or leaves it working in memory when no file can be used.
// The store is detached first, so each early return leaves it without a backend. The outcome of
// opening the database then picks the path: a failed open leaves the file untouched, an unreadable
// file is moved aside and replaced, and a good one hands its entries over. The store takes
// ownership of the database only on the two paths that return true.
bool PreferencesFile::Open(PreferencesStore& store, const std::filesystem::path& dir) {
    store.Attach(nullptr, {});
    const std::filesystem::path file = dir / kFileName;
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    if (ec) {
        Log::Errorf("Preferences: cannot create {}: {}; preferences are kept in memory only", dir.string(),
                    ec.message());
        return false;
    }

    auto database = std::make_unique<PreferencesDatabase>();
    PreferencesDatabase::OpenResult result = database->Open(file);
    if (result.status == PreferencesDatabase::OpenStatus::Failed) {
        Log::Errorf("Preferences: cannot open {} ({}); preferences are kept in memory only", file.string(),
                    result.reason);
        return false;
    }
    if (result.status == PreferencesDatabase::OpenStatus::Unreadable) {
        // The rename frees the path, so the second Open below creates a new file instead of
        // meeting the unreadable one again.
        const std::filesystem::path aside = PreferencesDatabase::MoveAside(file, ec);
        if (ec) {
            Log::Errorf("Preferences: {} is unreadable ({}) and cannot be moved aside ({}); preferences are kept in "
                        "memory only",
                        file.string(), result.reason, ec.message());
            return false;
        }
        // The same database object can be reused because a failed Open leaves it closed. Any
        // status but Ok ends here, so a second unreadable result does not cause another move.
        PreferencesDatabase::OpenResult fresh = database->Open(file);
        if (fresh.status != PreferencesDatabase::OpenStatus::Ok) {
            Log::Errorf("Preferences: {} was unreadable ({}) and was moved aside to {}, but a new store cannot be "
                        "created ({}); preferences are kept in memory only",
                        file.string(), result.reason, aside.string(), fresh.reason);
            return false;
        }
        Log::Errorf("Preferences: {} was unreadable ({}); moved it aside to {} and started an empty store",
                    file.string(), result.reason, aside.string());
        store.Attach(std::move(database), {});
        return true;
    }
    // One line covers all skipped rows and names only the first: three of them give "3 malformed
    // entries", the first key and ", ...".
    if (!result.skipped.empty())
        Log::Errorf("Preferences: {}: {} malformed {} left unread (\"{}\"{}); the other keys are kept", file.string(),
                    result.skipped.size(), result.skipped.size() == 1 ? "entry" : "entries", result.skipped.front(),
                    result.skipped.size() > 1 ? ", ..." : "");
    store.Attach(std::move(database), std::move(result.entries));
    return true;
}

} // namespace Engine
