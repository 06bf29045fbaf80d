// SPDX-License-Identifier: MIT
// Sound over whole runs: the home scene's toggle keeps its state (the stored switch volume) across a restart, a
// later home scene's toggle drives the sound manager that survived from the first, and what the layers set is what
// the headless mixer's trace says.
#include "support/PerchCommand.h"
#include "support/TempDirectory.h"

#include "core/prefs/PreferencesStore.h"
#include "platform/storage/PreferencesFile.h"

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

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
    /// Plays the game from the home scene with the input script over this test's data directory.
    RunResult Play(const std::string& script) {
        std::ofstream(dir_ / "script.input") << script;
        return Run(fs::path(PERCH_SOURCE_DIR) / "game", fmt::format("--input {}", Quote(dir_ / "script.input")));
    }
    RunResult Run(const fs::path& game, const std::string& arguments) {
        RunResult run = RunPerch(fmt::format("run --game {} --data {} --trace --dump-objects {} {}", Quote(game),
                                             Quote(dir_ / "data"), Quote(dir_ / "dump.json"), arguments),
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
        Engine::PreferencesFile::Open(store, dir_ / "data");
        return store.GetFloat("AudioVolume", -1);
    }

    const TempDirectory dir_{"perch-sound"};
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

TEST_F(SoundToggleTest, ARandomChirpStartsOnTheAudioClockAtTheLayersVolume) {
    const fs::path game = fs::path(PERCH_SOURCE_DIR) / "tests/scenes/sound";
    // The first of the two clips by the fixed pick; 1.5 s of the audio clock is frame 90 at 60 frames a second.
    RunResult run = Run(game, "--frames 120");
    ASSERT_EQ(run.status, 0);
    EXPECT_EQ(run.errors, "");
    const std::vector<std::string> heard{"[90 audio] audio play Birds chirp-high volume 0.50"};
    auto audio = [](const RunResult& r) {
        std::vector<std::string> lines;
        for (const std::string& l : r.log)
            if (l.find(" audio] ") != std::string::npos) lines.push_back(l);
        return lines;
    };
    EXPECT_EQ(audio(run), heard);

    std::string out;
    ASSERT_EQ(Capture(fmt::format("{} prefs --data {} set AudioVolume float 0", Quote(PERCH_COMMAND), Quote(dir_ / "data")), out), 0);
    run = Run(game, "--frames 120");
    EXPECT_EQ(audio(run), std::vector<std::string>{"[90 audio] audio play Birds chirp-high volume 0.00"});
}

} // namespace
