// SPDX-License-Identifier: MIT
#include "support/GameFixture.h"

#include "support/InlineScene.h"

#include "platform/ui/Button.h"
#include "platform/ui/UiTypes.h"
#include "session/GameLock.h"
#include "session/SessionTypes.h"

#include <gtest/gtest.h>

using namespace Engine;
using namespace Engine::Testing;
using Management::GameLock;

namespace {

// Checks how GameLock drives the global time scale: at once, after a delay, or gradually over
// several frames. Counters watch its two events, which separates locking and unlocking from a
// smooth change, which invokes neither. Delays and smooth changes progress as the runtime's frames
// run, so a test has to run frames before it reads their result. The time scale outlives a test,
// so the destructor sets it back to 1.
class GameLockTest : public GameTest {
protected:
    GameLockTest() : lock(runtime.CreateObject("Lock").AddComponent<GameLock>()) {
        // Needed by the test that loads its lock and buttons from scene data.
        Management::RegisterSessionTypes(TypeRegistry::Global());
        RegisterUiTypes(TypeRegistry::Global());
        locked.Watch(lock.OnLock);
        unlocked.Watch(lock.OnUnlock);
    }
    ~GameLockTest() override { Time::SetTimeScale(1); }
    // Runs frames until the smooth change ends; answers the frames it took.
    int RunChange(int limit = 600) {
        int frames = 0;
        // The limit keeps a change that never ends from hanging the test; the answer is then the
        // limit itself.
        while (lock.IsChanging() && frames < limit) {
            runtime.Frame();
            ++frames;
        }
        return frames;
    }
    GameLock& lock;
    Counter locked, unlocked;
};

TEST_F(GameLockTest, LockFreezesAndUnlockAlwaysRestoresOne) {
    // Starts from a scale other than 1 to show that unlocking sets 1 and doesn't bring back the
    // earlier 0.3.
    Time::SetTimeScale(0.3f);
    lock.Lock();
    EXPECT_EQ(Time::timeScale(), 0);
    EXPECT_EQ(locked.count, 1);
    lock.UnLock();
    EXPECT_EQ(Time::timeScale(), 1);
    EXPECT_EQ(unlocked.count, 1);
}

TEST_F(GameLockTest, ADelayedLockStillFreezesAfterAnUnlock) {
    // Two seconds are about 120 frames at 60 a second. The unlock after 60 doesn't cancel the
    // wait, and the 62 frames after it pass the end with a little to spare.
    lock.Lock(2);
    runtime.RunFrames(60);
    lock.UnLock();
    EXPECT_EQ(locked.count, 0);
    runtime.RunFrames(62);
    EXPECT_EQ(Time::timeScale(), 0);
    EXPECT_EQ(locked.count, 1);
}

TEST_F(GameLockTest, ASmoothChangeEasesOutToItsTargetOnTheScaledClock) {
    lock.SetSmoothTime(0.5f);
    lock.SetTimeScaleSmoothly(0.5f);
    runtime.Frame();
    const float first = Time::timeScale();
    EXPECT_LT(first, 1);
    runtime.Frame();
    // Out-sine: the first steps are the largest.
    EXPECT_GT(1 - first, first - Time::timeScale());
    // Half a second of scaled time passes more slowly than 30 real frames while the scale is below 1.
    EXPECT_GT(RunChange() + 2, 30);
    EXPECT_FLOAT_EQ(Time::timeScale(), 0.5f);
    EXPECT_EQ(locked.count + unlocked.count, 0) << "a smooth change invokes no event";
}

TEST_F(GameLockTest, ASecondChangeStartsWhereTheFirstGotTo) {
    lock.SetTimeScaleSmoothly(0.5f);
    runtime.RunFrames(20);
    const float reached = Time::timeScale();
    // The change must be partly done here; at either end value the restart below would prove
    // nothing.
    ASSERT_LT(reached, 1);
    ASSERT_GT(reached, 0.5f);
    lock.SetTimeScaleSmoothly(1);
    // Starting the second change must not make the scale jump; it moves on from here with the next
    // frame.
    EXPECT_EQ(Time::timeScale(), reached);
    runtime.Frame();
    EXPECT_GT(Time::timeScale(), reached);
    RunChange();
    EXPECT_FLOAT_EQ(Time::timeScale(), 1);
}

TEST_F(GameLockTest, LockAndUnlockDoNotStopASmoothChange) {
    lock.SetTimeScaleSmoothly(0.5f);
    runtime.RunFrames(5);
    lock.Lock();
    EXPECT_TRUE(lock.IsChanging());
    // Lock has just written 0, but the running change writes its own value over it in this frame.
    runtime.Frame();
    EXPECT_GT(Time::timeScale(), 0) << "the change keeps writing the scale";
    lock.UnLock();
    RunChange();
    EXPECT_FLOAT_EQ(Time::timeScale(), 0.5f);
}

TEST_F(GameLockTest, DestroyingTheLockStopsTheChangeAndRestoresOne) {
    lock.SetTimeScaleSmoothly(0.2f);
    runtime.RunFrames(10);
    Destroy(&lock.gameObject());
    runtime.Frame();
    // Destroying the object counts as an unlock and invokes the event, although Lock was never
    // called.
    EXPECT_EQ(unlocked.count, 1);
    EXPECT_EQ(Time::timeScale(), 1);
    // A change that survived its lock would pull the scale towards 0.2 during these frames.
    runtime.RunFrames(60);
    EXPECT_EQ(Time::timeScale(), 1);
}

} // namespace

namespace {

TEST_F(GameLockTest, SceneDataPicksTheLockOverloadByItsArgument) {
    // "Lock" with an argument is the delayed lock; without one, the lock at once.
    const auto problems = LoadInlineScene(runtime, "Locks", R"({"objects": [
        {"name": "Lock", "components": [{"component": "GameLock"}]},
        {"name": "Now", "components": [{"component": "Button",
            "onClick": [{"target": "Lock", "call": "Lock"}]}]},
        {"name": "Later", "components": [{"component": "Button",
            "onClick": [{"target": "Lock", "call": "Lock", "arg": 0.5}]}]}]})");
    // The message is built only when the assertion fails, so problems[0] exists whenever it is
    // read.
    ASSERT_TRUE(problems.empty()) << problems[0].ToString();
    auto* later = runtime.scenes().FindObject("Later")->GetComponent<Engine::Button>();
    later->onClick.Invoke();
    EXPECT_EQ(Time::timeScale(), 1) << "the delayed lock waits";
    // Half a second is 30 frames at 60 a second; one more makes sure the delay has passed.
    runtime.RunFrames(31);
    EXPECT_EQ(Time::timeScale(), 0);
    // Undoes the first freeze, so that the 0 below can only come from the other button.
    Time::SetTimeScale(1);
    runtime.scenes().FindObject("Now")->GetComponent<Engine::Button>()->onClick.Invoke();
    EXPECT_EQ(Time::timeScale(), 0);
}

} // namespace
