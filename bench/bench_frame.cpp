// SPDX-License-Identifier: MIT
// One runtime frame over many live components with an Update, against a plain loop of virtual calls.
#include <benchmark/benchmark.h>

#include "core/object/Component.h"
#include "core/frame/Runtime.h"

#include <vector>

using namespace Engine;

namespace {

constexpr int kComponents = 16384;

class Spinner : public Component {
public:
    void Update() override { angle += 1.5f; }
    float angle = 0;
};

void BM_RuntimeFrame(benchmark::State& state) {
    Runtime runtime;
    for (int i = 0; i < kComponents; ++i) runtime.CreateObject("s").AddComponent<Spinner>();
    runtime.Frame(); // the Starts
    for (auto _ : state) runtime.Frame();
    state.SetItemsProcessed(state.iterations() * kComponents);
}

void BM_VirtualUpdateLoop(benchmark::State& state) {
    Runtime runtime;
    std::vector<Component*> all;
    for (int i = 0; i < kComponents; ++i) all.push_back(&runtime.CreateObject("s").AddComponent<Spinner>());
    for (auto _ : state) {
        for (Component* c : all) c->Update();
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * kComponents);
}

} // namespace

BENCHMARK(BM_RuntimeFrame);
BENCHMARK(BM_VirtualUpdateLoop);
BENCHMARK_MAIN();
