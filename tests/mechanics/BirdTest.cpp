// SPDX-License-Identifier: MIT
#include "support/GameFixture.h"
#include "support/StandardServices.h"

#include "core/time/Time.h"
#include "mechanics/Bird.h"
#include "mechanics/TiltBack.h"
#include "platform/animation/SkeletonAnimation.h"
#include "platform/physics2d/CircleCollider2D.h"
#include "platform/physics2d/Rigidbody2D.h"

#include <gtest/gtest.h>

using namespace Engine;
using namespace Engine::Testing;
using World::Characters::Bird;

namespace {

// Puts a bird with a body and a circle collider into a runtime that advances 0.02 s a frame, and
// checks its jumps, its fade and its return to its parent. A jump shows at once: velocity and spin
// are read from the body, tilt and facing from the transform. Frames are run where physics, the
// fade or the levelling needs time to act. The time scale is shared by all tests, so the fixture
// puts it back to 1 when it goes.
class BirdTest : public GameTest {
protected:
    BirdTest() {
        ProvideStandardServices(runtime);
        runtime.SetFrameClock(std::make_unique<ManualFrameClock>(0.02));
        SceneObject& o = runtime.CreateObject("Bird");
        body = &o.AddComponent<Rigidbody2D>();
        o.AddComponent<CircleCollider2D>();
        bird = &o.AddComponent<Bird>();
        // Normalised, (1, 1) has components of 0.7071. At the jump speed of 5 that makes 3.5355
        // along both axes, the figure the tests below expect.
        bird->jumpDirection = {1, 1};
    }
    ~BirdTest() override { Time::SetTimeScale(1); }
    void Jump(bool left) { left ? bird->JumpLeft() : bird->JumpRight(); }
    float Tilt() const { return bird->transform().eulerAngles().z; }
    float ScaleX() const { return bird->transform().localScale().x; }

    Rigidbody2D* body = nullptr;
    Bird* bird = nullptr;
};

TEST_F(BirdTest, JumpsSetVelocityFacingTiltAndSpin) {
    struct Case {
        bool left;
        float velocityX, tilt, spin;
    };
    // Angles read back between 0 and 360, so the left jump's tilt of -10 appears as 350. The spin
    // has the opposite sign to the tilt, which turns the bird back towards level.
    const Case cases[] = {{false, 3.5355f, 10, -10}, {true, -3.5355f, 350, 10}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.left ? "left" : "right");
        Jump(c.left);
        EXPECT_NEAR(body->velocity().x, c.velocityX, 1e-4);
        EXPECT_NEAR(body->velocity().y, 3.5355f, 1e-4);
        EXPECT_NEAR(Tilt(), c.tilt, 1e-3);
        EXPECT_NEAR(body->angularVelocity(), c.spin, 1e-4);
        EXPECT_EQ(ScaleX() < 0, c.left) << "a left jump mirrors the bird";
    }
}

TEST_F(BirdTest, TheBodyFliesWhereTheJumpSentIt) {
    bird->JumpLeft();
    runtime.Frame();
    // One 0.02 s step: the jump's velocity with a step of gravity, the spin turning the bird back clockwise.
    const Vector3 p = bird->transform().position();
    EXPECT_NEAR(p.x, -3.5355f * 0.02f, 1e-3);
    // Gravity is taken off before the move: 3.5355 - 0.1962 = 3.3393 m/s, which over 0.02 s is
    // 0.0668. Moving first would give 0.0707, outside the tolerance.
    EXPECT_NEAR(p.y, (3.5355f - 9.81f * 0.02f) * 0.02f, 1e-3);
    EXPECT_NEAR(Tilt(), 350 + 10 * 0.02f, 1e-2);
}

TEST_F(BirdTest, AJumpEndsAtItsTiltWhateverTheTiltBeforeAndNeverFlipsBack) {
    struct Case {
        float before;
        bool left;
        float after;
    };
    // The tilt is set, not added to what was there: a left jump from 40 ends at 350, where adding
    // -10 would end at 30.
    const Case cases[] = {{40, false, 10}, {40, true, 350}, {350, false, 10}, {200, true, 350}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.before);
        bird->transform().SetEulerAngles({0, 0, c.before});
        Jump(c.left);
        EXPECT_NEAR(Tilt(), c.after, 1e-3);
    }
    // The last case was a left jump too, so the bird is already mirrored here. Negating the scale
    // on a jump would turn it round again.
    bird->JumpLeft();
    bird->JumpLeft();
    EXPECT_LT(ScaleX(), 0) << "the facing is set from the absolute value, not toggled";
    EXPECT_FLOAT_EQ(bird->transform().localScale().y, 1);
}

TEST_F(BirdTest, ADirectionTooShortToNormaliseStopsTheBirdButStillTurnsIt) {
    // One direction has no length at all, the other a length of 0.00001, which still counts as
    // none. The tilt, spin and facing of the jump are applied all the same.
    for (Vector2 direction : {Vector2{0, 0}, Vector2{0.00001f, 0}}) {
        SCOPED_TRACE(direction.x);
        // A velocity other than zero beforehand shows that the jump writes zero rather than
        // leaving the body as it was.
        body->SetVelocity({2, 2});
        bird->jumpDirection = direction;
        bird->JumpLeft();
        EXPECT_EQ(body->velocity(), Vector2{});
        EXPECT_NEAR(Tilt(), 350, 1e-3);
        EXPECT_NEAR(body->angularVelocity(), 10, 1e-4);
        EXPECT_LT(ScaleX(), 0);
    }
    // A length of 0.00002 is enough to normalise to (1, 0), so the bird gets the full speed of 5
    // however short the direction was.
    bird->jumpDirection = {0.00002f, 0};
    bird->JumpRight();
    EXPECT_NEAR(body->velocity().x, 5, 1e-4) << "just above the threshold a direction still counts";
}

TEST_F(BirdTest, WithoutABodyJumpsChangeNothing) {
    SceneObject& o = runtime.CreateObject("Bodiless");
    o.transform().SetEulerAngles({0, 0, 40});
    Bird& bodiless = o.AddComponent<Bird>();
    bodiless.jumpDirection = {1, 1};
    bodiless.JumpLeft();
    bodiless.JumpRight();
    // A left jump that went ahead would have left a tilt of 350 and a negative x scale. The
    // missing body stops the jump before either is touched.
    EXPECT_NEAR(o.transform().eulerAngles().z, 40, 1e-3);
    EXPECT_FLOAT_EQ(o.transform().localScale().x, 1);
}

TEST_F(BirdTest, SetColorAlphaFadesTheRigOverATenthOfAScaledSecond) {
    auto& rig = runtime.CreateObject("Rig", &bird->gameObject()).AddComponent<SkeletonAnimation>();
    rig.skeleton().color = {1, 0.5f, 0.25f, 1};
    bird->skeletonAnimation = &rig;
    bird->SetColorAlpha(0);
    // The fade has been started but no frame has run yet, so the alpha must still be exactly 1
    // after twenty frames without scaled time.
    Time::SetTimeScale(0);
    runtime.RunFrames(20);
    EXPECT_FLOAT_EQ(rig.skeleton().color.a, 1) << "the fade stands still while the game is stopped";
    Time::SetTimeScale(1);
    // Two frames are 0.04 s of the 0.1 s fade, so the alpha lies strictly between its ends. Four
    // more bring it to 0.12 s, past the end.
    runtime.RunFrames(2);
    EXPECT_GT(rig.skeleton().color.a, 0);
    EXPECT_LT(rig.skeleton().color.a, 1);
    runtime.RunFrames(4);
    EXPECT_FLOAT_EQ(rig.skeleton().color.a, 0);
    EXPECT_FLOAT_EQ(rig.skeleton().color.g, 0.5f) << "only the alpha changes";

    // The rig goes mid-fade; and a bird without a rig ignores the call.
    bird->SetColorAlpha(1);
    runtime.Frame();
    // No value is left to check once the rig is gone. The remaining frames pass if the running
    // fade copes with the loss of its target.
    Destroy(&rig.gameObject());
    runtime.RunFrames(10);
    bird->skeletonAnimation = nullptr;
    bird->SetColorAlpha(0.5f);
    runtime.RunFrames(10);
}

TEST_F(BirdTest, ResetParentReturnsToTheCreationParentWithoutAJump) {
    SceneObject& nest = runtime.CreateObject("Nest");
    nest.transform().SetPosition({-3, 0, 0});
    SceneObject& nested = runtime.CreateObject("Nested bird", &nest);
    nested.transform().SetLocalPosition({1, 1, 0});
    // A kinematic body is not pulled down by gravity in the frame that runs below.
    nested.AddComponent<Rigidbody2D>().SetBodyType(RigidbodyType2D::Kinematic);
    // The nest is already the parent when the component is added, and that is the parent
    // ResetParent has to bring back.
    Bird& nestedBird = nested.AddComponent<Bird>();

    SceneObject& platform = runtime.CreateObject("Platform");
    platform.transform().SetPosition({4, 2, 0});
    // The platform is turned and then moved, so a change of parent that kept the local place
    // instead of the world place would shift the birds visibly.
    platform.transform().SetEulerAngles({0, 0, 30});
    for (auto* o : {&bird->gameObject(), &nested}) o->transform().SetParent(&platform.transform());
    platform.transform().Translate({1, 0, 0});
    runtime.Frame();

    for (Bird* b : {bird, &nestedBird}) {
        SCOPED_TRACE(b->name());
        // Taken right before the call, so whatever the birds moved during the frame does not
        // count.
        const Vector3 before = b->transform().position();
        b->ResetParent();
        EXPECT_NEAR(Vector3::Distance(b->transform().position(), before), 0, 1e-4);
    }
    EXPECT_EQ(bird->transform().parent(), nullptr) << "a bird created at the root goes back to the root";
    EXPECT_EQ(nested.transform().parent(), &nest.transform());
}

} // namespace

namespace {

TEST_F(BirdTest, AFrozenBirdLevelsOutFromEitherTiltAndStaysLevel) {
    // With the rotation frozen the jump's own spin cannot turn the body, which leaves the
    // levelling to TiltBack alone.
    body->SetFreezeRotation(true);
    auto& back = bird->gameObject().AddComponent<Mechanics::TiltBack>();
    back.speed = 10;
    struct Case {
        bool left;
        int frames;
        float tilt;
    };
    // 0.02 s frames at 10 degrees per second: 0.2 degrees a frame from +-10.
    for (const Case& c : {Case{false, 25, 5}, Case{false, 60, 0}, Case{true, 25, 355}, Case{true, 60, 0}}) {
        SCOPED_TRACE(testing::Message() << (c.left ? "left" : "right") << " after " << c.frames);
        Jump(c.left);
        for (int i = 0; i < c.frames; ++i) runtime.Frame();
        // 25 frames take off 5 degrees, so 10 becomes 5 and 350 becomes 355. 60 frames would be
        // worth 12 degrees, more than the tilt, so the bird must stop at level: from the right
        // tilt, overshooting would read as about 358.
        EXPECT_NEAR(Tilt(), c.tilt, 0.05);
    }
}

} // namespace
