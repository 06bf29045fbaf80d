// SPDX-License-Identifier: MIT
#include "support/GameFixture.h"
#include "support/StandardServices.h"

#include "mechanics/Bird.h"
#include "mechanics/FlutterStamina.h"
#include "platform/physics2d/BoxCollider2D.h"
#include "platform/physics2d/CircleCollider2D.h"
#include "platform/physics2d/Rigidbody2D.h"

#include <gtest/gtest.h>

using namespace Engine;
using namespace Engine::Testing;
using World::Characters::Bird;
using World::Characters::FlutterStamina;

namespace {

// Taps a bird with three flaps and a regain time of 0.5 s, and checks how flaps are spent and come
// back. The constructor builds the bird and runs one frame of 0.02 s, so the components have
// started before a test taps. Each test then drives it through Flaps() and frames, and reads the
// flap count from the stamina component and the motion from the rigidbody.
class FlutterStaminaTest : public GameTest {
protected:
    FlutterStaminaTest() {
        ProvideStandardServices(runtime);
        runtime.SetFrameClock(std::make_unique<ManualFrameClock>(0.02));
        SceneObject& o = runtime.CreateObject("Bird");
        body = &o.AddComponent<Rigidbody2D>();
        o.AddComponent<CircleCollider2D>();
        bird = &o.AddComponent<Bird>();
        bird->jumpDirection = {0, 1};
        bird->jumpPower = 5;
        stamina = &o.AddComponent<FlutterStamina>();
        stamina->bird = bird;
        stamina->flaps = 3;
        stamina->regainTime = 0.5f;
        runtime.Frame();
    }

    /// Taps once and answers whether the bird took off upward at the jump's speed.
    bool Flaps() {
        // Every tap starts from a fall of -1, so a leftover upward speed from an earlier flap
        // can't pass for a new one. A tap that works gives jumpDirection (0, 1) times jumpPower 5,
        // hence exactly 5; a refused tap leaves -1.
        body->SetVelocity({0, -1});
        stamina->JumpLeft();
        return body->velocity().y == 5;
    }

    Rigidbody2D* body = nullptr;
    Bird* bird = nullptr;
    FlutterStamina* stamina = nullptr;
};

TEST_F(FlutterStaminaTest, QuickTapsSpendTheFlapsInHandAndATapWithNoneLeftDoesNothing) {
    EXPECT_TRUE(Flaps());
    EXPECT_TRUE(Flaps());
    EXPECT_TRUE(Flaps());
    EXPECT_EQ(stamina->Left(), 0);
    EXPECT_FALSE(Flaps()) << "the tired bird keeps falling";
    EXPECT_EQ(body->velocity().y, -1);
}

TEST_F(FlutterStaminaTest, InTheAirAFlapComesBackEachRegainTime) {
    while (stamina->Left() > 0) Flaps();
    // 0.5 s of flight is 25 steps of 0.02 s; the bird keeps falling, so it never rests.
    for (int i = 0; i < 24; ++i) runtime.Frame();
    // 24 steps make 0.48 s, just short of the regain time. The count is read again only after 26,
    // so rounding in the summed steps can't decide the result.
    EXPECT_EQ(stamina->Left(), 0);
    runtime.Frame();
    runtime.Frame();
    EXPECT_EQ(stamina->Left(), 1);
}

TEST_F(FlutterStaminaTest, ABirdAtRestOnSomethingHasEveryFlapAgain) {
    SceneObject& floor = runtime.CreateObject("Floor");
    floor.transform().SetPosition({0, -3, 0});
    floor.AddComponent<BoxCollider2D>();
    while (stamina->Left() > 0) Flaps();
    body->SetVelocity({0, 0});
    // The cap of 100 frames, 2 s, ends the loop if the flaps never return. Three flaps regained in
    // the air would take 1.5 s, so the count alone doesn't prove a landing; the height below does.
    for (int i = 0; i < 100 && stamina->Left() < 3; ++i) runtime.Frame();
    EXPECT_EQ(stamina->Left(), 3);
    EXPECT_NEAR(body->transform().position().y, -2, 0.05) << "it came down onto the floor first";
}

} // namespace
