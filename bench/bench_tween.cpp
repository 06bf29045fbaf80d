// SPDX-License-Identifier: MIT
// One frame of 64,000 running float tweens with mixed eases: our TweenEngine, tweeny stepping the same tweens,
// and a hand-written ease-and-lerp loop over arrays; plus the heap allocations of starting a tween on warm pools.
#include <benchmark/benchmark.h>
#include <tweeny.h>

#include "AllocationCount.h"
#include "core/frame/Runtime.h"
#include "core/tween/Ease.h"
#include "core/tween/EaseCurve.h"
#include "core/tween/Tween.h"
#include "core/tween/TweenEngine.h"

#include <cstdint>
#include <vector>

namespace {

using Engine::Ease;

constexpr int kTweens = 64000;
constexpr float kFrame = 1.0f / 60.0f;
// Long enough that no tween ends while the benchmark runs.
constexpr float kDuration = 1.0e5f;
constexpr Ease kEases[] = {Ease::Linear,    Ease::OutQuad,   Ease::InOutSine, Ease::InCubic,
                           Ease::OutElastic, Ease::OutBounce, Ease::InBack,    Ease::InOutExpo};
constexpr int kEaseCount = static_cast<int>(std::size(kEases));

// Each tween stores its value into values[i] by the float& shortcut: a plain store, as tweeny's and the hand
// loop's results are stored below.
void StartOurs(std::vector<float>& values) {
    for (int i = 0; i < kTweens; ++i)
        Engine::Tween::To(values[static_cast<size_t>(i)], 1.0f, kDuration)
            .SetEase(kEases[i % kEaseCount])
            .SetLoops(-1);
}

// The same tweens through a getter/setter pair: one indirect setter call per tween and frame.
void StartOursWithSetter(std::vector<float>& values) {
    for (int i = 0; i < kTweens; ++i) {
        float* v = &values[static_cast<size_t>(i)];
        Engine::Tween::To([v] { return *v; }, [v](float x) { *v = x; }, 1.0f, kDuration)
            .SetEase(kEases[i % kEaseCount])
            .SetLoops(-1);
    }
}

// Per tween and frame (the engine's short step, read from its lane in the dense active list): pick the scaled or
// real step by its flags, advance its double clock and check it against the end of its play, map the clock to the
// play's fraction by a stored scale and offset, evaluate its ease, lerp and store the value. Linked, delayed and
// ending tweens take the full step instead (none of them do here).
void BM_TweenEngine(benchmark::State& state) {
    Engine::Runtime runtime;
    std::vector<float> values(kTweens, 0.0f);
    StartOurs(values);
    Engine::TweenEngine& engine = runtime.tweens();
    for (auto _ : state) {
        engine.Update(kFrame, kFrame);
        benchmark::DoNotOptimize(values.data());
    }
    state.SetItemsProcessed(state.iterations() * kTweens);
}
BENCHMARK(BM_TweenEngine)->Unit(benchmark::kMicrosecond);

void BM_TweenEngineSetter(benchmark::State& state) {
    Engine::Runtime runtime;
    std::vector<float> values(kTweens, 0.0f);
    StartOursWithSetter(values);
    Engine::TweenEngine& engine = runtime.tweens();
    for (auto _ : state) {
        engine.Update(kFrame, kFrame);
        benchmark::DoNotOptimize(values.data());
    }
    state.SetItemsProcessed(state.iterations() * kTweens);
}
BENCHMARK(BM_TweenEngineSetter)->Unit(benchmark::kMicrosecond);

tweeny::tween<float> MakeTweeny(int i) {
    auto t = tweeny::from(0.0f).to(1.0f).during(static_cast<uint32_t>(kDuration * 1000));
    switch (i % kEaseCount) {
        case 0: t.via(tweeny::easing::linear); break;
        case 1: t.via(tweeny::easing::quadraticOut); break;
        case 2: t.via(tweeny::easing::sinusoidalInOut); break;
        case 3: t.via(tweeny::easing::cubicIn); break;
        case 4: t.via(tweeny::easing::elasticOut); break;
        case 5: t.via(tweeny::easing::bounceOut); break;
        case 6: t.via(tweeny::easing::backIn); break;
        default: t.via(tweeny::easing::exponentialInOut); break;
    }
    return t;
}

// Per tween and frame: tweeny's step (advance its clock, find its point, ease and interpolate, run its own step
// callbacks, of which there are none here); its result is stored into values[i].
void BM_Tweeny(benchmark::State& state) {
    std::vector<tweeny::tween<float>> tweens;
    tweens.reserve(kTweens);
    for (int i = 0; i < kTweens; ++i) tweens.push_back(MakeTweeny(i));
    std::vector<float> values(kTweens, 0.0f);
    for (auto _ : state) {
        for (size_t i = 0; i < tweens.size(); ++i) values[i] = tweens[i].step(16u);
        benchmark::DoNotOptimize(values.data());
    }
    state.SetItemsProcessed(state.iterations() * kTweens);
}
BENCHMARK(BM_Tweeny)->Unit(benchmark::kMicrosecond);

// Per tween and frame: advance a float clock, divide it by the duration, evaluate the ease (its constants worked
// out beforehand, as the engine does when the ease is set), lerp and store; no loops, modes, links or ends.
void BM_HandWrittenLoop(benchmark::State& state) {
    std::vector<float> start(kTweens, 0.0f), end(kTweens, 1.0f), elapsed(kTweens, 0.0f), duration(kTweens, kDuration);
    std::vector<Engine::EaseCurve> ease(kTweens);
    for (int i = 0; i < kTweens; ++i) ease[static_cast<size_t>(i)] = Engine::EaseCurve(kEases[i % kEaseCount]);
    std::vector<float> values(kTweens, 0.0f);
    for (auto _ : state) {
        for (size_t i = 0; i < values.size(); ++i) {
            elapsed[i] += kFrame;
            const float e = ease[i].Evaluate(elapsed[i] / duration[i]);
            values[i] = start[i] + (end[i] - start[i]) * e;
        }
        benchmark::DoNotOptimize(values.data());
    }
    state.SetItemsProcessed(state.iterations() * kTweens);
}
BENCHMARK(BM_HandWrittenLoop)->Unit(benchmark::kMicrosecond);

// Starting 64,000 tweens on warm pools; "allocs_per_start" is the heap allocations each start made. Argument 0
// starts them by the float& shortcut, 1 through a getter/setter pair.
void BM_StartTweensWarm(benchmark::State& state) {
    const auto start = state.range(0) == 0 ? StartOurs : StartOursWithSetter;
    Engine::Runtime runtime;
    std::vector<float> values(kTweens, 0.0f);
    start(values);
    runtime.tweens().KillAll();
    uint64_t made = 0;
    for (auto _ : state) {
        const uint64_t before = Perch::AllocationCount();
        start(values);
        made += Perch::AllocationCount() - before;
        state.PauseTiming();
        runtime.tweens().KillAll();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * kTweens);
    state.counters["allocs_per_start"] =
        static_cast<double>(made) / static_cast<double>(state.iterations() * kTweens);
}
BENCHMARK(BM_StartTweensWarm)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
