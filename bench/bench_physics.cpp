// SPDX-License-Identifier: MIT
// Our fixed step (FixedUpdate pass, Box2D step, pose write-back, contact dispatch) against b2World::Step on an
// identical world built directly with Box2D: alone where our side has no contact hooks, and with a hand-written
// contact listener that hands out the same enters, stays and exits where ours has them.
#include "core/frame/Runtime.h"
#include "platform/physics2d/BoxCollider2D.h"
#include "platform/physics2d/Collision2D.h"
#include "platform/physics2d/EdgeCollider2D.h"
#include "platform/physics2d/PhysicsWorld.h"
#include "platform/physics2d/Rigidbody2D.h"

#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <algorithm>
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

// What a game written straight on Box2D would keep: per-body hooks reached through the body's user data, begins and
// ends buffered during the step and handed out after it, and a stay for every touching contact.
struct RawHooks {
    __attribute__((noinline)) void Contact(int points) { count += points; }
    int64_t count = 0;
};

class RawContacts : public b2ContactListener {
public:
    void BeginContact(b2Contact* c) override { enters_.push_back(c); }
    void EndContact(b2Contact* c) override { exits_.push_back({Hooks(c->GetFixtureA()), Hooks(c->GetFixtureB())}); }

    void Dispatch(b2World& world) {
        for (auto [a, b] : exits_) {
            if (a) a->Contact(1);
            if (b) b->Contact(1);
        }
        for (b2Contact* c : enters_) Deliver(c);
        std::sort(enters_.begin(), enters_.end());
        for (b2Contact* c = world.GetContactList(); c; c = c->GetNext())
            if (c->IsTouching() && !std::binary_search(enters_.begin(), enters_.end(), c)) Deliver(c);
        enters_.clear();
        exits_.clear();
    }

private:
    static RawHooks* Hooks(b2Fixture* f) { return reinterpret_cast<RawHooks*>(f->GetBody()->GetUserData().pointer); }
    static void Deliver(b2Contact* c) {
        const int points = c->GetManifold()->pointCount;
        if (RawHooks* a = Hooks(c->GetFixtureA())) a->Contact(points);
        if (RawHooks* b = Hooks(c->GetFixtureB())) b->Contact(points);
    }
    std::vector<b2Contact*> enters_;
    std::vector<std::pair<RawHooks*, RawHooks*>> exits_;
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

// Argument 1: with hooks on every box through RawContacts; 0: the step alone.
void BM_SleepingHooksBox2D(benchmark::State& state) {
    const auto boxes = Stacks();
    const bool hooks = state.range(0) != 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto world = DirectWorld(boxes, true);
        RawContacts contacts;
        std::vector<RawHooks> perBody(boxes.size() + 1);
        if (hooks) {
            size_t i = 0;
            for (b2Body* b = world->GetBodyList(); b; b = b->GetNext())
                if (b->GetType() == b2_dynamicBody) b->GetUserData().pointer = reinterpret_cast<uintptr_t>(&perBody[i++]);
            world->SetContactListener(&contacts);
        }
        state.ResumeTiming();
        for (int i = 0; i < kSteps; ++i) {
            world->Step(kDt, 8, 3);
            if (hooks) contacts.Dispatch(*world);
        }
        state.PauseTiming();
        benchmark::DoNotOptimize(perBody.data());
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
BENCHMARK(BM_SleepingHooksBox2D)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SleepingHooksPerch)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
