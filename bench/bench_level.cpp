// SPDX-License-Identifier: MIT
// What a player feels of a real level, headless in the software renderer at the phone's 1080 x 1920: a whole
// frame of a level with its UI (logic, physics, drawing), and switching from one level to the next (unload, load,
// first frame). Allocations are counted per frame, so a level's steady frames can be seen to allocate nothing.
// The game's own scenes run beside the sample world of the tests (sprites, shapes, a rig, bodies, a HUD).
#include "AllocationCount.h"
#include "GameHost.h"

#include "core/frame/Runtime.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <unistd.h>

namespace {

using namespace Engine;

// Frames a level runs before it is timed: the bird has fallen in and the first contacts have begun.
constexpr int kSettle = 120;

// The game as `perch run` runs it, from the scene given, drawing every frame into a headless image of the phone's
// 1080 x 1920 (the default screen), its preferences in memory and its other data in a scratch folder.
struct Game {
    Game(const char* dir, int scene)
        : dataDir(std::filesystem::temp_directory_path() / ("perch-bench-level-" + std::to_string(getpid()))) {
        Perch::RunOptions o;
        o.game = dir;
        o.scene = std::to_string(scene);
        o.data = dataDir;
        o.untilQuit = true;
        o.memoryPreferences = true;
        o.drawHeadless = true;
        started = host.Start(o);
    }
    ~Game() {
        host.Stop();
        std::error_code ec;
        std::filesystem::remove_all(dataDir, ec);
    }
    std::filesystem::path dataDir;
    Perch::GameHost host;
    bool started = false;
};

void BM_LevelFrame(benchmark::State& state, const char* dir, int level) {
    Game g(dir, level);
    if (!g.started) {
        state.SkipWithError("the level did not load");
        return;
    }
    for (int i = 0; i < kSettle; ++i) g.host.Step();
    const uint64_t before = Perch::AllocationCount();
    for (auto _ : state) g.host.Step();
    state.counters["allocsPerFrame"] =
        benchmark::Counter(static_cast<double>(Perch::AllocationCount() - before) / static_cast<double>(state.iterations()));
}
BENCHMARK_CAPTURE(BM_LevelFrame, GameHome, PERCH_GAME_DIR, 0)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_LevelFrame, GameLevel1, PERCH_GAME_DIR, 1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_LevelFrame, SampleWorld, PERCH_WORLD_DIR, 1)->Unit(benchmark::kMillisecond);

// Alternates between two scenes, each switch a whole frame: the request, unloading, loading, Awakes and the first
// frame drawn.
void BM_LevelSwitch(benchmark::State& state, const char* dir, int from, int to) {
    Game g(dir, from);
    if (!g.started) {
        state.SkipWithError("the level did not load");
        return;
    }
    g.host.Step();
    int next = to;
    for (auto _ : state) {
        if (!g.host.runtime().scenes().LoadSceneNow(next)) state.SkipWithError("the level did not load");
        g.host.Step();
        next = next == from ? to : from;
    }
}
BENCHMARK_CAPTURE(BM_LevelSwitch, GameLevel1To2, PERCH_GAME_DIR, 1, 2)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_LevelSwitch, SampleHomeToWorld, PERCH_WORLD_DIR, 0, 1)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
