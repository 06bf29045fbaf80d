// SPDX-License-Identifier: MIT
// The home scene's sound toggle over whole runs of the game: its state is the stored switch volume, so it survives
// a restart, and a later home scene's toggle drives the sound manager that survived from the first.
#include "support/PerchCommand.h"

#include "core/PreferencesStore.h"

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;
using namespace Perch::Testing;

class SoundToggleTest : public ::testing::Test {
protected:
    SoundToggleTest()
        : dir_(fs::temp_directory_path() /
               fmt::format("perch-sound-{}-{}", ::testing::UnitTest::GetInstance()->current_test_info()->name(), getpid())) {
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    ~SoundToggleTest() override { fs::remove_all(dir_); }

    /// Plays the game from the home scene with the input script over this test's data directory.
    RunResult Play(const std::string& script) {
        std::ofstream(dir_ / "script.input") << script;
        RunResult run = RunPerch(fmt::format("run --game {} --data {} --input {} --trace --dump-objects {}",
                                             Quote(fs::path(PERCH_SOURCE_DIR) / "game"), Quote(dir_ / "data"),
                                             Quote(dir_ / "script.input"), Quote(dir_ / "dump.json")),
                                 dir_ / "stderr.txt");
        dump_ = Json::parse(std::ifstream(dir_ / "dump.json"), nullptr, false);
        return run;
    }

    /// The fields of every component of that type on a live object of the last dump, in dump order.
    std::vector<Json> Live(const std::string& type) const {
        std::vector<Json> out;
        for (const Json& o : dump_["objects"])
            if (o.value("activeInHierarchy", false))
                for (const Json& c : o["components"])
                    if (c["type"] == type) out.push_back(c["fields"]);
        return out;
    }

    float StoredSwitchVolume() {
        Engine::PreferencesStore store;
        store.Open(dir_ / "data");
        return store.GetFloat("AudioVolume", -1);
    }

    fs::path dir_;
    Json dump_;
};

TEST_F(SoundToggleTest, SwitchedOffTheSoundStaysOffAfterARestart) {
    RunResult run = Play("5 toggle Canvas/SoundToggle\n10 quit\n");
    ASSERT_EQ(run.status, 0);
    EXPECT_EQ(run.errors, "");
    EXPECT_EQ(StoredSwitchVolume(), 0);

    run = Play("5 quit\n");
    ASSERT_EQ(run.status, 0);
    EXPECT_EQ(run.Count("0"), 1) << "the stored volume is logged at start";
    const auto toggles = Live("Toggle");
    ASSERT_EQ(toggles.size(), 1u);
    EXPECT_FALSE(toggles[0]["isOn"].get<bool>());
    const auto sources = Live("AudioSource");
    ASSERT_FALSE(sources.empty());
    for (const Json& source : sources) EXPECT_EQ(source["volume"], 0.0);
}

TEST_F(SoundToggleTest, TheHomeToggleOfALaterSceneSwitchesTheSurvivingSoundBackOn) {
    ASSERT_EQ(Play("5 toggle Canvas/SoundToggle\n10 quit\n").status, 0);
    const RunResult run = Play("5 click Canvas/PlayButton\n"
                               "10 call Managers GameEventsManager CompleteGame\n"
                               "15 click UI/CompleteDialog/Home\n"
                               "20 toggle Canvas/SoundToggle\n"
                               "25 quit\n");
    ASSERT_EQ(run.status, 0);
    EXPECT_EQ(run.errors, "");
    EXPECT_EQ(run.Count("load Home (build index 0)"), 2);
    EXPECT_EQ(StoredSwitchVolume(), 1);
    ASSERT_EQ(Live("SoundManager").size(), 1u) << "the second home scene's manager stepped aside";
    const auto toggles = Live("Toggle");
    ASSERT_EQ(toggles.size(), 1u);
    EXPECT_TRUE(toggles[0]["isOn"].get<bool>());
    const auto sources = Live("AudioSource");
    ASSERT_EQ(sources.size(), 1u);
    EXPECT_FLOAT_EQ(sources[0]["volume"].get<float>(), 0.6f);
}

} // namespace
