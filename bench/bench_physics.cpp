// SPDX-License-Identifier: MIT
// Our fixed step (FixedUpdate pass, Box2D step, pose write-back, contact dispatch) against b2World::Step alone
// on an identical world built directly with Box2D.
#include "core/Runtime.h"
#include "platform/physics2d/BoxCollider2D.h"
#include "platform/physics2d/Collision2D.h"
#include "platform/physics2d/EdgeCollider2D.h"
#include "platform/physics2d/PhysicsWorld.h"
#include "platform/physics2d/Rigidbody2D.h"

#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <memory>
#include <vector>

using namespace Engine;

namespace {

constexpr int kSteps = 256;
constexpr float kDt = 0.02f;

// Box centres of a pyramid of rows boxes at the base, one metre boxes resting on y = 0.
std::vector<b2Vec2> Pyramid(int rows) {
    std::vector<b2Vec2> out;
    b2Vec2 x(-0.5625f * rows * 0.5f - 7.0f, 0.5f);
    for (int i = 0; i < rows; ++i) {
        b2Vec2 y = x;
        for (int j = i; j < rows; ++j) {
            out.push_back(y);
            y += b2Vec2(1.125f, 0);
        }
        x += b2Vec2(0.5625f, 1.0f);
    }
    return out;
}

// Stacks of ten boxes in twenty columns: 200 bodies that settle and fall asleep.
std::vector<b2Vec2> Stacks() {
    std::vector<b2Vec2> out;
    for (int c = 0; c < 20; ++c)
        for (int r = 0; r < 10; ++r) out.push_back({c * 2.0f - 20, 0.5f + r * 1.0f});
    return out;
}

std::unique_ptr<b2World> DirectWorld(const std::vector<b2Vec2>& boxes, bool sleeping) {
    auto world = std::make_unique<b2World>(b2Vec2(0, -9.81f));
    world->SetAllowSleeping(sleeping);
    b2BodyDef gd;
    b2Body* ground = world->CreateBody(&gd);
    b2EdgeShape edge;
    edge.SetTwoSided({-40, 0}, {40, 0});
    b2FixtureDef ef;
    ef.shape = &edge;
    ef.friction = 0.4f;
    ground->CreateFixture(&ef);
    b2PolygonShape box;
    box.SetAsBox(0.5f, 0.5f);
    for (b2Vec2 p : boxes) {
        b2BodyDef bd;
        bd.type = b2_dynamicBody;
        bd.position = p;
        bd.angularDamping = 0.05f;
        b2Body* b = world->CreateBody(&bd);
        b2FixtureDef fd;
        fd.shape = &box;
        fd.density = 1;
        fd.friction = 0.4f;
        b->CreateFixture(&fd);
    }
    return world;
}

// Takes every contact hook, as a game's component would.
class ContactHooks : public Component {
public:
    void OnCollisionEnter2D(Collision2D& c) override { count += c.contactCount(); }
    void OnCollisionStay2D(Collision2D& c) override { count += c.contactCount(); }
    void OnCollisionExit2D(Collision2D&) override { ++count; }
    int64_t count = 0;
};

struct Scene {
    std::unique_ptr<Runtime> runtime;
    PhysicsWorld* world;
};

Scene OurWorld(const std::vector<b2Vec2>& boxes, bool sleeping, bool hooks) {
    Scene s{std::make_unique<Runtime>(), nullptr};
    s.runtime->SetFrameClock(std::make_unique<ManualFrameClock>(kDt));
    s.world = &s.runtime->Provide(std::make_unique<PhysicsWorld>());
    s.world->SetAllowSleeping(sleeping);
    SceneObject& ground = s.runtime->CreateObject("Ground");
    ground.AddComponent<EdgeCollider2D>().SetPoints({{-40, 0}, {40, 0}});
    for (b2Vec2 p : boxes) {
        SceneObject& o = s.runtime->CreateObject("Box");
        o.transform().SetPosition({p.x, p.y});
        o.AddComponent<Rigidbody2D>();
        o.AddComponent<BoxCollider2D>();
        if (hooks) o.AddComponent<ContactHooks>();
    }
    s.runtime->Frame(); // Starts run here, so the timed frames are steady ones
    return s;
}

void BM_PyramidBox2D(benchmark::State& state) {
    const auto boxes = Pyramid(40);
    for (auto _ : state) {
        state.PauseTiming();
        auto world = DirectWorld(boxes, false);
        state.ResumeTiming();
        for (int i = 0; i < kSteps; ++i) world->Step(kDt, 8, 3);
        state.PauseTiming();
        world.reset();
        state.ResumeTiming();
    }
    state.counters["bodies"] = static_cast<double>(boxes.size());
}

void BM_PyramidPerch(benchmark::State& state) {
    const auto boxes = Pyramid(40);
    for (auto _ : state) {
        state.PauseTiming();
        Scene s = OurWorld(boxes, false, false);
        state.ResumeTiming();
        s.runtime->RunFrames(kSteps);
        state.PauseTiming();
        s.runtime.reset();
        state.ResumeTiming();
    }
    state.counters["bodies"] = static_cast<double>(boxes.size());
}

void BM_SleepingHooksBox2D(benchmark::State& state) {
    const auto boxes = Stacks();
    for (auto _ : state) {
        state.PauseTiming();
        auto world = DirectWorld(boxes, true);
        state.ResumeTiming();
        for (int i = 0; i < kSteps; ++i) world->Step(kDt, 8, 3);
        state.PauseTiming();
        world.reset();
        state.ResumeTiming();
    }
}

void BM_SleepingHooksPerch(benchmark::State& state) {
    const auto boxes = Stacks();
    for (auto _ : state) {
        state.PauseTiming();
        Scene s = OurWorld(boxes, true, state.range(0) != 0);
        state.ResumeTiming();
        s.runtime->RunFrames(kSteps);
        state.PauseTiming();
        int awake = 0;
        for (b2Body* b = s.world->box2d().GetBodyList(); b; b = b->GetNext()) awake += b->IsAwake() ? 1 : 0;
        state.counters["awakeAtEnd"] = awake;
        s.runtime.reset();
        state.ResumeTiming();
    }
}

} // namespace

BENCHMARK(BM_PyramidBox2D)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PyramidPerch)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SleepingHooksBox2D)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SleepingHooksPerch)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
