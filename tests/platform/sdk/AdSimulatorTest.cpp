// SPDX-License-Identifier: MIT
#include "platform/sdk/AdSimulator.h"

#include "core/Runtime.h"
#include "core/SceneManager.h"
#include "platform/ui/Button.h"

#include <gtest/gtest.h>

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

} // namespace
} // namespace Engine
