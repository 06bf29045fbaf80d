// SPDX-License-Identifier: MIT
// Invoke and connect costs of BoundEvent against a std::function loop, sigc++ and Boost.Signals2 over the
// same listeners.
#include <benchmark/benchmark.h>

#include "core/BoundEvent.h"
#include "core/Component.h"

#include <boost/signals2.hpp>
#include <sigc++/sigc++.h>

#include <functional>
#include <memory>
#include <vector>

using namespace Engine;

namespace {

class Sink : public Component {
public:
    __attribute__((noinline)) void Take(int v) { sum += v; }
    long sum = 0;
};

std::vector<std::unique_ptr<Sink>> MakeSinks(size_t n) {
    std::vector<std::unique_ptr<Sink>> s;
    for (size_t i = 0; i < n; ++i) s.push_back(std::make_unique<Sink>());
    return s;
}

void BM_BoundEventInvoke(benchmark::State& state) {
    auto sinks = MakeSinks(static_cast<size_t>(state.range(0)));
    IntEvent e;
    for (auto& s : sinks) e.AddListener(s.get(), &Sink::Take);
    int v = 0;
    for (auto _ : state) e.Invoke(++v);
    benchmark::DoNotOptimize(sinks[0]->sum);
}

void BM_BoundEventInvokeFixed(benchmark::State& state) {
    auto sinks = MakeSinks(static_cast<size_t>(state.range(0)));
    IntEvent e;
    for (auto& s : sinks) e.AddListener<&Sink::Take>(s.get());
    int v = 0;
    for (auto _ : state) e.Invoke(++v);
    benchmark::DoNotOptimize(sinks[0]->sum);
}

void BM_FunctionLoopInvoke(benchmark::State& state) {
    auto sinks = MakeSinks(static_cast<size_t>(state.range(0)));
    std::vector<std::function<void(int)>> fs;
    for (auto& s : sinks) fs.emplace_back([p = s.get()](int v) { p->Take(v); });
    int v = 0;
    for (auto _ : state) {
        ++v;
        for (auto& f : fs) f(v);
    }
    benchmark::DoNotOptimize(sinks[0]->sum);
}

void BM_SigcInvoke(benchmark::State& state) {
    auto sinks = MakeSinks(static_cast<size_t>(state.range(0)));
    sigc::signal<void(int)> sig;
    for (auto& s : sinks) sig.connect(sigc::mem_fun(*s, &Sink::Take));
    int v = 0;
    for (auto _ : state) sig.emit(++v);
    benchmark::DoNotOptimize(sinks[0]->sum);
}

void BM_BoostInvoke(benchmark::State& state) {
    auto sinks = MakeSinks(static_cast<size_t>(state.range(0)));
    boost::signals2::signal<void(int)> sig;
    for (auto& s : sinks) sig.connect([p = s.get()](int v) { p->Take(v); });
    int v = 0;
    for (auto _ : state) sig(++v);
    benchmark::DoNotOptimize(sinks[0]->sum);
}

constexpr int kConnected = 64;

void BM_BoundEventConnectDisconnect64(benchmark::State& state) {
    auto sinks = MakeSinks(kConnected);
    IntEvent e;
    for (auto _ : state) {
        for (auto& s : sinks) e.AddListener(s.get(), &Sink::Take);
        for (auto& s : sinks) e.RemoveListener(s.get(), &Sink::Take);
    }
    benchmark::DoNotOptimize(e.ListenerCount());
}

void BM_SigcConnectDisconnect64(benchmark::State& state) {
    auto sinks = MakeSinks(kConnected);
    sigc::signal<void(int)> sig;
    std::vector<sigc::connection> cs(kConnected);
    for (auto _ : state) {
        for (size_t i = 0; i < sinks.size(); ++i) cs[i] = sig.connect(sigc::mem_fun(*sinks[i], &Sink::Take));
        for (auto& c : cs) c.disconnect();
    }
    benchmark::DoNotOptimize(sig.size());
}

void BM_BoostConnectDisconnect64(benchmark::State& state) {
    auto sinks = MakeSinks(kConnected);
    boost::signals2::signal<void(int)> sig;
    std::vector<boost::signals2::connection> cs(kConnected);
    for (auto _ : state) {
        for (size_t i = 0; i < sinks.size(); ++i) cs[i] = sig.connect([p = sinks[i].get()](int v) { p->Take(v); });
        for (auto& c : cs) c.disconnect();
    }
    benchmark::DoNotOptimize(sig.num_slots());
}

} // namespace

BENCHMARK(BM_BoundEventInvoke)->Arg(1)->Arg(8)->Arg(64);
BENCHMARK(BM_BoundEventInvokeFixed)->Arg(1)->Arg(8)->Arg(64);
BENCHMARK(BM_FunctionLoopInvoke)->Arg(1)->Arg(8)->Arg(64);
BENCHMARK(BM_SigcInvoke)->Arg(1)->Arg(8)->Arg(64);
BENCHMARK(BM_BoostInvoke)->Arg(1)->Arg(8)->Arg(64);
BENCHMARK(BM_BoundEventConnectDisconnect64);
BENCHMARK(BM_SigcConnectDisconnect64);
BENCHMARK(BM_BoostConnectDisconnect64);
BENCHMARK_MAIN();
