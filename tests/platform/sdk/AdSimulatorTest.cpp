// SPDX-License-Identifier: MIT
#include "platform/sdk/AdSimulator.h"

#include "support/GameFixture.h"

#include "core/log/Log.h"
#include "core/frame/Runtime.h"
#include "core/scene/SceneManager.h"
#include "core/scene/GameContent.h"
#include "platform/ui/Button.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <optional>

namespace Engine {
namespace {

// In a window the player closes the card: before its countdown ends a rewarded video counts as closed, after it
// as watched. The card is a tree of UI objects that goes with the ad.
TEST(AdSimulatorTest, TheCardsCloseButtonRewardsOnlyAfterTheCountdown) {
    for (const double closeAfter : {1.0, 2.5}) {
        SCOPED_TRACE(closeAfter);
        Runtime runtime;
        runtime.scenes().AddBuildScene("Empty", [](SceneBuilder&) { return true; });
        runtime.scenes().LoadSceneNow(0);
        AdSimulation settings;
        settings.duration = 2;
        settings.interactive = true;
        AdSimulator& ads = runtime.Provide(std::make_unique<AdSimulator>(settings));
        bool started = false;
        std::optional<AdSimulator::ViewResult> result;
        ASSERT_TRUE(ads.Show("Net", true, [&] { started = true; }, [&](AdSimulator::ViewResult r) { result = r; }));
        EXPECT_FALSE(ads.Show("Net", false, {}, {}));
        EXPECT_FALSE(started);
        runtime.Frame();
        EXPECT_TRUE(started);
        runtime.RunFrames(static_cast<int>(closeAfter * 60));
        SceneObject* close = runtime.scenes().FindObject("TestAdCard/Close");
        ASSERT_NE(close, nullptr);
        close->GetComponent<Button>()->Click();
        EXPECT_FALSE(result);
        runtime.RunFrames(2);
        ASSERT_TRUE(result);
        EXPECT_EQ(*result, closeAfter < settings.duration ? AdSimulator::ViewResult::Closed : AdSimulator::ViewResult::Watched);
        EXPECT_FALSE(ads.showing());
        EXPECT_EQ(runtime.scenes().FindObject("TestAdCard"), nullptr);
    }
}

using AdSimulationSettingsTest = Testing::GameTest;

// A setting that is there but cannot be used keeps its default and is named on the error log, as a mode given
// to `perch run --ads` is refused; missing settings keep their defaults quietly.
TEST_F(AdSimulationSettingsTest, UnusableSettingsKeepTheirDefaultsAndAreNamed) {
    std::filesystem::create_directories(dataDir / "game");
    std::ofstream(dataDir / "game" / "build.json") << R"({"scenes": [], "settings": {
        "adSimulationLatency": -1, "adSimulationDuration": "long", "adSimulationRefill": 2,
        "adSimulationFill": "nofil", "adSimulationViewer": "skip"}})";
    runtime.Provide(std::make_unique<GameContent>(dataDir / "game"));
    ASSERT_TRUE(runtime.Service<GameContent>()->ReadBuildSettings().empty());
    log.Clear();
    const AdSimulation defaults;
    const AdSimulation s = AdSimulation::FromBuildSettings();
    EXPECT_EQ(s.latency, defaults.latency);
    EXPECT_EQ(s.duration, defaults.duration);
    EXPECT_EQ(s.refill, 2);
    EXPECT_EQ(s.fill, defaults.fill);
    EXPECT_EQ(s.viewer, AdViewer::Skip);
    EXPECT_THAT(log.Texts(LogKind::Error),
                ::testing::ElementsAre("build.json: /settings/adSimulationLatency: expected a number of seconds, 0 or more",
                                       "build.json: /settings/adSimulationDuration: expected a number of seconds, 0 or more",
                                       R"(build.json: /settings/adSimulationFill: expected "fill", "nofill" or "error")"));
}

} // namespace
} // namespace Engine
