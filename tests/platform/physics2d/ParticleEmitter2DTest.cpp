// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include "PhysicsFixture.h"

#include "platform/physics2d/ParticleEmitter2D.h"

using namespace Engine;
using namespace Engine::Testing;

namespace {

// Fires a burst of particles at a ceiling and checks that the collision mask decides whether they
// hit it or fly through. Hits arrive as a hook on the emitter's own object, where this component
// keeps the name of what was struck.
class ParticleHits : public Component {
public:
    std::vector<std::string> hits;
    void OnParticleCollision(SceneObject& other) override { hits.push_back(other.name()); }
};

class ParticleEmitter2DTest : public PhysicsTest {
protected:
    // An emitter at the origin shooting a burst straight up without gravity, and a ceiling at y = 3.
    ParticleEmitter2D& MakeEmitter(uint32_t mask) {
        ceiling = &Box("Ceiling", {0, 3}, {4, 0.5f}, false);
        ceiling->SetLayer(6);
        SceneObject& o = runtime.CreateObject("Emitter");
        o.AddComponent<BoxCollider2D>(); // its own collider is never hit
        hits = &o.AddComponent<ParticleHits>();
        auto& e = o.AddComponent<ParticleEmitter2D>();
        // With no steady emission, the burst of five is all there is, so the counts are exact.
        e.SetRate(0);
        e.SetCollisionMask(mask);
        e.SetSpreadAngle(0);
        e.SetGravityScale(0);
        // At 0.02 s a frame this is 0.2 units, so the ceiling's underside at 2.75 is reached in
        // about 14 frames.
        e.SetSpeed(10);
        e.SetLifetime(1);
        e.Emit(5);
        return e;
    }
    SceneObject* ceiling = nullptr;
    ParticleHits* hits = nullptr;
};

TEST_F(ParticleEmitter2DTest, ParticlesThatHitAColliderReportItAndDie) {
    auto& e = MakeEmitter(1u << 6);
    EXPECT_EQ(e.particleCount(), 5);
    runtime.RunFrames(20);
    // Five entries for five particles: each reports its hit once.
    EXPECT_EQ(hits->hits, std::vector<std::string>(5, "Ceiling"));
    EXPECT_EQ(e.particleCount(), 0);
}

TEST_F(ParticleEmitter2DTest, ParticlesPassLayersOffTheMaskAndDieOfAge) {
    auto& e = MakeEmitter(1u << 7);
    runtime.RunFrames(20);
    EXPECT_EQ(e.particleCount(), 5);
    EXPECT_GT(e.particles().front().position.y, 3);
    // 60 frames make 1.2 s, past the lifetime of 1 s.
    runtime.RunFrames(40);
    EXPECT_TRUE(hits->hits.empty());
    EXPECT_EQ(e.particleCount(), 0);
}

} // namespace
