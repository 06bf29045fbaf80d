// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include "support/Recorder.h"

#include "core/object/SceneObject.h"
#include "core/time/Time.h"
#include "core/tween/Ease.h"
#include "core/tween/Tween.h"
#include "core/tween/TweenEngine.h"
#include "core/tween/Tweens.h"

#include <array>
#include <memory>

using namespace Engine;
using namespace Engine::Testing;

namespace {

// ---- Eases ----

struct EaseCase {
    Ease ease;
    std::array<double, 3> expected; // at t = 0.25, 0.5, 0.8
};

// Worked out independently, in double precision, from the closed forms (Back and Elastic with their defaults,
// the Flash family with 2 flashes and period 0).
const EaseCase kEaseCases[] = {
    {Ease::Linear, {0.25, 0.5, 0.8}},
    {Ease::InSine, {0.0761204675, 0.292893219, 0.690983006}},
    {Ease::OutSine, {0.382683432, 0.707106781, 0.951056516}},
    {Ease::InOutSine, {0.146446609, 0.5, 0.904508497}},
    {Ease::InQuad, {0.0625, 0.25, 0.64}},
    {Ease::OutQuad, {0.4375, 0.75, 0.96}},
    {Ease::InOutQuad, {0.125, 0.5, 0.92}},
    {Ease::InCubic, {0.015625, 0.125, 0.512}},
    {Ease::OutCubic, {0.578125, 0.875, 0.992}},
    {Ease::InOutCubic, {0.0625, 0.5, 0.968}},
    {Ease::InQuart, {0.00390625, 0.0625, 0.4096}},
    {Ease::OutQuart, {0.68359375, 0.9375, 0.9984}},
    {Ease::InOutQuart, {0.03125, 0.5, 0.9872}},
    {Ease::InQuint, {0.0009765625, 0.03125, 0.32768}},
    {Ease::OutQuint, {0.762695312, 0.96875, 0.99968}},
    {Ease::InOutQuint, {0.015625, 0.5, 0.99488}},
    {Ease::InExpo, {0.00552427173, 0.03125, 0.25}},
    {Ease::OutExpo, {0.823223305, 0.96875, 0.99609375}},
    {Ease::InOutExpo, {0.015625, 0.5, 0.9921875}},
    {Ease::InCirc, {0.0317541634, 0.133974596, 0.4}},
    {Ease::OutCirc, {0.661437828, 0.866025404, 0.979795897}},
    {Ease::InOutCirc, {0.0669872981, 0.5, 0.958257569}},
    {Ease::InElastic, {-0.00552427173, -0.0528837405, -0.423069924}},
    {Ease::OutElastic, {0.700844388, 0.97836626, 0.997295782}},
    {Ease::InOutElastic, {0.0257966697, 0.5, 1.01322094}},
    {Ease::InBack, {-0.0641365625, -0.0876975, 0.29419776}},
    {Ease::OutBack, {0.817409688, 1.0876975, 1.04645056}},
    {Ease::InOutBack, {-0.0996818437, 0.5, 1.09255566}},
    {Ease::InBounce, {0.02734375, 0.234375, 0.6975}},
    {Ease::OutBounce, {0.47265625, 0.765625, 0.94}},
    {Ease::InOutBounce, {0.1171875, 0.5, 0.88625}},
    {Ease::Flash, {0.853553391, 0.5, 0.345491503}},
    {Ease::InFlash, {0.213388348, 0.25, 0.276393202}},
    {Ease::OutFlash, {0.890165043, 0.75, 0.869098301}},
    {Ease::InOutFlash, {0.426776695, 0.5, 0.738196601}},
};

TEST(EaseTest, EveryEaseMatchesItsClosedForm) {
    // Compares sizes first, so an ease added without a row stops the test here. Rows must also
    // follow enumerator order closely enough for the name printed on failure to be found by the
    // ease's number.
    ASSERT_EQ(std::size(kEaseCases), std::size(EnumNames<Ease>::entries)) << "an ease is missing from the table";
    const float ts[] = {0.25f, 0.5f, 0.8f};
    for (const EaseCase& c : kEaseCases)
        for (int i = 0; i < 3; ++i)
            EXPECT_NEAR(Evaluate(c.ease, ts[i]), c.expected[i], 2e-6)
                << EnumNames<Ease>::entries[static_cast<int>(c.ease)].first << " at t = " << ts[i];
}

TEST(EaseTest, ParametersShapeBackElasticAndFlash) {
    // The first number can be followed by hand: 1 + (3 + 1) * (-0.5)^3 + 3 * (-0.5)^2 = 1 - 0.5 +
    // 0.75 = 1.25.
    EXPECT_NEAR(Evaluate(Ease::OutBack, 0.5f, 3.0f), 1.25, 1e-6);
    EXPECT_NEAR(Evaluate(Ease::OutElastic, 0.3f, 2.0f, 0.5f), 0.973867884, 1e-5);
    EXPECT_NEAR(Evaluate(Ease::Flash, 0.3f, 3.0f, 0.5f), 0.980573084, 1e-5);
    EXPECT_NEAR(Evaluate(Ease::InOutFlash, 0.6f, 4.0f, -0.5f), 0.977945739, 1e-5);
}

TEST(EaseTest, EndPointsAreExactForEveryEaseAndParameter) {
    const std::pair<float, float> params[] = {{kDefaultOvershoot, 0}, {0.5f, 0.2f}, {3, 1}, {5, -1}, {2.4f, 7}};
    for (const auto& [name, ease] : EnumNames<Ease>::entries)
        for (const auto& [o, p] : params) {
            // Compared exactly, not within a tolerance: the tween tests below expect finished
            // values to equal their end to the last bit.
            EXPECT_EQ(Evaluate(ease, 0, o, p), 0.0f) << name;
            EXPECT_EQ(Evaluate(ease, 1, o, p), 1.0f) << name;
            // Times outside 0 to 1 are held at the nearer end, whatever the overshoot and period
            // are.
            EXPECT_EQ(Evaluate(ease, -0.5f, o, p), 0.0f) << name;
            EXPECT_EQ(Evaluate(ease, 1.5f, o, p), 1.0f) << name;
        }
}

TEST(EaseTest, FlashReachesTheEndOnceForEachFlash) {
    for (int flashes = 1; flashes <= 4; ++flashes)
        for (float period : {-1.0f, 0.0f, 0.7f}) {
            int peaks = 0;
            // Several neighbouring samples lie above 0.999 at one peak. Counting stops after the
            // first and starts again once the value has dropped below 0.5, so each peak counts
            // once.
            bool armed = true;
            // Includes 4000 itself, since t = 1 is a point where the curve reaches the end value.
            for (int i = 0; i <= 4000; ++i) {
                const float v = Evaluate(Ease::Flash, i / 4000.0f, static_cast<float>(flashes), period);
                if (armed && v > 0.999f) {
                    ++peaks;
                    armed = false;
                }
                if (v < 0.5f) armed = true;
            }
            EXPECT_EQ(peaks, flashes) << "period " << period;
        }
    // InFlash's swing grows towards the end and OutFlash's dies out: compare the first and last troughs/peaks.
    EXPECT_LT(Evaluate(Ease::InFlash, 1 / 3.0f, 2), 0.5f);
    EXPECT_NEAR(Evaluate(Ease::OutFlash, 2 / 3.0f, 2), 2 / 3.0f, 1e-5);
}

// ---- Tweens ----

class TweenTest : public RuntimeTest {
protected:
    // The getter and setter work on the fixture's x, so several of these tweens share one value.
    // The setter counts its calls, which lets tests tell a missing write from one that repeats the
    // same number.
    TweenHandle TweenX(float end, float duration) {
        return Tween::To([this] { return x; }, [this](float v) {
            x = v;
            ++writes;
        }, end, duration);
    }
    TweenEngine& engine() { return runtime.tweens(); }

    float x = 0;
    int writes = 0;
    int completions = 0;
};

TEST_F(TweenTest, FloatTweenFollowsItsEaseFrameByFrameThenCompletesOnce) {
    x = 2;
    TweenHandle h = TweenX(5, 1).OnComplete([this] { ++completions; });
    EXPECT_TRUE(h.IsActive());
    for (int frame = 1; frame < 60; ++frame) {
        runtime.Frame();
        // No ease was set, so this also fixes OutQuad as the default. At frame 30 the ease gives
        // 0.75 and x is 2 + 3 * 0.75 = 4.25.
        EXPECT_NEAR(x, 2 + 3 * Evaluate(Ease::OutQuad, frame / 60.0f), 1e-4) << "frame " << frame;
    }
    EXPECT_EQ(completions, 0);
    // The 60th frame lands on the duration of 1 s, where the end value is written exactly and the
    // callback runs.
    runtime.Frame();
    EXPECT_EQ(x, 5.0f);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(h.IsActive());
    runtime.RunFrames(5);
    EXPECT_EQ(completions, 1);
    // One write for each of the 60 frames: none when the tween is created and none in the 5 frames
    // after it ended.
    EXPECT_EQ(writes, 60);
    EXPECT_EQ(engine().ActiveCount(), 0u);
}

TEST_F(TweenTest, DelayReadsTheStartValueWhenItEnds) {
    TweenHandle h = TweenX(10, 1).SetEase(Ease::Linear).SetDelay(0.5f);
    EXPECT_FALSE(h.IsPlaying());
    runtime.RunFrames(15);
    x = 4; // changed during the delay: the tween must start from here
    // 29 frames in total, one short of the 30 that the 0.5 s delay lasts, so nothing may have been
    // written.
    runtime.RunFrames(14);
    EXPECT_EQ(writes, 0);
    EXPECT_FALSE(h.IsPlaying());
    runtime.RunFrames(16);
    EXPECT_TRUE(h.IsPlaying());
    // After 45 frames 0.25 s of the tween has passed. It goes from 4 to 10, so x is 4 + 6 * 0.25 =
    // 5.5; a start value read at creation would give 2.5.
    EXPECT_NEAR(x, 4 + 6 * 0.25f, 1e-3);
}

TEST_F(TweenTest, RestartLoopsPlayTheirCountThenStop) {
    TweenHandle h = TweenX(1, 0.5f).SetEase(Ease::Linear).SetLoops(3, LoopType::Restart).OnComplete([this] {
        ++completions;
    });
    runtime.RunFrames(45); // halfway through the second play: restarted from the start
    EXPECT_NEAR(x, 0.5f, 1e-3);
    // 89 frames so far. Three plays of 0.5 s need 90, so the tween must live for exactly one more.
    runtime.RunFrames(44);
    EXPECT_TRUE(h.IsActive());
    runtime.Frame();
    EXPECT_EQ(x, 1.0f);
    // The callback belongs to the whole tween and not to each loop, so three plays complete once.
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(h.IsActive());
}

TEST_F(TweenTest, YoyoPlaysForwardThenBackAndEndsWhereItsLastPlayEnds) {
    // Starts at -1 and not 0, so that the middle of a play (0) and the start value (-1) cannot be
    // mistaken for each other.
    float twoPlays = -1;
    float threePlays = -1;
    Tween::To([&] { return twoPlays; }, [&](float v) { twoPlays = v; }, 1.0f, 0.5f)
        .SetEase(Ease::Linear).SetLoops(2, LoopType::Yoyo);
    Tween::To([&] { return threePlays; }, [&](float v) { threePlays = v; }, 1.0f, 0.5f)
        .SetEase(Ease::Linear).SetLoops(3, LoopType::Yoyo);
    runtime.RunFrames(30);
    EXPECT_NEAR(twoPlays, 1, 1e-3);
    runtime.RunFrames(15);
    EXPECT_NEAR(twoPlays, 0, 1e-3); // on its way back
    runtime.RunFrames(15);
    // An even number of yoyo plays ends on the value the tween started from, an odd number on the
    // target. Both are written exactly.
    EXPECT_EQ(twoPlays, -1.0f);
    runtime.RunFrames(30);
    EXPECT_EQ(threePlays, 1.0f);
    EXPECT_EQ(engine().ActiveCount(), 0u);
}

TEST_F(TweenTest, EndlessLoopsKeepGoingUntilKilled) {
    TweenHandle h = TweenX(1, 0.25f).SetEase(Ease::Linear).SetLoops(-1, LoopType::Yoyo).OnComplete([this] {
        ++completions;
    });
    // 1207 frames are 80 plays of 15 frames and 7 more, so x is partway through a forward play and
    // strictly between the ends.
    runtime.RunFrames(60 * 20 + 7);
    EXPECT_TRUE(h.IsActive());
    EXPECT_GT(x, 0.0f);
    EXPECT_LT(x, 1.0f);
    // An endless tween has no last play, yet completing it writes the target and runs the
    // callback.
    h.Kill(true);
    EXPECT_EQ(x, 1.0f);
    EXPECT_EQ(completions, 1);
}

TEST_F(TweenTest, ScaledTweensStandStillAtTimeScaleZeroWhileRealOnesGoOn) {
    float real = 0;
    TweenX(1, 1).SetEase(Ease::Linear);
    Tween::To([&] { return real; }, [&](float v) { real = v; }, 1.0f, 1).SetEase(Ease::Linear)
        .SetUpdate(UpdateMode::Real);
    runtime.RunFrames(15);
    Time::SetTimeScale(0);
    runtime.RunFrames(30);
    // The scaled tween keeps the 0.25 it had before the 30 frames at time scale 0. The real one
    // moved on by 0.5 in them, to 0.75.
    EXPECT_NEAR(x, 0.25f, 1e-3);
    EXPECT_NEAR(real, 0.75f, 1e-3);
    Time::SetTimeScale(1);
    runtime.RunFrames(15);
    EXPECT_NEAR(x, 0.5f, 1e-3);
}

TEST_F(TweenTest, KillLeavesTheValueUnlessAskedToComplete) {
    TweenHandle plain = TweenX(1, 1).OnComplete([this] { ++completions; });
    float y = 0;
    TweenHandle completed = Tween::To([&] { return y; }, [&](float v) { y = v; }, 8.0f, 1).OnComplete([this] {
        ++completions;
    });
    runtime.RunFrames(20);
    // Remembers where x stood, since a kill without completing must neither finish the tween nor
    // put the start value back.
    const float midway = x;
    plain.Kill();
    completed.Kill(true);
    EXPECT_EQ(y, 8.0f);
    EXPECT_EQ(completions, 1);
    // The handle is already dead, so asking to complete again must not run the callback a second
    // time.
    completed.Kill(true);
    runtime.RunFrames(60);
    EXPECT_EQ(x, midway);
    EXPECT_EQ(y, 8.0f);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(plain.IsActive());
}

TEST_F(TweenTest, KillCompletingBeforeTheDelayEndsStillLandsOnTheRelativeEnd) {
    x = 3;
    TweenHandle h = TweenX(2, 1).SetRelative().SetDelay(1);
    runtime.RunFrames(10);
    // Only 10 of the 60 delay frames have passed, so the start value has not been taken yet.
    // Completing must still resolve the relative end: 3 + 2 = 5.
    h.Kill(true);
    EXPECT_EQ(x, 5.0f);
}

TEST_F(TweenTest, RelativeEndIsAnOffsetFromTheValueAtTheStart) {
    x = 5;
    TweenX(3, 0.5f).SetRelative().SetDelay(0.25f);
    runtime.RunFrames(5);
    // Changed at frame 5 of the 15-frame delay. The offset applies to this value, giving 10 + 3 =
    // 13 and not 5 + 3 = 8.
    x = 10;
    runtime.RunFrames(60);
    EXPECT_EQ(x, 13.0f);
}

TEST_F(TweenTest, StaleHandlesAreInertAndSlotsAreReused) {
    // A handle that refers to no tween still accepts chained settings and does nothing.
    TweenHandle none;
    none.SetEase(Ease::InBack).Kill(true);
    EXPECT_FALSE(none.IsActive());

    TweenHandle first = TweenX(1, 0.1f);
    runtime.RunFrames(10);
    TweenHandle second = TweenX(2, 1);
    // The first tween ended after 6 frames and its slot went to the second. The index alone
    // therefore cannot tell the two handles apart, and the calls on the old one below must not
    // reach the new tween.
    EXPECT_EQ(second.index(), first.index());
    first.Kill();
    first.SetDelay(3);
    EXPECT_TRUE(second.IsActive());
    runtime.RunFrames(60);
    // A delay of 3 s leaking through the stale handle would have kept x from arriving within these
    // 60 frames.
    EXPECT_EQ(x, 2.0f);
}

TEST_F(TweenTest, LinkedTweenNeverWritesToADestroyedObjectAndIsReclaimed) {
    SceneObject& obj = runtime.CreateObject("Target");
    TweenHandle h = TweenX(1, 1).SetLink(&obj).OnComplete([this] { ++completions; });
    // No SetLink is called here, yet this tween also ends with the object: the transform shortcut
    // ties itself to its target.
    TweenHandle move = Tweens::MoveTo(obj.transform(), {4, 0, 0}, 1);
    runtime.RunFrames(10);
    const int before = writes;
    runtime.Destroy(&obj);
    runtime.Frame(); // the destroy happens at this frame's end
    const int atDestroy = writes;
    // Tweens update before the destroy at the frame's end, so one last write is expected in that
    // frame and none after it.
    EXPECT_EQ(atDestroy, before + 1);
    runtime.RunFrames(60);
    EXPECT_EQ(writes, atDestroy);
    // Ending because the link died is not completion, so the callback stays silent.
    EXPECT_EQ(completions, 0);
    EXPECT_FALSE(h.IsActive());
    EXPECT_FALSE(move.IsActive());
    EXPECT_EQ(engine().ActiveCount(), 0u);
}

TEST_F(TweenTest, LinkedObjectDestroyedDuringTheDelayIsNeverRead) {
    SceneObject& obj = runtime.CreateObject("Target");
    int reads = 0;
    // The comma expression counts each read before returning 0. The object is gone well before the
    // 30-frame delay ends, so the getter must not run even once.
    Tween::To([&] { return ++reads, 0.0f; }, [](float) {}, 1.0f, 1).SetDelay(0.5f).SetLink(&obj);
    runtime.Destroy(&obj);
    runtime.RunFrames(60);
    EXPECT_EQ(reads, 0);
    EXPECT_EQ(engine().ActiveCount(), 0u);
}

TEST_F(TweenTest, CallbacksMayStartAndKillTweens) {
    TweenHandle next;
    // Runs while the engine is in the middle of an update. It starts a tween, kills them all and
    // starts another, so the engine's list changes under the loop that is walking it.
    TweenX(1, 0.5f).SetEase(Ease::Linear).OnComplete([&] {
        next = TweenX(0, 0.5f).SetEase(Ease::Linear);
        engine().KillAll();
        // The handle from two lines up was just killed; the assignment makes next refer to the
        // surviving tween.
        next = TweenX(0, 0.5f).SetEase(Ease::Linear);
    });
    runtime.RunFrames(30);
    EXPECT_EQ(x, 1.0f);
    EXPECT_TRUE(next.IsActive());
    runtime.RunFrames(15);
    // The surviving tween starts from the 1 that the finished one wrote, and 15 of its 30 frames
    // bring it to 0.5.
    EXPECT_NEAR(x, 0.5f, 1e-3);
}

// The running list closes up behind ended tweens: the ones behind keep their start order (a later tween on the
// same value still writes last) and handles still reach their own tween's settings.
TEST_F(TweenTest, TweensBehindAnEndedOneKeepTheirOrderAndSettings) {
    float first = 0;
    float shared = 0;
    float other = 0;
    // Ends after 6 frames and sits at the front, so the other three have to move up behind it.
    Tween::To(first, 1.0f, 0.1f);
    TweenHandle early = Tween::To([] { return 0.0f; }, [&](float v) { shared = v; }, 10.0f, 1).SetEase(Ease::Linear);
    Tween::To([] { return 0.0f; }, [&](float v) { shared = v; }, 20.0f, 1).SetEase(Ease::Linear);
    TweenHandle last = Tween::To(other, 1.0f, 1).SetEase(Ease::Linear);
    runtime.RunFrames(10);
    EXPECT_EQ(first, 1.0f);
    EXPECT_EQ(engine().ActiveCount(), 3u);
    // Both tweens write shared in each frame. The later one must win: 20 / 6 is about 3.33, while
    // the earlier would leave 10 / 6.
    EXPECT_NEAR(shared, 20 * 10 / 60.0f, 1e-4);
    early.Kill();
    last.SetEase(Ease::InQuad);
    // With the clock stopped, one more frame shows the effect of the kill and the new ease without
    // any progress in time.
    Time::SetTimeScale(0);
    runtime.Frame();
    EXPECT_NEAR(shared, 20 * 10 / 60.0f, 1e-4);
    // The elapsed share is still 1/6, and InQuad squares it to about 0.028. Any other tween
    // picking up the setting would leave this value at 0.167.
    EXPECT_NEAR(other, (10 / 60.0f) * (10 / 60.0f), 1e-4);
    EXPECT_EQ(engine().ActiveCount(), 2u);
}

TEST_F(TweenTest, CapturesAreReleasedWhenTheTweenEnds) {
    auto token = std::make_shared<int>(0);
    TweenX(1, 0.1f).OnComplete([token] {});
    Tween::To([token] { return 0.0f; }, [token](float) {}, 1.0f, 5).Kill();
    // The local copy, the one in OnComplete, and the getter and setter of the killed tween make 4.
    // Kill does not free the callables at once; later frames do.
    EXPECT_EQ(token.use_count(), 4);
    runtime.RunFrames(10);
    EXPECT_EQ(token.use_count(), 1);
}

TEST_F(TweenTest, SettingsChangedWhilePlayingTakeEffectOnTheNextFrame) {
    SceneObject& obj = runtime.CreateObject("Target");
    float eased = 0;
    float real = 0;
    float linked = 0;
    TweenHandle ease = Tween::To(eased, 1.0f, 1).SetEase(Ease::Linear);
    TweenHandle mode = Tween::To(real, 1.0f, 1).SetEase(Ease::Linear);
    TweenHandle link = Tween::To(linked, 1.0f, 1).SetEase(Ease::Linear);
    runtime.RunFrames(15);
    ease.SetEase(Ease::InQuad);
    mode.SetUpdate(UpdateMode::Real);
    link.SetLink(&obj);
    Time::SetTimeScale(0);
    runtime.Frame();
    // 15 of 60 frames give 0.25, and InQuad turns that into 0.0625.
    EXPECT_NEAR(eased, 0.25f * 0.25f, 1e-4); // the clock stood still, the new ease applies at once
    // Switching the clock keeps the 15 frames already played and adds the real one that passed at
    // time scale 0.
    EXPECT_NEAR(real, 16 / 60.0f, 1e-4);
    Time::SetTimeScale(1);
    runtime.Destroy(&obj);
    runtime.Frame();
    // Taken after the frame that ends with the destroy, because the tween may still write once in
    // that frame.
    const float atDestroy = linked;
    runtime.RunFrames(5);
    EXPECT_EQ(linked, atDestroy);
    EXPECT_FALSE(link.IsActive());
    EXPECT_TRUE(ease.IsActive());
}

// The shortcuts take a variable instead of a getter and setter. They write to it for as long as
// the tween lives, so the variable has to outlive the tween.
TEST_F(TweenTest, VariableShortcutsWriteTheirTargetThroughEveryPlay) {
    float f = 2;
    Vector3 v{1, 1, 1};
    Tween::To(f, 4.0f, 0.5f).SetEase(Ease::Linear).SetLoops(2, LoopType::Yoyo).OnComplete([this] { ++completions; });
    Tween::To(v, Vector3{3, 1, 1}, 0.5f).SetEase(Ease::Linear);
    runtime.RunFrames(15);
    EXPECT_NEAR(f, 3, 1e-3);
    EXPECT_NEAR(v.x, 2, 1e-3);
    // 45 frames: the first tween is halfway through its second, backward play, and the other
    // finished 15 frames ago.
    runtime.RunFrames(30);
    EXPECT_NEAR(f, 3, 1e-3); // halfway back
    EXPECT_EQ(v.x, 3.0f);
    runtime.RunFrames(15);
    EXPECT_EQ(f, 2.0f);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(engine().ActiveCount(), 0u);
}

// ---- Shortcuts ----

TEST_F(TweenTest, BlendableRotationsAddUp) {
    Transform& t = runtime.CreateObject("Spinner").transform();
    t.SetLocalEulerAngles({0, 0, 10});
    // Both tweens turn the same transform at once. Each adds its own progress instead of writing
    // an absolute angle; otherwise the one updated last would undo the other.
    Tweens::RotateBy(t, {0, 0, 90}, 1);
    Tweens::RotateBy(t, {0, 0, 45}, 0.5f).SetEase(Ease::Linear);
    runtime.RunFrames(30);
    // Halfway, OutQuad gives 0.75 of the 90 degrees and the shorter tween has done all its 45: 10
    // + 67.5 + 45 = 122.5.
    EXPECT_NEAR(t.localEulerAngles().z, 10 + 90 * Evaluate(Ease::OutQuad, 0.5f) + 45, 1e-2);
    runtime.RunFrames(30);
    EXPECT_NEAR(t.localEulerAngles().z, 145, 1e-2);
}

TEST_F(TweenTest, RotateModes) {
    Transform& fast = runtime.CreateObject("Fast").transform();
    Transform& beyond = runtime.CreateObject("Beyond").transform();
    Transform& added = runtime.CreateObject("Added").transform();
    Transform& relative = runtime.CreateObject("Relative").transform();
    // These two start at 30 because their modes add to the current rotation. The first two start
    // at 0 and aim at a fixed angle.
    added.SetEulerAngles({0, 0, 30});
    relative.SetEulerAngles({0, 0, 30});
    Tweens::RotateTo(fast, {0, 0, 270}, 1).SetEase(Ease::Linear);
    Tweens::RotateTo(beyond, {0, 0, 720}, 1, RotateMode::FastBeyond360).SetEase(Ease::Linear);
    Tweens::RotateTo(added, {0, 0, 400}, 1, RotateMode::WorldAxisAdd).SetEase(Ease::Linear);
    Tweens::RotateTo(relative, {0, 0, 50}, 1, RotateMode::FastBeyond360).SetRelative().SetEase(Ease::Linear);
    runtime.RunFrames(15);
    EXPECT_NEAR(fast.eulerAngles().z, 360 - 22.5f, 1e-2); // the short way round, backwards
    // 720 degrees is two full turns. A quarter of the time gives 180, where a shortest-way
    // rotation would not move at all.
    EXPECT_NEAR(beyond.eulerAngles().z, 180, 1e-2);
    // 30 + 400 * 0.25 = 130. At the end 430 degrees reads as 70.
    EXPECT_NEAR(added.eulerAngles().z, 130, 1e-2);
    runtime.RunFrames(45);
    EXPECT_NEAR(fast.eulerAngles().z, 270, 1e-2);
    EXPECT_NEAR(beyond.eulerAngles().z, 0, 1e-2);
    EXPECT_NEAR(added.eulerAngles().z, 70, 1e-2);
    // With SetRelative the 50 is an offset from the start, so 30 + 50 = 80.
    EXPECT_NEAR(relative.eulerAngles().z, 80, 1e-2);
}

TEST_F(TweenTest, PathMovesAtConstantSpeedThroughItsWaypoints) {
    Transform& t = runtime.CreateObject("Walker").transform();
    t.SetPosition({1, 0, 0});
    // From (1,0) 3 along x, then 4 up: half the length is 0.5 up the second leg.
    Tweens::PathTo(t, {{4, 0, 0}, {4, 4, 0}}, 1).SetEase(Ease::Linear);
    runtime.RunFrames(15);
    // The path is 3 + 4 = 7 long, so a quarter of the time covers 1.75, from x = 1 to 2.75. Equal
    // time for each leg would already be at 2.5.
    EXPECT_NEAR(t.position().x, 2.75f, 1e-3);
    EXPECT_NEAR(t.position().y, 0, 1e-3);
    runtime.RunFrames(15);
    EXPECT_NEAR(t.position().x, 4, 1e-3);
    // Half the length is 3.5: the 3 of the first leg and 0.5 of the second.
    EXPECT_NEAR(t.position().y, 0.5f, 1e-3);
    runtime.RunFrames(30);
    EXPECT_EQ(t.position(), (Vector3{4, 4, 0}));
}

TEST_F(TweenTest, MoveScaleColourAndFadeShortcuts) {
    SceneObject& obj = runtime.CreateObject("Parent");
    SceneObject& child = runtime.CreateObject("Child", &obj);
    obj.transform().SetPosition({10, 0, 0});
    Color color{1, 0, 0, 1};
    Tweens::MoveTo(child.transform(), {12, 3, 0}, 0.5f);
    Tweens::MoveLocalTo(obj.transform(), {0, 1, 0}, 1);
    // A single number scales all three axes alike; the next call gives each axis its own.
    Tweens::ScaleTo(obj.transform(), 2, 1);
    Tweens::ScaleTo(child.transform(), {1, 3, 1}, 1);
    // This tween and the fade below write the same colour, and the order of the two calls decides
    // whose alpha stays.
    Tweens::ColorTo([&] { return color; }, [&](Color c) { color = c; }, Color{0, 0, 1, 1}, 1);
    Tweens::FadeTo([&] { return color; }, [&](Color c) { color = c; }, 0.0f, 0.5f);
    runtime.RunFrames(30);
    // The fade was started later and so writes last. In the frame where it finishes, its alpha of
    // 0 stands over the 1 from the colour tween.
    EXPECT_EQ(color.a, 0.0f);
    runtime.RunFrames(30);
    EXPECT_EQ(obj.transform().localPosition(), (Vector3{0, 1, 0}));
    EXPECT_EQ(obj.transform().localScale(), (Vector3{2, 2, 2}));
    EXPECT_EQ(child.transform().localScale(), (Vector3{1, 3, 1}));
    EXPECT_EQ(color.b, 1.0f);
    EXPECT_EQ(color.r, 0.0f);
    EXPECT_NEAR(color.a, 1.0f, 1e-6); // the colour tween, updated after the fade, writes its own alpha
}

} // namespace
