// SPDX-License-Identifier: MIT
// The game killed at random instants while it plays and saves progress: the store it leaves always opens as it is,
// passes SQLite's integrity check and holds only whole values. `scripts/crash-trials` runs more trials.
#include "core/prefs/PreferencesStore.h"
#include "platform/storage/PreferencesFile.h"
#include "store/StoreCounterConditionData.h"
#include "support/SqliteIntegrity.h"
#include "support/TempDirectory.h"

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

extern char** environ;

namespace {

namespace fs = std::filesystem;
using namespace Perch::Testing;

TEST(GameRunCrashTest, AKilledGameLeavesASoundStore) {
    const TempDirectory base("perch-game-kill");
    const char* env = std::getenv("PERCH_CRASH_TRIALS");
    const int trials = env && std::atoi(env) > 0 ? std::atoi(env) : 12;
    std::mt19937 random(std::random_device{}());
    const std::string game = std::string(PERCH_SOURCE_DIR) + "/game";
    const std::string input = game + "/demo.input";
    int previousLevel = 0;
    for (int trial = 0; trial < trials; ++trial) {
        if (trial % 2 == 0) previousLevel = 0;
        // Every other trial goes on from the store the last one left.
        const fs::path data = base / fmt::format("data-{}", trial / 2);
        const std::string dataArg = data.string();
        std::vector<std::string> args = {PERCH_COMMAND, "run", "--game", game, "--data", dataArg, "--input", input,
                                         "--frames", "400"};
        std::vector<char*> argv;
        for (auto& a : args) argv.push_back(a.data());
        argv.push_back(nullptr);
        posix_spawn_file_actions_t quiet;
        posix_spawn_file_actions_init(&quiet);
        posix_spawn_file_actions_addopen(&quiet, 1, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_addopen(&quiet, 2, "/dev/null", O_WRONLY, 0);
        pid_t pid = 0;
        ASSERT_EQ(posix_spawn(&pid, PERCH_COMMAND, &quiet, nullptr, argv.data(), environ), 0);
        posix_spawn_file_actions_destroy(&quiet);
        usleep(std::uniform_int_distribution<useconds_t>(0, 60000)(random));
        kill(pid, SIGKILL);
        int status = 0;
        waitpid(pid, &status, 0);

        if (!fs::exists(data / Engine::PreferencesFile::kFileName)) continue; // killed before the store was made
        Engine::PreferencesStore store;
        ASSERT_TRUE(Engine::PreferencesFile::Open(store, data)) << "trial " << trial;
        ASSERT_EQ(IntegrityCheck(data / Engine::PreferencesFile::kFileName), "ok") << "trial " << trial;
        for (const auto& e : fs::directory_iterator(data))
            ASSERT_EQ(e.path().filename().string().find(".corrupt-"), std::string::npos) << "trial " << trial;
        for (const auto& entry : store.Entries()) {
            if (entry.key == "LastCompletedLevel") {
                // Progress only grows: a kill never takes back a level a finished frame saved.
                const int level = store.GetInt(entry.key, -1);
                EXPECT_TRUE(level >= previousLevel && level <= 8) << "trial " << trial << ": " << level;
                previousLevel = level;
            } else if (entry.key.rfind("Progress_", 0) == 0) {
                EXPECT_TRUE(nlohmann::json::parse(store.GetString(entry.key), nullptr, false).is_object())
                    << "trial " << trial << ": " << entry.key;
            }
        }
    }
}

} // namespace
