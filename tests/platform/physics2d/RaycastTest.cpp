// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include "PhysicsFixture.h"

#include "platform/physics2d/Physics2D.h"

using namespace Engine;
using namespace Engine::Testing;

namespace {

// Casts rays from the origin along the x axis and checks which collider, body, distance and normal
// Physics2D::Raycast reports. The layer mask, the ray's length and the world's trigger setting
// decide what counts as a hit, and the nearest one left is the answer. Distances run to the near
// face, so a unit box centred at x = 5 is hit at 4.5.
class RaycastTest : public PhysicsTest {
protected:
    // Bodies at x = 5 (layer 0) and x = 10 (layer 8), without gravity.
    void TwoBodies() {
        near = &Box("Near", {5, 0});
        far = &Box("Far", {10, 0});
        far->SetLayer(8);
        for (SceneObject* o : {near, far}) o->GetComponent<Rigidbody2D>()->SetGravityScale(0);
    }
    // Both stay null until TwoBodies has run.
    SceneObject* near = nullptr;
    SceneObject* far = nullptr;
};

TEST_F(RaycastTest, TheMaskPassesOtherLayersAndTheFirstHitWins) {
    TwoBodies();
    // The mask 768 is 256 + 512, layers 8 and 9, so it passes over the near box on layer 0. Layer
    // 9 alone matches nothing.
    struct Case {
        uint32_t mask;
        SceneObject* expected;
        float distance;
    } cases[] = {{Physics2D::AllLayers, near, 4.5f}, {768, far, 9.5f}, {1u << 9, nullptr, 0}};
    for (const Case& c : cases) {
        // The direction has length 2, yet the distances are in world units: its length must not
        // scale them.
        const RaycastHit2D hit = Physics2D::Raycast({0, 0}, {2, 0}, 100, c.mask);
        if (!c.expected) {
            EXPECT_FALSE(hit) << c.mask;
            continue;
        }
        ASSERT_TRUE(hit) << c.mask;
        EXPECT_EQ(hit.collider, c.expected->GetComponent<BoxCollider2D>()) << c.mask;
        EXPECT_EQ(hit.rigidbody, c.expected->GetComponent<Rigidbody2D>()) << c.mask;
        EXPECT_NEAR(hit.distance, c.distance, 0.02f) << c.mask;
        EXPECT_NEAR(hit.point.x, c.distance, 0.02f) << c.mask;
        EXPECT_NEAR(hit.normal.x, -1, 1e-4f) << c.mask;
    }
    EXPECT_FALSE(Physics2D::Raycast({0, 0}, {1, 0}, 4, Physics2D::AllLayers)); // too short
    EXPECT_FALSE(Physics2D::Raycast({0, 0}, {0, 0}, 100, Physics2D::AllLayers));
}

TEST_F(RaycastTest, AStaticColliderInFrontShieldsABodyBehindIt) {
    TwoBodies();
    SceneObject& shield = Box("Shield", {8, 0}, {0.5f, 3}, false);
    shield.SetLayer(8);
    const RaycastHit2D hit = Physics2D::Raycast({0, 0}, {1, 0}, 100, 768);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit.collider, shield.GetComponent<BoxCollider2D>());
    EXPECT_EQ(hit.rigidbody, nullptr);
    // The shield's near face is at 8 - 0.25 = 7.75, ahead of the far box's at 9.5.
    EXPECT_NEAR(hit.distance, 7.75f, 0.02f);
}

TEST_F(RaycastTest, TriggersAreSeenAsTheSettingsSay) {
    TwoBodies();
    SceneObject& zone = Box("Zone", {2, 0}, {1, 1}, false);
    zone.GetComponent<BoxCollider2D>()->SetIsTrigger(true);
    // The zone's face at 1.5 comes before the near box's at 4.5, and default settings let queries
    // hit triggers.
    EXPECT_EQ(Physics2D::Raycast({0, 0}, {1, 0}).collider, zone.GetComponent<BoxCollider2D>());
    PhysicsSettings s;
    s.queriesHitTriggers = false;
    world->SetSettings(s);
    EXPECT_EQ(Physics2D::Raycast({0, 0}, {1, 0}).collider, near->GetComponent<BoxCollider2D>());
}

} // namespace
