// SPDX-License-Identifier: MIT
// What a player feels of a real level, headless in the software renderer at the phone's 1080 x 1920: a whole
// frame of a level with its UI (logic, physics, drawing), and switching from one level to the next (unload, load,
// first frame). Allocations are counted per frame, so a level's steady frames can be seen to allocate nothing.
// The game's own scenes run beside the sample world of the tests (sprites, shapes, a rig, bodies, a HUD).
#include "AllocationCount.h"
#include "GameTypes.h"

#include "core/prefs/PreferencesService.h"
#include "core/frame/Runtime.h"
#include "core/registry/TypeRegistry.h"
#include "core/scene/AssetLoaders.h"
#include "core/scene/GameContent.h"
#include "platform/application/DeviceIdentity.h"
#include "platform/audio/AudioSystem.h"
#include "platform/input/InputSystem.h"
#include "platform/physics2d/PhysicsWorld.h"
#include "platform/render/Screen.h"
#include "platform/render/SdlRenderer.h"
#include "platform/sdk/AdSimulator.h"
#include "platform/sdk/AnalyticsJournal.h"
#include "platform/sdk/AnalyticsReporter.h"
#include "platform/sdk/AttributionSdk.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>

namespace {

using namespace Engine;

constexpr int kWidth = 1080;
constexpr int kHeight = 1920;
// Frames a level runs before it is timed: the bird has fallen in and the first contacts have begun.
constexpr int kSettle = 120;

// The game as `perch run` sets it up, drawing every frame into a headless image.
struct Game {
    explicit Game(const char* dir) {
        Perch::RegisterGameTypes(TypeRegistry::Global(), AssetLoaders::Global());
        runtime.Provide(std::make_unique<Screen>(kWidth, kHeight));
        dataDir = std::filesystem::temp_directory_path() / ("perch-bench-level-" + std::to_string(getpid()));
        runtime.Provide(std::make_unique<DeviceIdentity>(dataDir));
        runtime.Provide(std::make_unique<AudioSystem>(false));
        std::vector<ContentProblem> problems;
        content = LoadGame(dir, runtime, problems);
        runtime.Provide(std::make_unique<PhysicsWorld>())
            .SetSettings(PhysicsSettings::FromBuildSettings(GameContent::Settings(), problems));
        runtime.Provide(std::make_unique<InputSystem>(runtime));
        runtime.Provide(std::make_unique<PreferencesService>());
        auto journal = std::make_shared<AnalyticsJournal>(dataDir);
        runtime.Provide(std::make_unique<AnalyticsReporter>(journal));
        runtime.Provide(std::make_unique<AttributionSdk>(journal));
        runtime.Provide(std::make_unique<AdSimulator>(AdSimulation::FromBuildSettings()));
        if (auto image = SdlRenderer::CreateHeadless(kWidth, kHeight, problems)) runtime.Provide(std::move(image));
    }
    ~Game() {
        runtime.Shutdown();
        std::error_code ec;
        std::filesystem::remove_all(dataDir, ec);
    }
    std::filesystem::path dataDir;
    Runtime runtime;
    GameContent* content = nullptr;
};

void BM_LevelFrame(benchmark::State& state, const char* dir, int level) {
    Game g(dir);
    if (!g.content || !g.runtime.scenes().LoadSceneNow(level)) {
        state.SkipWithError("the level did not load");
        return;
    }
    g.runtime.RunFrames(kSettle);
    const uint64_t before = Perch::AllocationCount();
    for (auto _ : state) g.runtime.Frame();
    state.counters["allocsPerFrame"] =
        benchmark::Counter(static_cast<double>(Perch::AllocationCount() - before) / static_cast<double>(state.iterations()));
}
BENCHMARK_CAPTURE(BM_LevelFrame, GameHome, PERCH_GAME_DIR, 0)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_LevelFrame, GameLevel1, PERCH_GAME_DIR, 1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_LevelFrame, SampleWorld, PERCH_WORLD_DIR, 1)->Unit(benchmark::kMillisecond);

// Alternates between two scenes, each switch a whole frame: the request, unloading, loading, Awakes and the first
// frame drawn.
void BM_LevelSwitch(benchmark::State& state, const char* dir, int from, int to) {
    Game g(dir);
    if (!g.content || !g.runtime.scenes().LoadSceneNow(from)) {
        state.SkipWithError("the level did not load");
        return;
    }
    g.runtime.Frame();
    int next = to;
    for (auto _ : state) {
        if (!g.runtime.scenes().LoadSceneNow(next)) state.SkipWithError("the level did not load");
        g.runtime.Frame();
        next = next == from ? to : from;
    }
}
BENCHMARK_CAPTURE(BM_LevelSwitch, GameLevel1To2, PERCH_GAME_DIR, 1, 2)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_LevelSwitch, SampleHomeToWorld, PERCH_WORLD_DIR, 0, 1)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
