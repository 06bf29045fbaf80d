// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include "support/Recorder.h"

#include "core/log/Log.h"
#include "core/scene/SceneManager.h"
#include "core/scene/ContentWatcher.h"
#include "core/scene/GameContent.h"

#include <chrono>
#include <filesystem>
#include <fstream>
#include <random>

using namespace Engine;
using namespace Engine::Testing;

namespace {

namespace fs = std::filesystem;

/// A one-scene game in a temporary folder, loaded and watched.
class ContentWatcherTest : public RuntimeTest {
protected:
    // The random suffix keeps test runs that share the temporary folder apart. The order below
    // matters: the scene is written before LoadGame reads the folder, and the watcher is made
    // last, so the first version is its starting point and not a change.
    ContentWatcherTest() : dir_(fs::temp_directory_path() / ("perch-watch-" + std::to_string(std::random_device{}()))) {
        fs::create_directories(dir_ / "scenes");
        std::ofstream(dir_ / "build.json") << R"({"scenes": ["scenes/Home.json"]})";
        Write(R"({"objects": [{"name": "Box"}]})");
        std::vector<ContentProblem> problems;
        game_ = LoadGame(dir_, runtime, problems);
        runtime.scenes().LoadSceneNow(0);
        // The runtime takes over the watcher, and watcher_ only points to it.
        watcher_ = &runtime.Provide(std::make_unique<ContentWatcher>(runtime, *game_));
    }
    ~ContentWatcherTest() override { fs::remove_all(dir_); }

    // Each write moves the file's time on, so the change shows whatever the clock's resolution.
    void Write(const std::string& text) {
        const fs::path file = dir_ / "scenes/Home.json";
        std::ofstream(file) << text;
        // The offset grows with each write: two writes in the same instant are dated one and two
        // seconds ahead, so their times differ. The stream above is a temporary that closes at the
        // end of its statement, so its last flush cannot reset the time set here.
        fs::last_write_time(file, fs::file_time_type::clock::now() + std::chrono::seconds(++writes_));
    }

    fs::path dir_;
    GameContent* game_ = nullptr;
    ContentWatcher* watcher_ = nullptr;
    int writes_ = 0;
};

TEST_F(ContentWatcherTest, AChangedSceneThatPassesItsCheckIsLoadedAgain) {
    EXPECT_FALSE(watcher_->Poll()) << "nothing changed yet";
    Write(R"({"objects": [{"name": "Crate"}]})");
    EXPECT_TRUE(watcher_->Poll());
    runtime.Frame();
    EXPECT_NE(runtime.scenes().FindObject("Crate"), nullptr);
    EXPECT_EQ(runtime.scenes().FindObject("Box"), nullptr);
    EXPECT_FALSE(watcher_->Poll()) << "the same content is not loaded twice";
}

TEST_F(ContentWatcherTest, AFaultyChangeKeepsTheRunningSceneAndPrintsItsProblems) {
    // Errors are counted exactly below, so whatever loading the game logged has to go first.
    log.Clear();
    Write(R"({"objects": [{"name": "Crate", "activ": true}]})");
    EXPECT_FALSE(watcher_->Poll());
    runtime.Frame();
    EXPECT_NE(runtime.scenes().FindObject("Box"), nullptr);
    const auto errors = log.Texts(LogKind::Error);
    ASSERT_EQ(errors.size(), 2u);
    // Column 41 is where the value true starts, not the key: "activ" begins at column 32.
    EXPECT_NE(errors[0].find("scenes/Home.json:1:41: Crate (/objects/0/activ): unknown key \"activ\""), std::string::npos)
        << errors[0];
    EXPECT_EQ(errors[1], "perch: scenes/Home.json has problems; the running scene stays");
    // Mended, it loads.
    Write(R"({"objects": [{"name": "Crate", "active": true}]})");
    // A refused version does not stop the watcher: the next change is checked afresh and loaded.
    EXPECT_TRUE(watcher_->Poll());
}

} // namespace
