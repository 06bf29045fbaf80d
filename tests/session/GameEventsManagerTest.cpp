// SPDX-License-Identifier: MIT
#include "core/registry/Json.h"
#include "support/GameFixture.h"

#include "core/log/Log.h"
#include "core/scene/Scene.h"
#include "core/scene/ObjectDump.h"
#include "platform/sdk/StandardLevelEvents.h"
#include "session/GameEvents.h"
#include "session/GameEventsManager.h"
#include "session/LevelManager.h"
#include "session/SessionTypes.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using namespace Engine;
using namespace Engine::Testing;
using Events::Game::GameEvents;
using Events::Game::GameEventsManager;
using Management::LevelDataCollection;
using Management::LevelManager;
using ::testing::ElementsAre;

namespace {

/// Keeps every level report as "start 2", "complete 2", "fail 2".
class RecordingAnalytics : public StandardLevelEventsSink {
public:
    void LevelStart(int level) override { reports.push_back("start " + std::to_string(level)); }
    void LevelComplete(int level) override { reports.push_back("complete " + std::to_string(level)); }
    void LevelFail(int level) override { reports.push_back("fail " + std::to_string(level)); }
    // All three kinds of report go into one list, so a test can check their order against each
    // other.
    std::vector<std::string> reports;
};

// Home at build index 0, then Level1..Level3 at 1..3, each level with one manager over the shared level data.
class GameEventsManagerTest : public GameTest {
protected:
    GameEventsManagerTest() {
        levels = std::make_shared<LevelDataCollection>();
        levels->levels.resize(3);
        runtime.scenes().AddBuildScene("Home", [](SceneBuilder& b) {
            b.CreateObject("Grid");
            return true;
        });
        // Home was added first and took index 0, so level i gets build index i. The builder runs
        // at each load and makes a new manager, but every manager shares the one collection in
        // levels.
        for (int i = 1; i <= 3; ++i)
            runtime.scenes().AddBuildScene("Level" + std::to_string(i), [this](SceneBuilder& b) {
                b.CreateObject("Managers").AddComponent<GameEventsManager>().levelData = levels;
                return true;
            });
        LevelManager::minLevelSceneID = 1;
        LevelManager::maxLevelSceneID = 3;
    }
    // These are static and outlive the fixture, so they are put back to 0 for whichever test runs
    // next in the process.
    ~GameEventsManagerTest() override {
        LevelManager::currentLevel = 0;
        LevelManager::minLevelSceneID = LevelManager::maxLevelSceneID = 0;
    }
    // The current level is set before the load, so the new manager finds it when it reports its
    // start, and the frame lets that happen. The returned reference lasts only until another scene
    // is loaded.
    GameEventsManager& Play(int level) {
        LevelManager::currentLevel = level;
        runtime.scenes().LoadSceneNow(level);
        runtime.Frame();
        return Manager();
    }
    // There is no null check: a level scene must be loaded, since Home is built without a manager.
    GameEventsManager& Manager() { return *GameEventsManager::current(); }
    const std::string& ActiveScene() { return runtime.scenes().GetActiveScene().name(); }

    // The runtime owns the sink and this reference only reads it. As a member initializer it runs
    // before the constructor's body, so the sink is in place before any level loads.
    RecordingAnalytics& analytics = runtime.Provide(std::make_unique<RecordingAnalytics>());
    std::shared_ptr<LevelDataCollection> levels;
};

TEST_F(GameEventsManagerTest, GameOverCountsOnceUntilReviveAndReviveNeedsNoGameOver) {
    auto& m = Play(2);
    Counter over, revived;
    over.Watch(m.OnGameOver);
    revived.Watch(m.OnRevive);
    m.Revive();
    EXPECT_EQ(revived.count, 1);
    m.GameOver();
    // The second call finds the session already over and adds no event, log line or report. Only
    // after Revive clears the state does another GameOver count, which makes two failures in all.
    m.GameOver();
    EXPECT_TRUE(m.gameOVER());
    EXPECT_EQ(over.count, 1);
    m.Revive();
    EXPECT_FALSE(m.gameOVER());
    m.GameOver();
    EXPECT_EQ(over.count, 2);
    EXPECT_THAT(log.Texts(LogKind::Debug), ElementsAre("Game Over!", "Game Over!"));
    EXPECT_THAT(analytics.reports, ElementsAre("start 2", "fail 2", "fail 2"));
}

// Input-script runs read the session's state from the object dump, through the read-only property.
TEST_F(GameEventsManagerTest, TheDumpShowsWhetherTheSessionIsOver) {
    Management::RegisterSessionTypes(TypeRegistry::Global());
    auto& m = Play(2);
    // Takes a new dump at each call, so it shows the state of that moment. If the object or the
    // property is not found it returns a null value, which equals neither false nor true, so a
    // missing property fails the checks.
    const auto dumped = [this] {
        const Json dump = DumpObjects(runtime.scenes());
        for (const Json& o : dump["objects"])
            if (o["path"] == "Managers") return o["components"][0]["properties"].value("gameOVER", Json());
        return Json();
    };
    EXPECT_EQ(dumped(), false);
    m.GameOver();
    EXPECT_EQ(dumped(), true);
    m.Revive();
    EXPECT_EQ(dumped(), false);
}

TEST_F(GameEventsManagerTest, CompletionHappensOnceAndRaisesTheRecordOnly) {
    auto& m = Play(2);
    Counter done;
    done.Watch(m.OnCompleteGame);
    m.CompleteGame();
    // Completion does not block GameOver, which is still logged and reported. Revive then ends the
    // game over but not the completion, so the second CompleteGame does nothing.
    m.GameOver();
    m.Revive();
    m.CompleteGame();
    EXPECT_EQ(done.count, 1);
    EXPECT_TRUE(m.completed());
    EXPECT_EQ(Preferences::GetInt("LastCompletedLevel"), 2);
    EXPECT_THAT(log.Texts(LogKind::Debug), ElementsAre("Game Completed!", "Game Over!"));
    EXPECT_THAT(analytics.reports, ElementsAre("start 2", "complete 2", "fail 2"));

    // Level 1 is completed after level 2, and the stored value stays at the higher of the two.
    Play(1).CompleteGame();
    EXPECT_EQ(Preferences::GetInt("LastCompletedLevel"), 2) << "the record never decreases";
}

TEST_F(GameEventsManagerTest, StartGameHasNoGuard) {
    auto& m = Play(1);
    Counter started;
    started.Watch(m.OnStartGame);
    m.StartGame();
    m.StartGame();
    EXPECT_EQ(started.count, 2);
    EXPECT_THAT(log.Texts(LogKind::Debug), ElementsAre("Game Started!", "Game Started!"));
}

TEST_F(GameEventsManagerTest, ReplayStartsAFreshSessionOfTheSameLevel) {
    auto& m = Play(2);
    m.GameOver();
    m.CompleteGame();
    // The reload destroys the manager that m refers to, so its end is checked through a Ref, which
    // turns false, and m is not touched again.
    Ref<GameEventsManager> old(&m);
    m.Replay();
    // The load waits for a frame: the first one brings the new scene, and the second gives its
    // manager time to report. The reports are then start, fail, complete and start again.
    runtime.Frame();
    runtime.Frame();
    EXPECT_FALSE(old);
    EXPECT_EQ(ActiveScene(), "Level2");
    EXPECT_FALSE(Manager().gameOVER());
    EXPECT_FALSE(Manager().completed());
    EXPECT_EQ(analytics.reports.back(), "start 2");
    EXPECT_EQ(std::count(analytics.reports.begin(), analytics.reports.end(), "start 2"), 2);
    EXPECT_TRUE(log.Contains("Game Replaying!"));
}

TEST_F(GameEventsManagerTest, SkipGoesOnOrHomeStillInvokesOnSkipAndRecordsNothing) {
    auto& m = Play(2);
    m.GameOver();
    Counter skipped;
    skipped.Watch(m.OnSkip);
    m.SkipLevel();
    // Both effects are checked before a frame has run, while the old scene is still there. The
    // scene changes only in the frame below.
    EXPECT_FALSE(m.gameOVER());
    EXPECT_EQ(skipped.count, 1) << "OnSkip runs in the old scene, before the load";
    runtime.Frame();
    EXPECT_EQ(ActiveScene(), "Level3");
    EXPECT_EQ(LevelManager::currentLevel, 3);

    // Gives the manager of Level3 a frame of its own before it is used. Level 3 is
    // maxLevelSceneID, so the second skip has no level to go on to and leads home.
    runtime.Frame();
    auto& last = Manager();
    Counter lastSkipped;
    lastSkipped.Watch(last.OnSkip);
    last.SkipLevel();
    EXPECT_EQ(lastSkipped.count, 1);
    runtime.Frame();
    EXPECT_EQ(ActiveScene(), "Home");
    EXPECT_TRUE(log.Contains("Get Home!"));
    EXPECT_FALSE(Preferences::HasKey("LastCompletedLevel"));
}

TEST_F(GameEventsManagerTest, NextLevelNeedsTheWormsOfTheNextLevel) {
    struct Case {
        int collected;
        const char* scene;
        bool goToLevels;
    };
    // The worms of levels 1 and 2 add up to collected, and level 3, at index 2, requires 5. With 5
    // the sum is 4 + 1, which is just enough. With 4 it is 3 + 1, so the player is sent home,
    // GoToLevels is stored as 1 and the current level stays 2.
    const Case cases[] = {{5, "Level3", false}, {4, "Home", true}, {6, "Level3", false}};
    for (const Case& c : cases) {
        // The case with too few worms leaves this key behind, and the case after it expects the
        // key to be absent.
        Preferences::DeleteKey("GoToLevels");
        levels->levels[0].collected = c.collected - 1;
        levels->levels[1].collected = 1;
        levels->levels[2].required = 5;
        Play(2).NextLevel();
        runtime.Frame();
        EXPECT_EQ(ActiveScene(), c.scene) << c.collected;
        EXPECT_EQ(Preferences::HasKey("GoToLevels"), c.goToLevels) << c.collected;
        EXPECT_EQ(Preferences::GetInt("GoToLevels"), c.goToLevels ? 1 : 0);
        EXPECT_EQ(LevelManager::currentLevel, c.goToLevels ? 2 : 3);
    }
}

TEST_F(GameEventsManagerTest, NextLevelInTheLastLevelGoesHomeWithoutGoToLevels) {
    // Level 3 has no level after it and so no requirement to miss, which is why this way home does
    // not set GoToLevels, unlike the way home for too few worms.
    Play(3).NextLevel();
    runtime.Frame();
    EXPECT_EQ(ActiveScene(), "Home");
    EXPECT_FALSE(Preferences::HasKey("GoToLevels"));
}

TEST_F(GameEventsManagerTest, NextLevelWithoutLevelDataHasNoRequirement) {
    auto& m = Play(1);
    // Clears only this manager's pointer; the fixture keeps the collection. NextLevel has to go on
    // without reading it.
    m.levelData.reset();
    m.NextLevel();
    runtime.Frame();
    EXPECT_EQ(ActiveScene(), "Level2");
}

TEST_F(GameEventsManagerTest, ARelaySeesOnlyLaterEventsAfterTheManagersListeners) {
    auto& m = Play(1);
    // The game is over before the relay exists, and the relay must not be told of it afterwards.
    m.GameOver();
    std::vector<std::string> order;
    m.OnGameOver.AddListener(nullptr, [&] { order.push_back("manager"); });
    auto& relay = runtime.CreateObject("Relay").AddComponent<GameEvents>();
    relay.OnGameOver.AddListener(nullptr, [&] { order.push_back("relay"); });
    relay.OnRevive.AddListener(nullptr, [&] { order.push_back("relay revive"); });
    runtime.Frame();
    EXPECT_TRUE(order.empty());
    // The relay passes the call to the manager and does not raise its own event directly. Since
    // the manager is already over, neither listener hears anything.
    relay.GameOver();
    EXPECT_TRUE(order.empty()) << "the manager is still over";
    relay.Revive();
    relay.GameOver();
    // Revive through the relay clears the manager's state, so the next GameOver takes effect. The
    // manager's listener was added before the relay's first frame and is called before the
    // relay's.
    EXPECT_THAT(order, ElementsAre("relay revive", "manager", "relay"));
    EXPECT_TRUE(m.gameOVER());
}

} // namespace
