// SPDX-License-Identifier: MIT
#include "core/Preferences.h"
#include "core/PreferencesService.h"
#include "core/Runtime.h"

#include <gtest/gtest.h>

namespace Engine {
namespace {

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
    EXPECT_TRUE(store.Flush());
    store.SetInt("a", 1);
    EXPECT_FALSE(store.Flush());
    EXPECT_EQ(store.GetInt("a"), 1);
}

TEST(PreferencesDeathTest, ARuntimeWithoutAStoreIsASetUpFault) {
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
