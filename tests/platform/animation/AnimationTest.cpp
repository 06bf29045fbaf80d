// SPDX-License-Identifier: MIT
// Animation players: clips move what they name on the chosen clock; a rig poses its parts and tints them all.
#include "platform/animation/Animation.h"
#include "platform/animation/AnimationClip.h"
#include "platform/animation/SkeletonAnimation.h"
#include "platform/animation/SkeletonData.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/WorldCanvas.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include "support/Recorder.h"

namespace Engine::Testing {
namespace {

// Runs clips and a rig for a known number of frames and compares the resulting poses with values
// worked out by hand. Rise builds the basic clip, whose empty path means the animated object
// itself and whose Y goes from 0 to 2 over its length. Player puts such a clip on a new object and
// starts it on scaled or real time. The rig test draws into a recording canvas to see the world
// matrices and tints that a renderer would be given.
std::shared_ptr<AnimationClip> Rise(WrapMode wrap, float length = 1) {
    auto clip = std::make_shared<AnimationClip>();
    clip->length = length;
    clip->wrapMode = wrap;
    clip->curves.push_back({"", AnimatedProperty::PositionY, {{0, 0}, {length, 2}}});
    return clip;
}

class AnimationTest : public RuntimeTest {
protected:
    Animation& Player(std::shared_ptr<AnimationClip> clip, AnimationUpdateMode mode = AnimationUpdateMode::Scaled) {
        SceneObject& o = runtime.CreateObject("Mover");
        auto& a = o.AddComponent<Animation>();
        // The clock and the clip are set before Play, which applies the starting pose at once.
        a.SetUpdateMode(mode);
        a.SetClip(std::move(clip));
        a.Play();
        return a;
    }
    float Y(const Animation& a) const { return a.transform().localPosition().y; }
};

TEST_F(AnimationTest, AClipMovesItsObjectOnScaledTimeAndNotWhileTheTimeScaleIsZero) {
    Animation& a = Player(Rise(WrapMode::Once));
    // Thirty frames are half a second, half of the one-second clip, so Y is half of 2.
    runtime.RunFrames(30);
    EXPECT_NEAR(Y(a), 1, 1e-4);
    Time::SetTimeScale(0);
    runtime.RunFrames(30);
    EXPECT_NEAR(Y(a), 1, 1e-4);
    Time::SetTimeScale(1);
    // With the 30 frames before the pause this makes 70, ten more than the clip needs. The paused
    // frames do not count.
    runtime.RunFrames(40);
    // Once holds the last pose and stops.
    EXPECT_NEAR(Y(a), 2, 1e-4);
    EXPECT_FALSE(a.isPlaying());
}

TEST_F(AnimationTest, OnRealTimeItMovesWhileTheGameIsPaused) {
    Time::SetTimeScale(0);
    Animation& a = Player(Rise(WrapMode::Once), AnimationUpdateMode::Real);
    runtime.RunFrames(30);
    EXPECT_NEAR(Y(a), 1, 1e-4);
    // The time scale is static state, so it is put back to normal after the check.
    Time::SetTimeScale(1);
}

TEST_F(AnimationTest, WrapModesRepeatAndReturn) {
    struct Case {
        WrapMode wrap;
        double played;
        float expected;
    };
    // On a clip of length 1, Loop keeps the remainder, so 2.0 gives 0 and not 1. PingPong runs
    // back on every second pass: 1.25 becomes 2 - 1.25 = 0.75, while 2.5 is half-way through the
    // third pass, forwards again.
    for (const Case& c : {Case{WrapMode::Once, 1.5, 1}, Case{WrapMode::Loop, 1.25, 0.25f}, Case{WrapMode::Loop, 2.0, 0},
                          Case{WrapMode::PingPong, 1.25, 0.75f}, Case{WrapMode::PingPong, 2.5, 0.5f}}) {
        AnimationClip clip;
        clip.wrapMode = c.wrap;
        EXPECT_NEAR(clip.Wrap(c.played), c.expected, 1e-5) << int(c.wrap) << " at " << c.played;
    }
}

TEST_F(AnimationTest, EasedKeysColoursAndChildFlagsFollowTheClip) {
    auto clip = std::make_shared<AnimationClip>();
    clip->length = 1;
    // The ease on the first key shapes the stretch up to the next one: half-way, InQuad gives 0.5
    // * 0.5 = 0.25.
    clip->curves.push_back({"", AnimatedProperty::PositionX, {{0, 0, Ease::InQuad}, {1, 1}}});
    clip->curves.push_back({"Glow", AnimatedProperty::Alpha, {{0, 1}, {1, 0}}});
    // The path goes through two levels of children. The flag turns on at the key at 0.5, which is
    // just reached after 30 frames.
    clip->curves.push_back({"Glow/Spark", AnimatedProperty::Active, {{0, 0}, {0.5f, 1}}});
    // No child has this name; the curve must be passed over without disturbing the others.
    clip->curves.push_back({"Missing", AnimatedProperty::Rotation, {{0, 0}, {1, 90}}});
    SceneObject& o = runtime.CreateObject("Mover");
    SceneObject& glow = runtime.CreateObject("Glow", &o);
    auto& sprite = glow.AddComponent<SpriteRenderer>();
    SceneObject& spark = runtime.CreateObject("Spark", &glow);
    auto& a = o.AddComponent<Animation>();
    a.SetClip(clip);
    a.Play();
    EXPECT_FALSE(spark.activeSelf()) << "the pose at the start is applied at once";
    runtime.RunFrames(30);
    EXPECT_NEAR(o.transform().localPosition().x, 0.25f, 1e-4);
    EXPECT_NEAR(sprite.color().a, 0.5f, 1e-4);
    EXPECT_TRUE(spark.activeSelf());
}

TEST_F(AnimationTest, EnablingPlaysFromTheStartUnlessPlayAutomaticallyIsOff) {
    SceneObject& o = runtime.CreateObject("Reward");
    // The object is switched off first so that adding the player does not enable it; the later
    // activation is then what starts the clip.
    o.SetActive(false);
    auto& a = o.AddComponent<Animation>();
    a.SetClip(Rise(WrapMode::Loop));
    EXPECT_FALSE(a.isPlaying());
    o.SetActive(true);
    EXPECT_TRUE(a.isPlaying());
    runtime.RunFrames(30);
    a.SetEnabled(false);
    a.SetPlayAutomatically(false);
    // Starting again would put Y back to 0 at once, so the value of 1 checked below shows that
    // enabling did not restart the clip.
    a.SetEnabled(true);
    a.Stop();
    runtime.RunFrames(10);
    EXPECT_NEAR(Y(a), 1, 1e-4) << "stopped, it keeps its pose";
}

// Keeps what a renderer asked to draw.
class RecordingCanvas : public WorldCanvas {
public:
    struct Drawn {
        const Sprite* sprite;
        Affine2D world;
        Color tint;
    };
    // Only the sprite's address is kept, so the sprite must outlive the recording; here the rig
    // holds it.
    void DrawSprite(const Sprite& s, const Affine2D& world, Color tint, bool, bool) override { drawn.push_back({&s, world, tint}); }
    void FillPolygon(std::span<const Vector2>, Color) override {}
    void DrawPolyline(std::span<const Vector2>, bool, float, Color) override {}
    std::vector<Drawn> drawn;
};

TEST_F(AnimationTest, ARigPosesItsPartsOnTheirParentsAndTintsThemAll) {
    auto sprite = std::make_shared<Sprite>(SDL_CreateRGBSurfaceWithFormat(0, 4, 4, 32, SDL_PIXELFORMAT_ARGB8888), "code");
    auto rig = std::make_shared<SkeletonData>();
    rig->parts.push_back({"body", "", sprite, {0, 0}, 0, {1, 1}, Color::White()});
    // The wing names the body as its parent, so its position (1, 0) is measured in the body's
    // turned frame.
    rig->parts.push_back({"wing", "body", sprite, {1, 0}, 0, {1, 1}, {1, 0, 0, 1}});
    // The body turns to 90 degrees at half a second and is back at 0 after one second.
    rig->animations.push_back({"flap", 1, {{"body", SkeletonChannel::Rotation, {{0, 0}, {0.5f, 90}, {1, 0}}}}});
    SceneObject& o = runtime.CreateObject("Bird");
    o.transform().SetPosition({10, 0, 0});
    auto& bird = o.AddComponent<SkeletonAnimation>();
    bird.SetSkeletonData(rig);
    bird.SetAnimationName("flap");

    runtime.RunFrames(30);
    // The body turned 90 degrees carries the wing from (1, 0) to (0, 1).
    const auto poses = bird.PartPoses();
    ASSERT_EQ(poses.size(), 2u);
    EXPECT_NEAR(poses[1].tx, 0, 1e-4);
    EXPECT_NEAR(poses[1].ty, 1, 1e-4);

    bird.skeleton().color = {1, 1, 1, 0.5f};
    RecordingCanvas canvas;
    bird.Draw(canvas);
    ASSERT_EQ(canvas.drawn.size(), 2u);
    // PartPoses is relative to the object, while the canvas gets world matrices: the wing at (0,
    // 1) on an object at x = 10 is drawn at (10, 1).
    EXPECT_NEAR(canvas.drawn[1].world.tx, 10, 1e-4);
    EXPECT_NEAR(canvas.drawn[1].world.ty, 1, 1e-4);
    // The skeleton's colour multiplies each part's own: the red wing (1, 0, 0, 1) times (1, 1, 1,
    // 0.5) keeps its red and takes half the alpha.
    EXPECT_EQ(canvas.drawn[1].tint, (Color{1, 0, 0, 0.5f}));
    EXPECT_EQ(canvas.drawn[0].tint, (Color{1, 1, 1, 0.5f}));

    // The animation loops; an unknown one holds the rest pose.
    runtime.RunFrames(30);
    // Sixty frames in all make one full second, so the body is back at 0 degrees and the wing at
    // (1, 0).
    EXPECT_NEAR(bird.PartPoses()[1].tx, 1, 1e-3);
    bird.SetAnimationName("glide");
    // A quarter of a second into flap the body would stand at 45 degrees and the wing's x near
    // 0.71, so 1 can only be the rest pose.
    runtime.RunFrames(15);
    EXPECT_NEAR(bird.PartPoses()[1].tx, 1, 1e-6);
}

} // namespace
} // namespace Engine::Testing
