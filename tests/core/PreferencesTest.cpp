// SPDX-License-Identifier: MIT
#include "core/Preferences.h"
#include "core/PreferencesStore.h"

#include <gtest/gtest.h>

namespace Engine {
namespace {

class PreferencesTest : public ::testing::Test {
protected:
    void SetUp() override {
        Preferences::SetCurrent(nullptr);
        Preferences::DeleteAll();
    }
    void TearDown() override { Preferences::SetCurrent(nullptr); }
};

TEST_F(PreferencesTest, WorksWithNoStoreInstalled) {
    ASSERT_NE(Preferences::Current(), nullptr);
    EXPECT_EQ(Preferences::GetInt("LastCompletedLevel"), 0);
    EXPECT_EQ(Preferences::GetFloat("Volume", 0.5f), 0.5f);
    EXPECT_EQ(Preferences::GetString("Name", "guest"), "guest");
    Preferences::SetInt("LastCompletedLevel", 2);
    Preferences::Flush();
    EXPECT_EQ(Preferences::GetInt("LastCompletedLevel"), 2);
    EXPECT_TRUE(Preferences::HasKey("LastCompletedLevel"));
}

TEST_F(PreferencesTest, CallsGoToTheInstalledStoreUntilItIsRemoved) {
    PreferencesStore store;
    Preferences::SetCurrent(&store);
    EXPECT_EQ(Preferences::Current(), &store);
    Preferences::SetInt("i", 1);
    Preferences::SetFloat("f", 2.0f);
    Preferences::SetString("s", "three");
    EXPECT_EQ(store.GetInt("i"), 1);
    EXPECT_EQ(store.GetFloat("f"), 2.0f);
    EXPECT_EQ(store.GetString("s"), "three");
    Preferences::DeleteKey("i");
    EXPECT_FALSE(store.HasKey("i"));

    Preferences::SetCurrent(nullptr);
    EXPECT_NE(Preferences::Current(), &store);
    EXPECT_FALSE(Preferences::HasKey("s"));
    EXPECT_TRUE(store.HasKey("s"));
}

} // namespace
} // namespace Engine
