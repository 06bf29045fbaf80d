// SPDX-License-Identifier: MIT
// The level fixture under tests/scenes/ads played through the perch command: a game over offers a rewarded video
// from the simulated networks, and what the viewer does with it decides whether the player is revived.
#include "support/PerchCommand.h"
#include "support/TempDirectory.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>

namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;
using namespace Perch::Testing;

const fs::path kAdsGame = fs::path(PERCH_SOURCE_DIR) / "tests/scenes/ads";

class AdPathSceneTest : public ::testing::Test {
protected:
    /// Plays the level scene with the input script and options, in a fresh data directory, dumping the objects.
    RunResult Play(const std::string& script, const std::string& options = "") {
        fs::remove_all(work_ / "data");
        std::ofstream(work_ / "script.input") << script;
        RunResult run = RunPerch(fmt::format("run --game {} --scene 1 --data {} --input {} --trace --dump-objects {} {}",
                                             Quote(kAdsGame), Quote(work_ / "data"), Quote(work_ / "script.input"),
                                             Quote(work_ / "dump.json"), options),
                                 work_ / "stderr.txt");
        dump_ = Json::parse(std::ifstream(work_ / "dump.json"), nullptr, false);
        return run;
    }
    const Json& Object(const std::string& path) const {
        static const Json none;
        if (dump_.is_object())
            for (const Json& o : dump_["objects"])
                if (o["path"] == path) return o;
        return none;
    }
    bool GameOver() const { return Object("Managers")["components"][0]["properties"].value("gameOVER", false); }
    bool Active(const std::string& path) const { return Object(path).value("activeInHierarchy", false); }
    static int Containing(const RunResult& run, const std::string& part) {
        return static_cast<int>(std::count_if(run.log.begin(), run.log.end(),
                                              [&](const std::string& l) { return l.find(part) != std::string::npos; }));
    }

    const TempDirectory work_{"perch-ads"};
    Json dump_;
};

// The game over comes at one second, when both networks have answered; the offer is accepted ten frames later.
constexpr const char* kGameOverAndAccept = "60 call Managers Events.Game.GameEventsManager GameOver\n"
                                           "70 click GameOverDialog/Offer/Watch\n"
                                           "500 quit\n";

TEST_F(AdPathSceneTest, AWatchedVideoRevivesTheGameOverAndASkippedOneDoesNot) {
    struct Case {
        const char* name;
        std::string script;
        std::string options;
        bool offered;
        const char* outcome;  // the line the close leads to, or none
        bool gameOver;
    };
    const Case cases[] = {
        {"watched", kGameOverAndAccept, "", true, "OnRewardComplete Invoked", false},
        {"skipped", std::string("1 ads skip\n") + kGameOverAndAccept, "", true, "OnRewardFail Invoked", true},
        {"no fill", kGameOverAndAccept, "--ads nofill", false, nullptr, true},
        {"slow networks, not answered by the game over", kGameOverAndAccept, "--ads slow", false, nullptr, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const RunResult run = Play(c.script, c.options);
        ASSERT_EQ(run.status, 0) << run.errors;
        EXPECT_EQ(run.errors, "");
        EXPECT_EQ(run.Count("Game Over!"), 1);
        EXPECT_EQ(run.Count(c.offered ? "Reward suggestion is allowed" : "Reward suggestion is NOT allowed"), 1);
        if (c.offered) {
            // The request-based network has no rewarded video yet (it waits for its interstitial), so the
            // placement-based one shows.
            EXPECT_EQ(run.Count("RequestNet + canNOT show rewarded"), 1);
            EXPECT_EQ(run.Count("VideoNet + can show rewarded"), 1);
            EXPECT_EQ(run.Count("VideoNet has started rewarded"), 1);
            EXPECT_EQ(run.Count(c.outcome), 1);
        } else {
            EXPECT_EQ(Containing(run, "show rewarded"), 0);
            EXPECT_FALSE(Active("GameOverDialog/Offer"));
        }
        EXPECT_EQ(GameOver(), c.gameOver);
        EXPECT_EQ(Active("GameOverDialog"), c.gameOver);
    }
}

TEST_F(AdPathSceneTest, TheLevelStartIsReportedAndTheAttributionKeyNeverShowsInFull) {
    const RunResult run = Play("10 quit\n");
    ASSERT_EQ(run.status, 0) << run.errors;
    std::stringstream journal;
    journal << std::ifstream(work_ / "data" / "analytics.jsonl").rdbuf();
    EXPECT_NE(journal.str().find(R"({"source":"analytics","event":"level_start","params":{"level":0},"flush":1})"),
              std::string::npos);
    EXPECT_NE(journal.str().find(R"("call":"trackEvent","event":"login")"), std::string::npos);
    for (const std::string& l : run.log) EXPECT_EQ(l.find("Fx7pQ2w"), std::string::npos) << l;
    EXPECT_EQ(journal.str().find("Fx7pQ2w"), std::string::npos);
}

// The store link is tried at frame 20; a second later the web link follows unless the application was left.
TEST_F(AdPathSceneTest, ThePauseBeforeALinkSkipsItsWebFallback) {
    const std::string open = "20 call Link GoURL OpenURL\n200 quit\n";
    const RunResult stayed = Play(open, "--now 2026-12-23T10:00:00");
    ASSERT_EQ(stayed.status, 0) << stayed.errors;
    EXPECT_EQ(Containing(stayed, "open-url market://details?id=org.perch.fixture"), 1);
    EXPECT_EQ(Containing(stayed, "open-url https://example.org/perch"), 1);

    const RunResult left = Play("10 pause\n11 resume\n" + open, "--now 2026-12-23T10:00:00");
    ASSERT_EQ(left.status, 0) << left.errors;
    EXPECT_EQ(Containing(left, "open-url market://details?id=org.perch.fixture"), 1);
    EXPECT_EQ(Containing(left, "open-url https://"), 0);
}

TEST_F(AdPathSceneTest, UnknownAdModesAreRefused) {
    EXPECT_NE(Play("10 quit\n", "--ads sometimes").status, 0);
    const RunResult script = Play("5 ads sometimes\n10 quit\n");
    EXPECT_NE(script.status, 0);
    EXPECT_NE(script.errors.find("ads fill|nofill|error|slow|watch|skip|close"), std::string::npos) << script.errors;
}

} // namespace
