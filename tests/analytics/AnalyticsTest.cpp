// SPDX-License-Identifier: MIT
#include "support/GameFixture.h"
#include "support/InlineScene.h"

#include "GameTypes.h"
#include "analytics/LevelAnalytics.h"
#include "analytics/RateUs.h"
#include "core/log/Log.h"
#include "core/log/Trace.h"
#include "core/scene/AssetLoaders.h"
#include "events/CounterConditionEvent.h"
#include "platform/application/Application.h"
#include "platform/application/DeviceIdentity.h"
#include "platform/sdk/AnalyticsJournal.h"
#include "platform/sdk/AnalyticsReporter.h"
#include "platform/sdk/AttributionSdk.h"

#include <gmock/gmock.h>

#include <fstream>

using namespace Engine;
using namespace Engine::Testing;
using ::testing::ElementsAre;

namespace {

/// A runtime whose analytics reporter and attribution SDK write the journal in the test's data directory; the
/// first build scene is a stand-in home, so the level scene loaded sits at build index 1.
class AnalyticsTest : public GameTest {
protected:
    // The reporter and the attribution SDK share one journal, so their lines land in the same
    // file. The game types are registered here because scene data names components by string and
    // Load would not find them otherwise. The date clock starts from a fixed moment instead of the
    // machine's time.
    AnalyticsTest() {
        runtime.Provide(std::make_unique<DeviceIdentity>(dataDir));
        runtime.Provide(std::make_unique<Trace>([this](std::string_view kind, std::string_view line) {
            // Keeps just the application lines, so that other kinds of trace cannot disturb the
            // comparison of opened pages.
            if (kind == "application") opened.emplace_back(line);
        }));
        Perch::RegisterGameTypes(TypeRegistry::Global(), AssetLoaders::Global());
        journal = std::make_shared<AnalyticsJournal>(dataDir);
        reporter = &runtime.Provide(std::make_unique<AnalyticsReporter>(journal));
        attribution = &runtime.Provide(std::make_unique<AttributionSdk>(journal));
        runtime.scenes().AddBuildScene("Home", [](SceneBuilder&) { return true; });
        auto c = std::make_unique<ManualDateTimeClock>(DateTime::FromParts(2026, 12, 23, 10, 0, 0));
        runtime.SetDateTimeClock(std::move(c));
    }
    // Takes the objects as comma-separated JSON without the surrounding array. The assertion
    // leaves this helper alone, so the calling test carries on after a failed load.
    void Load(const std::string& objects) {
        const auto problems = LoadInlineScene(runtime, "Level1", R"({"objects": [)" + objects + "]}");
        ASSERT_TRUE(problems.empty()) << problems.front().ToString();
    }
    // Reads the whole file again on each call, so an index counts from the start of the test.
    // Reports still waiting in the reporter's buffer are not included.
    std::vector<Json> Lines() const {
        std::vector<Json> out;
        std::ifstream in(journal->File());
        for (std::string l; std::getline(in, l);) out.push_back(Json::parse(l));
        return out;
    }
    // The raw text lets a search cover every field of every line, including ones a test does not
    // know about.
    std::string Text() const {
        std::stringstream s;
        s << std::ifstream(journal->File()).rdbuf();
        return s.str();
    }
    template <class T>
    T& Get(const std::string& path) {
        // Neither lookup is checked, so the path and the component must both be in the loaded
        // scene.
        return *runtime.scenes().FindObject(path)->GetComponent<T>();
    }

    std::vector<std::string> opened;
    std::shared_ptr<AnalyticsJournal> journal;
    AnalyticsReporter* reporter = nullptr;
    AttributionSdk* attribution = nullptr;
};

TEST_F(AnalyticsTest, ALevelReportsItsStartAndItsFinishWithTheSecondsPartOfThePlayTime) {
    Load(R"({"name": "WormManager", "components": [{"component": "Events.CounterConditionEvent", "condition": 3}]},
            {"name": "Analytics", "components": [{"component": "LevelAnalytics", "counter": {"ref": "WormManager"}}]})");
    runtime.Frame();
    ASSERT_EQ(Lines().size(), 1u);
    // Home takes build index 0 and the level scene 1, which is reported as level 0. The line is in
    // the file without a call to Flush, so the start report is sent at once.
    EXPECT_EQ(Lines()[0].dump(), R"({"source":"analytics","event":"level_start","params":{"level":0},"flush":1})");

    // Two of the condition's three, which gives the progress "2/3" below.
    Get<Events::CounterConditionEvent>("WormManager").SetCounter(2);
    // 125 s of frames are 2 min 5 s, and the report carries the 5, not 125.
    runtime.RunFrames(125 * 60);
    Get<LevelAnalytics>("Analytics").LvlFinished("win");
    ASSERT_EQ(Lines().size(), 2u);
    EXPECT_EQ(Lines()[1].dump(),
              R"({"source":"analytics","event":"level_finish","params":{"level":0,"result":"win","time":5,"progress":"2/3"},"flush":2})");
    // Progress is read when the level finishes: a counter set back to 0 gives "0/3", and an
    // earlier finish does not block the second report.
    Get<Events::CounterConditionEvent>("WormManager").SetCounter(0);
    Get<LevelAnalytics>("Analytics").LvlFinished("lose");
    EXPECT_EQ(Lines()[2]["params"]["progress"], "0/3");
}

TEST_F(AnalyticsTest, TheRatingCountsLitStarsUpToTheFirstUnlitOneAndAddsUpOverCalls) {
    struct Case {
        std::vector<bool> stars;
        std::vector<int> reports;  // rate_result after each call
    };
    // In the first case the third star is lit but comes after an unlit one, so the rating is 1. In
    // the last case each call counts 2 stars and adds them to the dialog's total, giving 2 and
    // then 4.
    const Case cases[] = {
        {{true, false, true}, {1}},
        {{false, false, false}, {0}},
        {{true, true, false}, {2, 4}},
    };
    int scene = 0;
    for (const Case& c : cases) {
        std::string stars, refs;
        for (size_t i = 0; i < c.stars.size(); ++i) {
            // Each star brings its own leading comma because the list is appended after the Dialog
            // object.
            stars += fmt::format(R"(, {{"name": "Star{}", "active": {}}})", i, c.stars[i] ? "true" : "false");
            refs += fmt::format(R"({}{{"ref": "Star{}"}})", i ? ", " : "", i);
        }
        // Each case gets a new dialog and so a total that starts at 0: the last case reports 2
        // first, not 3.
        Load(R"({"name": "Dialog", "components": [{"component": "Management.RateUs", "Stars": [)" + refs + "]}]}" + stars);
        SCOPED_TRACE(++scene);
        // The journal carries on from case to case, so new lines are counted from here.
        const size_t before = Lines().size();
        for (size_t i = 0; i < c.reports.size(); ++i) Get<Management::RateUs>("Dialog").Rate("level_complete");
        // Reports wait in the buffer until something sends them.
        EXPECT_EQ(Lines().size(), before);
        reporter->Flush();
        const auto lines = Lines();
        ASSERT_EQ(lines.size(), before + c.reports.size());
        for (size_t i = 0; i < c.reports.size(); ++i) {
            EXPECT_EQ(lines[before + i]["event"], "rate_us");
            EXPECT_EQ(lines[before + i]["params"]["show_reason"], "level_complete");
            EXPECT_EQ(lines[before + i]["params"]["rate_result"], c.reports[i]);
        }
    }
    // The store page opens on every call, whatever the rating.
    EXPECT_EQ(opened, std::vector<std::string>(4, "open-url market://details?id="));
}

TEST_F(AnalyticsTest, AttributionStartsOnceInOrderAndNeverShowsAKeyInFull) {
    Load(R"({"name": "Attribution", "components": [{"component": "AttributionStarter"}]})");
    runtime.Frame();
    std::vector<std::string> calls;
    // Reading the call field works for every line because this scene has no component that sends
    // analytics reports, whose lines lack that field.
    for (const Json& l : Lines()) calls.push_back(l["call"]);
    EXPECT_THAT(calls, ElementsAre("setDeveloperKey", "setAppId", "init", "getDeviceId", "trackEvent"));
    EXPECT_EQ(Lines()[2]["receiver"], AttributionSdk::kCallbackReceiver);
    EXPECT_EQ(Lines()[4]["event"], AttributionSdk::kLoginEvent);
    // Further frames must add nothing: the start sequence runs once, not once a frame.
    runtime.RunFrames(3);
    EXPECT_EQ(Lines().size(), 5u);

    attribution->SetDeveloperKey("Zq8wXk2LmN4pR7sT1vY3bD");
    attribution->SetAppId("org.example.birdgame");
    // Four characters are kept and three dots added. For the app id the fourth character is itself
    // a dot, hence "org." and "..." make "org....".
    EXPECT_EQ(Lines()[5]["key"], "Zq8w...");
    EXPECT_EQ(Lines()[6]["appId"], "org....");
    // Searches the whole file, so a key written out under any other field would be found too.
    EXPECT_EQ(Text().find("Zq8wXk2"), std::string::npos);
    EXPECT_EQ(Text().find("example"), std::string::npos);
}

} // namespace
