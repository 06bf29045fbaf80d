// SPDX-License-Identifier: MIT
// Invoke and connect costs of BoundEvent against a std::function loop, sigc++ and Boost.Signals2 over the
// same listeners: all of one class, alternating between two classes (as the listeners of a real event are), and
// configured from scene data through the registry; and a loop of direct calls, the floor under any of them.
#include <benchmark/benchmark.h>

#include "core/event/BoundEvent.h"
#include "core/object/Component.h"
#include "core/registry/TypeBuilder.h"
#include "core/registry/TypeInfo.h"
#include "core/registry/TypeRegistry.h"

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
    static void Describe(TypeBuilder<Sink>& t) { t.Operation<&Sink::Take>("Take"); }
};

// A second listener class with the same shape, so that mixed lists call two different functions.
class OtherSink : public Component {
public:
    __attribute__((noinline)) void Take(int v) { sum -= v; }
    long sum = 0;
};

// Argument 0: listener count; argument 1: 1 when listeners alternate between Sink and OtherSink.
struct Sinks {
    explicit Sinks(const benchmark::State& state) : mixed(state.range(1) != 0) {
        for (int64_t i = 0; i < state.range(0); ++i) {
            if (mixed && i % 2) others.push_back(std::make_unique<OtherSink>());
            else sinks.push_back(std::make_unique<Sink>());
        }
    }
    // Visits the listeners in list order: f(Sink*) or f(OtherSink*).
    template <class F>
    void Each(F&& f) {
        size_t s = 0, o = 0;
        for (size_t i = 0; i < sinks.size() + others.size(); ++i) {
            if (mixed && i % 2) f(others[o++].get());
            else f(sinks[s++].get());
        }
    }
    bool mixed;
    std::vector<std::unique_ptr<Sink>> sinks;
    std::vector<std::unique_ptr<OtherSink>> others;
};

void Sizes(benchmark::internal::Benchmark* b) {
    for (int mixed : {0, 1})
        for (int n : {1, 8, 64})
            if (n > 1 || !mixed) b->Args({n, mixed});
}

void BM_BoundEventInvoke(benchmark::State& state) {
    Sinks s(state);
    IntEvent e;
    s.Each([&](auto* p) { e.AddListener(p, &std::remove_pointer_t<decltype(p)>::Take); });
    int v = 0;
    for (auto _ : state) e.Invoke(++v);
    benchmark::DoNotOptimize(s.sinks[0]->sum);
}
BENCHMARK(BM_BoundEventInvoke)->Apply(Sizes);

void BM_BoundEventInvokeFixed(benchmark::State& state) {
    Sinks s(state);
    IntEvent e;
    s.Each([&](auto* p) { e.AddListener<&std::remove_pointer_t<decltype(p)>::Take>(p); });
    int v = 0;
    for (auto _ : state) e.Invoke(++v);
    benchmark::DoNotOptimize(s.sinks[0]->sum);
}
BENCHMARK(BM_BoundEventInvokeFixed)->Apply(Sizes);

void BM_FunctionLoopInvoke(benchmark::State& state) {
    Sinks s(state);
    std::vector<std::function<void(int)>> fs;
    s.Each([&](auto* p) { fs.emplace_back([p](int v) { p->Take(v); }); });
    int v = 0;
    for (auto _ : state) {
        ++v;
        for (auto& f : fs) f(v);
    }
    benchmark::DoNotOptimize(s.sinks[0]->sum);
}
BENCHMARK(BM_FunctionLoopInvoke)->Apply(Sizes);

// The floor of any listener list: a direct call to each listener, with no indirect call at all.
void BM_DirectCallLoop(benchmark::State& state) {
    Sinks s(state);
    int v = 0;
    for (auto _ : state) {
        ++v;
        s.Each([v](auto* p) { p->Take(v); });
    }
    benchmark::DoNotOptimize(s.sinks[0]->sum);
}
BENCHMARK(BM_DirectCallLoop)->Apply(Sizes);

// Listeners as a scene file configures them: each a target and an operation found by name in the registry,
// forwarding the event's argument.
void BM_BoundEventInvokeConfigured(benchmark::State& state) {
    static const bool registered = (TypeRegistry::Global().Register<Sink>("Bench.Sink"), true);
    (void)registered;
    Sinks s(state);
    const OperationInfo* take = TypeInfoFor<Sink>().FindOperation("Take");
    IntEvent e;
    for (auto& p : s.sinks) {
        ConfiguredListener l;
        l.target = p->Handle();
        l.self = p.get();
        l.operation = take;
        l.forwardsArgument = true;
        e.AddConfigured(std::move(l));
    }
    int v = 0;
    for (auto _ : state) e.Invoke(++v);
    benchmark::DoNotOptimize(s.sinks[0]->sum);
}
BENCHMARK(BM_BoundEventInvokeConfigured)->Args({1, 0})->Args({8, 0})->Args({64, 0});

void BM_SigcInvoke(benchmark::State& state) {
    Sinks s(state);
    sigc::signal<void(int)> sig;
    s.Each([&](auto* p) { sig.connect(sigc::mem_fun(*p, &std::remove_pointer_t<decltype(p)>::Take)); });
    int v = 0;
    for (auto _ : state) sig.emit(++v);
    benchmark::DoNotOptimize(s.sinks[0]->sum);
}
BENCHMARK(BM_SigcInvoke)->Apply(Sizes);

using BoostSignal = boost::signals2::signal<void(int)>;
// The same signal without the locking a single-threaded game does not need.
using BoostSignalUnlocked = boost::signals2::signal_type<
    void(int), boost::signals2::keywords::mutex_type<boost::signals2::dummy_mutex>>::type;

template <class Signal>
void BM_BoostInvoke(benchmark::State& state) {
    Sinks s(state);
    Signal sig;
    s.Each([&](auto* p) { sig.connect([p](int v) { p->Take(v); }); });
    int v = 0;
    for (auto _ : state) sig(++v);
    benchmark::DoNotOptimize(s.sinks[0]->sum);
}
BENCHMARK(BM_BoostInvoke<BoostSignal>)->Apply(Sizes);
BENCHMARK(BM_BoostInvoke<BoostSignalUnlocked>)->Apply(Sizes);

constexpr int kConnected = 64;

void BM_BoundEventConnectDisconnect64(benchmark::State& state) {
    std::vector<std::unique_ptr<Sink>> sinks;
    for (int i = 0; i < kConnected; ++i) sinks.push_back(std::make_unique<Sink>());
    IntEvent e;
    for (auto _ : state) {
        for (auto& s : sinks) e.AddListener(s.get(), &Sink::Take);
        for (auto& s : sinks) e.RemoveListener(s.get(), &Sink::Take);
    }
    benchmark::DoNotOptimize(e.ListenerCount());
}
BENCHMARK(BM_BoundEventConnectDisconnect64);

void BM_SigcConnectDisconnect64(benchmark::State& state) {
    std::vector<std::unique_ptr<Sink>> sinks;
    for (int i = 0; i < kConnected; ++i) sinks.push_back(std::make_unique<Sink>());
    sigc::signal<void(int)> sig;
    std::vector<sigc::connection> cs(kConnected);
    for (auto _ : state) {
        for (size_t i = 0; i < sinks.size(); ++i) cs[i] = sig.connect(sigc::mem_fun(*sinks[i], &Sink::Take));
        for (auto& c : cs) c.disconnect();
    }
    benchmark::DoNotOptimize(sig.size());
}
BENCHMARK(BM_SigcConnectDisconnect64);

template <class Signal>
void BM_BoostConnectDisconnect64(benchmark::State& state) {
    std::vector<std::unique_ptr<Sink>> sinks;
    for (int i = 0; i < kConnected; ++i) sinks.push_back(std::make_unique<Sink>());
    Signal sig;
    std::vector<boost::signals2::connection> cs(kConnected);
    for (auto _ : state) {
        for (size_t i = 0; i < sinks.size(); ++i) cs[i] = sig.connect([p = sinks[i].get()](int v) { p->Take(v); });
        for (auto& c : cs) c.disconnect();
    }
    benchmark::DoNotOptimize(sig.num_slots());
}
BENCHMARK(BM_BoostConnectDisconnect64<BoostSignal>);
BENCHMARK(BM_BoostConnectDisconnect64<BoostSignalUnlocked>);

} // namespace

BENCHMARK_MAIN();
