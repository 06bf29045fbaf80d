// SPDX-License-Identifier: MIT
#include "support/GameFixture.h"

#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "support/InlineScene.h"

#include "core/object/CoreTypes.h"
#include "core/object/SceneObject.h"
#include "session/AchievementManager.h"
#include "session/AchievementTarget.h"
#include "session/AchievementView.h"
#include "session/SessionTypes.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using namespace Engine;
using namespace Engine::Testing;
using namespace Management::Achievements;
using ::testing::ElementsAre;

namespace {

// Checks the counting of named achievements from the manager through targets and views to scene
// data. A write to an achievement's count reaches the targets that watch it, which compare the
// count with their number and raise a completed or a not completed event, and the views, which
// format the count into a text. Targets and views need one frame after they are made before they
// react. The tests share one manager with two entries of the same name, and a list of outcomes
// that the targets' listeners append to.
class AchievementTest : public GameTest {
protected:
    // The manager is bound in the initializer list because it is a reference. "Worms" is entered
    // twice, with 0 and 7, so that a lookup that took the wrong entry would show a different
    // count.
    AchievementTest() : manager(runtime.CreateObject("Achievements").AddComponent<AchievementManager>()) {
        manager.Achievements().emplace_back("Worms", 0);
        manager.Achievements().emplace_back("Stars", 1);
        manager.Achievements().emplace_back("Worms", 7);
    }
    // The key and the number are set before the target's first frame, when it looks up its
    // achievement. Each event appends the count it was raised with, so the list shows both the
    // order of the targets and the value they saw.
    AchievementTarget& MakeTarget(int target, const std::string& key = "Worms") {
        auto& t = runtime.CreateObject("Target").AddComponent<AchievementTarget>();
        t.key = key;
        t.SetTarget(target);
        t.OnCompleted.AddListener(nullptr, [this](Achievement* a) { outcomes.push_back("done " + std::to_string(a->Count())); });
        t.OnNotCompleted.AddListener(nullptr, [this](Achievement* a) { outcomes.push_back("not " + std::to_string(a->Count())); });
        return t;
    }
    Achievement& Worms() { return *manager.GetAchievement("Worms"); }
    AchievementManager& manager;
    std::vector<std::string> outcomes;
};

TEST_F(AchievementTest, LookupIsExactAndTakesTheFirstOfAName) {
    EXPECT_EQ(AchievementManager::current(), &manager);
    EXPECT_EQ(manager.GetAchievement("Worms"), &manager.Achievements()[0]);
    EXPECT_EQ(manager.GetAchievement("worms"), nullptr);
    // Removing lowers the count and keeps the entry: 0 becomes -1, with no floor at zero. The next
    // two calls name an achievement that is not there and must change nothing.
    manager.RemoveAchievement("Worms");
    manager.RemoveAchievement("Nothing");
    manager.AddAchievement("Nothing");
    EXPECT_EQ(Worms().Count(), -1);
    EXPECT_EQ(manager.Achievements()[2].Count(), 7);
}

TEST_F(AchievementTest, TargetsEvaluateAtTheirFirstFrameAndOnEveryWrite) {
    // A target is completed when the count is at least its number. With a count of 0, targets 0
    // and -4 are done and target 2 is not.
    MakeTarget(0);
    MakeTarget(-4);
    MakeTarget(2);
    EXPECT_TRUE(outcomes.empty()) << "a target written before its first frame only stores the number";
    runtime.Frame();
    EXPECT_THAT(outcomes, ElementsAre("done 0", "done 0", "not 0"));
    outcomes.clear();
    Worms().SetCount(0);
    EXPECT_THAT(outcomes, ElementsAre("done 0", "done 0", "not 0")) << "an unchanged value re-evaluates too";
    outcomes.clear();
    // Each of the two calls adds one and notifies all three targets in the order they were made.
    // The count goes from 0 to 1 and then to 2, where the third target changes to done because 2
    // reaches 2.
    manager.AddAchievement("Worms");
    manager.AddAchievement("Worms");
    EXPECT_THAT(outcomes, ElementsAre("done 1", "done 1", "not 1", "done 2", "done 2", "done 2"));
}

TEST_F(AchievementTest, WritingTheTargetReevaluatesOnceTheAchievementIsKnown) {
    auto& t = MakeTarget(1);
    runtime.Frame();
    outcomes.clear();
    // Writing the same number again still evaluates: 0 is below 1, so "not 0" comes first.
    // Lowering the number to 0 then completes the target without any change of the count.
    t.SetTarget(1);
    t.SetTarget(0);
    EXPECT_THAT(outcomes, ElementsAre("not 0", "done 0"));
}

TEST_F(AchievementTest, AnUnknownKeyLeavesTargetsInert) {
    auto& t = MakeTarget(0, "Missing");
    runtime.Frame();
    t.SetTarget(3);
    EXPECT_TRUE(outcomes.empty());
    EXPECT_EQ(t.achievement(), nullptr);
}

TEST_F(AchievementTest, ViewsShowTheCountWithTheirTargetAndRefreshOnEveryWrite) {
    struct Case {
        const char* format;
        int count;
        const char* shown;
    };
    // {0} is the count, {1} the target's number and {2} what is left, the number less the count.
    // For a target of 6, a count of 4 leaves 2 and a count of 8 leaves -2, which is shown as it is
    // and not cut off at zero.
    const Case cases[] = {{"{0}/{1}", 4, "4/6"}, {"{2}", 4, "2"}, {"{2}", 8, "-2"}, {"{0} of {1}, {2} to go", 0, "0 of 6, 6 to go"}};
    auto& target = MakeTarget(6);
    for (const Case& c : cases) {
        SceneObject& o = runtime.CreateObject("View");
        auto& text = o.AddComponent<Text>();
        auto& view = o.AddComponent<AchievementView>();
        view.format = c.format;
        view.text = &text;
        view.target = &target;
        // The view takes its first frame before the counter is attached, so only the two writes
        // below are counted.
        runtime.Frame();
        int refreshed = 0;
        view.OnChanged.AddListener(nullptr, [&refreshed](Achievement*) { ++refreshed; });
        Worms().SetCount(c.count);
        EXPECT_EQ(text.text(), c.shown) << c.format;
        Worms().SetCount(c.count);
        EXPECT_EQ(refreshed, 2);
        // The view has to be gone before the next round, because its listener refers to this
        // round's refreshed variable, which ends with the loop body.
        Destroy(&o);
        runtime.Frame();
    }
}

TEST_F(AchievementTest, AViewWithoutTargetUsesItsKeyAndShowsTheIcon) {
    SceneObject& o = runtime.CreateObject("View");
    auto& text = o.AddComponent<Text>();
    auto& image = o.AddComponent<Image>();
    auto& view = o.AddComponent<AchievementView>();
    // No target is set, so the view has only its key to go by. "Stars" starts at 1 where "Worms"
    // starts at 0, so "x1" shows that the key was used.
    view.key = "Stars";
    view.format = "x{0}";
    view.text = &text;
    view.icon = &image;
    runtime.Frame();
    EXPECT_EQ(text.text(), "x1");
    manager.AddAchievement("Stars");
    EXPECT_EQ(text.text(), "x2");
    EXPECT_EQ(image.sprite(), nullptr) << "an achievement without an icon leaves the image empty";
}

TEST_F(AchievementTest, ATargetWhoseManagerIsGoneStaysQuiet) {
    auto& t = MakeTarget(1);
    runtime.Frame();
    Destroy(&manager.gameObject());
    runtime.Frame();
    // Cleared only after the manager is gone. With the manager alive, writing 0 against a count of
    // 0 would report "done 0".
    outcomes.clear();
    t.SetTarget(0);
    EXPECT_TRUE(outcomes.empty());
}

// An achievement's own event, configured in scene data, forwards the achievement to a target's operation.
TEST_F(AchievementTest, AchievementEventsWiredInSceneDataForwardTheAchievement) {
    RegisterCoreTypes(TypeRegistry::Global());
    Management::RegisterSessionTypes(TypeRegistry::Global());
    // The wiring runs from Gems to Goal to Trophy. The OnChanged entry has no "arg", so the call
    // receives the achievement that the event carries, and Goal is given no key of its own in this
    // data.
    const auto problems = LoadInlineScene(runtime, "Trophies", R"({"objects": [
        {"name": "Manager", "components": [{"component": "AchievementManager", "achievements": [
            {"name": "Gems", "count": 0,
             "OnChanged": [{"target": "Goal", "component": "AchievementTarget", "call": "OnAchievementChanged"}]}]}]},
        {"name": "Goal", "components": [{"component": "AchievementTarget", "target": 2,
            "OnCompleted": [{"target": "Trophy", "call": "SetActive", "arg": true}]}]},
        {"name": "Trophy", "active": false}]})");
    for (const auto& p : problems) ADD_FAILURE() << p.ToString();
    // The fixture already made a manager, so the loaded one is found by its object's name and not
    // through current().
    auto& loaded = *runtime.scenes().FindObject("Manager")->GetComponent<AchievementManager>();
    Achievement& gems = *loaded.GetAchievement("Gems");
    SceneObject& trophy = *runtime.scenes().FindObject("Trophy");
    // Goal needs 2, so a count of 1 leaves the trophy inactive and 2 activates it. No frame runs
    // between write and check: the whole chain happens inside SetCount.
    gems.SetCount(1);
    EXPECT_FALSE(trophy.activeSelf());
    gems.SetCount(2);
    EXPECT_TRUE(trophy.activeSelf());
}

TEST_F(AchievementTest, AnAchievementCannotBeAFixedListenerArgument) {
    RegisterCoreTypes(TypeRegistry::Global());
    Management::RegisterSessionTypes(TypeRegistry::Global());
    const auto problems = LoadInlineScene(runtime, "Trophies", R"({"objects": [
        {"name": "Goal", "components": [{"component": "AchievementTarget",
            "OnCompleted": [{"target": "Goal", "call": "OnAchievementChanged", "arg": {"name": "Gems"}}]}]}]})");
    // The fixed "arg" is reported as one problem whose path leads to that very element, instead of
    // being passed on as an achievement.
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_EQ(problems[0].ToString(),
              "Trophies.json: /objects/0/components/0/OnCompleted/0/arg: a pointer to Achievement cannot be set from "
              "scene data; only an event that carries one can pass it");
}

} // namespace
