// SPDX-License-Identifier: MIT
// Loading and unloading a generated scene of 5,000 objects with 3 components each (fields, a reference and a
// listener) against reading, parsing and freeing the same file as the ordered JSON the loader reads: the loader
// should cost little beyond the parse it cannot avoid.
#include "core/event/BoundEvent.h"
#include "core/object/Component.h"
#include "core/object/CoreTypes.h"
#include "core/frame/Runtime.h"
#include "core/registry/Json.h"
#include "core/registry/TypeRegistry.h"
#include "core/scene/ContentLibrary.h"
#include "core/scene/SceneLoader.h"

#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

using namespace Engine;

// Compares loading a generated scene through the engine with only reading and parsing it.
// MakeObject writes components whose keys match the names given in the Describe methods, and
// SceneFile assembles them into one file that the file-based benchmarks share through Scene(). The
// parse benchmarks read that file again on each pass, so disk access counts in their times as it
// does in a load. BM_LoadScene registers the component types first, then alternates between the
// big scene and an empty one.
class BenchCounter : public Component {
public:
    int count = 0;
    float speed = 0;
    std::string label;
    static void Describe(TypeBuilder<BenchCounter>& t) {
        t.Field("count", &BenchCounter::count);
        t.Field("speed", &BenchCounter::speed);
        t.Field("label", &BenchCounter::label);
        // Each OnClick listener in the scene names this operation and passes 1 as n, so a click
        // would raise the count of object 7 from 7 to 8; nothing here raises the event.
        t.Operation("Add", +[](BenchCounter& c, int n) { c.count += n; });
    }
};

class BenchButton : public Component {
public:
    Ref<SceneObject> icon;
    BoundEvent<> onClick;
    static void Describe(TypeBuilder<BenchButton>& t) {
        t.Field("icon", &BenchButton::icon);
        t.Event("OnClick", &BenchButton::onClick);
    }
};

class BenchStyle : public Component {
public:
    Color tint;
    Vector3 offset;
    std::vector<int> steps;
    static void Describe(TypeBuilder<BenchStyle>& t) {
        t.Field("tint", &BenchStyle::tint);
        t.Field("offset", &BenchStyle::offset);
        t.Field("steps", &BenchStyle::steps);
    }
};

constexpr int kGroups = 100;
constexpr int kPerGroup = 49; // plus the group object itself: 5,000 objects

// The path serves as both the icon reference and the listener target, so each object refers to
// itself. It must be the full path, since names such as Item0 occur in every group.
Json MakeObject(const std::string& name, const std::string& path, int i) {
    Json counter = {{"component", "BenchCounter"}, {"count", i}, {"speed", i * 0.5}, {"label", "item " + std::to_string(i)}};
    // Json::array keeps the single listener inside a list; the doubled braces around ref make an
    // object with one key.
    Json button = {{"component", "BenchButton"},
                   {"icon", {{"ref", path}}},
                   {"OnClick", Json::array({{{"target", path}, {"call", "Add"}, {"arg", 1}}})}};
    Json style = {{"component", "BenchStyle"}, {"tint", "#336699FF"}, {"offset", {1, 2, 0}}, {"steps", {1, 2, 3}}};
    return {{"name", name}, {"position", {i, 0}}, {"rotation", 15}, {"components", Json::array({counter, button, style})}};
}

struct SceneFile {
    // Initialized before the constructor body runs, which needs both dir and file to write the
    // scene.
    std::filesystem::path dir = std::filesystem::temp_directory_path() / "perch_bench_scene";
    std::string file = "Big.json";
    std::string text;

    SceneFile() {
        Json objects = Json::array();
        // Runs on across groups, so group g gets g * 50 and its child c gets g * 50 + c + 1:
        // Group3/Item7 is number 158, with speed 79.
        int i = 0;
        for (int g = 0; g < kGroups; ++g) {
            const std::string group = "Group" + std::to_string(g);
            Json root = MakeObject(group, group, i++);
            Json children = Json::array();
            for (int c = 0; c < kPerGroup; ++c) {
                const std::string name = "Item" + std::to_string(c);
                children.push_back(MakeObject(name, group + "/" + name, i++));
            }
            root["children"] = std::move(children);
            objects.push_back(std::move(root));
        }
        text = Json{{"objects", std::move(objects)}}.dump();
        std::filesystem::create_directories(dir);
        // The temporary stream closes at the end of this statement, so the text is on disk before
        // Read can open the file.
        std::ofstream(dir / file) << text;
    }
    std::string Read() const {
        std::ifstream in(dir / file);
        std::ostringstream s;
        s << in.rdbuf();
        return s.str();
    }
};

const SceneFile& Scene() {
    // Built on the first call, which each benchmark makes before its timed loop, so generating and
    // writing the file is not measured.
    static SceneFile f;
    return f;
}

void RegisterBenchTypes() {
    TypeRegistry& r = TypeRegistry::Global();
    RegisterCoreTypes(r);
    // The scene file names the component without the Bench. prefix used here.
    r.Register<BenchCounter>("Bench.BenchCounter");
    r.Register<BenchButton>("Bench.BenchButton");
    r.Register<BenchStyle>("Bench.BenchStyle");
}

void BM_ParseOrderedJson(benchmark::State& state) {
    const SceneFile& f = Scene();
    for (auto _ : state) {
        // The document is also destroyed within the pass, so freeing it is part of the measured
        // time.
        Json j = Json::parse(f.Read());
        benchmark::DoNotOptimize(j);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * f.text.size()));
}
BENCHMARK(BM_ParseOrderedJson)->Unit(benchmark::kMillisecond);

// The parse as the content library makes it, with its guard against deep nesting.
void BM_ParseContentLibrary(benchmark::State& state) {
    const SceneFile& f = Scene();
    for (auto _ : state) {
        std::vector<ContentProblem> problems;
        auto j = ContentLibrary::ParseJson(f.Read(), f.file, problems);
        benchmark::DoNotOptimize(j);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * f.text.size()));
}
BENCHMARK(BM_ParseContentLibrary)->Unit(benchmark::kMillisecond);

// The baseline with the library's default type, which keeps object keys sorted instead of in file
// order.
void BM_ParsePlainJson(benchmark::State& state) {
    const SceneFile& f = Scene();
    for (auto _ : state) {
        nlohmann::json j = nlohmann::json::parse(f.Read());
        benchmark::DoNotOptimize(j);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * f.text.size()));
}
BENCHMARK(BM_ParsePlainJson)->Unit(benchmark::kMillisecond);

// The content parser with its nesting bound, over n flat objects: the time per object stays the same as n grows.
void BM_ParseContentJson(benchmark::State& state) {
    // Built in memory before the loop, so unlike the other parse benchmarks this one times no file
    // read.
    std::string text = "{\"objects\": [";
    for (int64_t i = 0; i < state.range(0); ++i)
        text += (i ? ", " : "") + std::string("{\"name\": \"O\", \"position\": [1, 2, 0]}");
    text += "]}";
    for (auto _ : state) {
        std::vector<ContentProblem> problems;
        auto j = ContentLibrary::ParseJson(text, "scenes/Big.json", problems);
        benchmark::DoNotOptimize(j);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
// Four times the objects should take about four times as long, leaving items per second level.
BENCHMARK(BM_ParseContentJson)->Arg(20000)->Arg(80000)->Unit(benchmark::kMillisecond);

// Read, parse, create in limbo, set fields, resolve references, bind listeners and place with Awake/OnEnable;
// then unload it (OnDisable, OnDestroy, freeing) by loading an empty scene.
void BM_LoadScene(benchmark::State& state) {
    RegisterBenchTypes();
    const SceneFile& f = Scene();
    Runtime runtime;
    ContentLibrary library(f.dir);
    // The callback runs on each load of Big and holds library and f by reference, so both must
    // outlive the loop. An empty problem list from LoadScene counts as success.
    const int big = runtime.scenes().AddBuildScene("Big", [&](SceneBuilder& b) {
        return SceneLoader(library).LoadScene(f.file, b).empty();
    });
    const int empty = runtime.scenes().AddBuildScene("Empty", [](SceneBuilder&) { return true; });
    for (auto _ : state) {
        if (!runtime.scenes().LoadSceneNow(big)) state.SkipWithError("the scene did not load");
        // Replacing the big scene inside the timed loop makes one pass a full load and unload, and
        // the next pass starts without the old objects.
        runtime.scenes().LoadSceneNow(empty);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * f.text.size()));
}
BENCHMARK(BM_LoadScene)->Unit(benchmark::kMillisecond);

// A scene of n root objects loaded and unloaded: the time per object stays the same as n grows (unloading once took
// each root from the front of the list, which made it quadratic).
void BM_LoadAndUnloadRoots(benchmark::State& state) {
    RegisterBenchTypes();
    std::string text = "{\"objects\": [";
    for (int64_t i = 0; i < state.range(0); ++i) text += (i ? ", " : "") + std::string("{\"name\": \"O\", \"position\": [1, 2, 0]}");
    text += "]}";
    const Json scene = Json::parse(text);
    Runtime runtime;
    ContentLibrary library(std::filesystem::temp_directory_path());
    const int roots = runtime.scenes().AddBuildScene("Roots", [&](SceneBuilder& b) {
        return SceneLoader(library).ReadScene(scene, "scenes/Roots.json", b).empty();
    });
    const int empty = runtime.scenes().AddBuildScene("Empty", [](SceneBuilder&) { return true; });
    for (auto _ : state) {
        if (!runtime.scenes().LoadSceneNow(roots)) state.SkipWithError("the scene did not load");
        runtime.scenes().LoadSceneNow(empty);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_LoadAndUnloadRoots)->Arg(25000)->Arg(100000)->Unit(benchmark::kMillisecond);

// One object of n keys (a sprite sheet's frames): the time per key stays the same as n grows (the ordered map's own
// insert searched every key before it).
void BM_ParseObjectOfManyKeys(benchmark::State& state) {
    std::string text = "{\"frames\": {";
    for (int64_t i = 0; i < state.range(0); ++i)
        text += (i ? ", " : "") + fmt::format("\"f{}\": {{\"rect\": [0, 0, 1, 1]}}", i);
    text += "}}";
    for (auto _ : state) {
        std::vector<ContentProblem> problems;
        auto j = ContentLibrary::ParseJson(text, "sprites/sheet.sprite.json", problems);
        benchmark::DoNotOptimize(j);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_ParseObjectOfManyKeys)->Arg(25000)->Arg(100000)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
