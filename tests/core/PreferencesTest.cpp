// SPDX-License-Identifier: MIT
#include "core/log/Log.h"
#include "core/prefs/Preferences.h"
#include "core/prefs/PreferencesService.h"
#include "core/frame/Runtime.h"

#include <gtest/gtest.h>

#include <map>

namespace Engine {
namespace {

// Follows preference values from the static Preferences calls to the current runtime's store, and
// from a store to its backend. A store answers reads from memory and hands its pending changes to
// the backend on Flush; when that fails it keeps them for the next Flush. The death tests show
// that the static calls need both a runtime and a store provided to it.
TEST(PreferencesTest, CallsReachTheCurrentRuntimesStore) {
    Runtime runtime;
    PreferencesStore& store = runtime.Provide(std::make_unique<PreferencesService>()).store();
    EXPECT_EQ(&Preferences::Store(), &store);
    EXPECT_EQ(Preferences::GetInt("LastCompletedLevel"), 0);
    EXPECT_EQ(Preferences::GetFloat("Volume", 0.5f), 0.5f);
    EXPECT_EQ(Preferences::GetString("Name", "guest"), "guest");
    Preferences::SetInt("i", 1);
    Preferences::SetFloat("f", 2.0f);
    Preferences::SetString("s", "three");
    EXPECT_EQ(store.GetInt("i"), 1);
    EXPECT_EQ(store.GetFloat("f"), 2.0f);
    EXPECT_EQ(store.GetString("s"), "three");
    Preferences::DeleteKey("i");
    EXPECT_FALSE(store.HasKey("i"));
    Preferences::DeleteAll();
    EXPECT_TRUE(store.Entries().empty());
}

TEST(PreferencesTest, AStoreInMemoryOnlyNeverClaimsItsWritesAreDurable) {
    PreferencesStore store;
    // Nothing has been written yet, so there is nothing to lose and Flush succeeds even without a
    // backend.
    EXPECT_TRUE(store.Flush());
    store.SetInt("a", 1);
    EXPECT_FALSE(store.Flush());
    EXPECT_EQ(store.GetInt("a"), 1);
}

// A backend whose saves fail while `failing` is set, recording what reached it.
class FlakyBackend : public PreferencesBackend {
public:
    // Failing before anything is touched leaves the saved map whole. The clear has to come before
    // the changes, or it would wipe the values set after a DeleteAll.
    bool Save(bool clearFirst, const Changes& changes) override {
        if (*failing) return false;
        if (clearFirst) saved.clear();
        for (const auto& [key, value] : changes) {
            // A change without a value stands for a deleted key.
            if (value) saved[key] = *value;
            else saved.erase(key);
        }
        return true;
    }
    std::string LastError() const override { return "disk full"; }
    std::string Location() const override { return "flaky"; }

    // Points at the test's own flag, so the test can switch failures on and off after the store
    // owns the backend. It must be set before the first Save.
    bool* failing = nullptr;
    std::map<std::string, PreferenceValue> saved;
};

TEST(PreferencesStoreTest, AFailedSaveIsSavedAgainAtTheNextFlush) {
    bool failing = true;
    auto owned = std::make_unique<FlakyBackend>();
    // Taken before the move below; it stays valid for as long as the store keeps the backend.
    FlakyBackend& backend = *owned;
    backend.failing = &failing;
    PreferencesStore store;
    store.Attach(std::move(owned), {{"Old", PreferenceType::Int, 1}, {"Gone", PreferenceType::Int, 2}});

    Runtime runtime;
    CaptureLogSink& log = runtime.Provide(std::make_unique<CaptureLogSink>());
    store.SetInt("LastCompletedLevel", 8);
    store.DeleteKey("Gone");
    EXPECT_FALSE(store.Flush());
    store.SetString("Progress_8", "{}");
    EXPECT_FALSE(store.Flush());
    EXPECT_EQ(log.Texts(LogKind::Error).size(), 1u) << "a failing disk is reported once";

    failing = false;
    EXPECT_TRUE(store.Flush());
    // "Old" was handed over as already stored, so it is not among the changes sent to the backend.
    EXPECT_EQ(backend.saved, (std::map<std::string, PreferenceValue>{{"LastCompletedLevel", 8}, {"Progress_8", "{}"}}));

    // The clear has to survive the failed Flush along with the new value, or the two earlier keys
    // would still be saved at the end.
    store.DeleteAll();
    store.SetInt("After", 1);
    failing = true;
    EXPECT_FALSE(store.Flush());
    failing = false;
    EXPECT_TRUE(store.Flush());
    EXPECT_EQ(backend.saved, (std::map<std::string, PreferenceValue>{{"After", 1}}));
}

TEST(PreferencesDeathTest, ARuntimeWithoutAStoreIsASetUpFault) {
    // The statement runs in a child process, so the runtime made there does not exist for the
    // check after it.
    EXPECT_DEATH(
        {
            Runtime runtime;
            Preferences::GetInt("a");
        },
        "no service of type");
    EXPECT_DEATH(Preferences::GetInt("a"), "no runtime");
}

} // namespace
} // namespace Engine
