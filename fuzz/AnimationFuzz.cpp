// SPDX-License-Identifier: MIT
// Animation clips and skeleton rigs (data assets): any bytes as data/Fuzz.json load as a clip played by an
// Animation, or as a rig played by a SkeletonAnimation, or are refused with a message naming the file; loaded ones
// play for a few frames without crashing.
#include "FuzzSupport.h"

#include "GameTypes.h"
#include "core/prefs/PreferencesService.h"
#include "core/frame/Runtime.h"
#include "core/scene/SceneManager.h"
#include "core/time/Time.h"
#include "core/registry/Json.h"
#include "core/registry/TypeRegistry.h"
#include "core/scene/AssetLoaders.h"
#include "core/scene/ContentLibrary.h"
#include "core/scene/SceneLoader.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace {

const char* const kScenes[] = {
    R"({ "objects": [ { "name": "Clip", "components": [ { "component": "SpriteRenderer" },
        { "component": "Animation", "clip": { "asset": "data/Fuzz.json" } } ],
        "children": [ { "name": "Child", "components": [ { "component": "SpriteRenderer" } ] } ] } ] })",
    R"({ "objects": [ { "name": "Rig", "components": [
        { "component": "SkeletonAnimation", "skeletonData": { "asset": "data/Fuzz.json" }, "animationName": "idle" } ] } ] })",
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // Never destroyed: at exit its scenes would go after the renderers' own static lists already went.
    static Engine::Runtime& runtime = *new Engine::Runtime;
    static std::shared_ptr<Engine::ContentLibrary> library;
    static std::vector<Engine::ContentProblem> problems;
    static std::vector<int> indexes = [] {
        Perch::RegisterGameTypes(Engine::TypeRegistry::Global(), Engine::AssetLoaders::Global());
        runtime.Provide(std::make_unique<Engine::PreferencesService>());
        runtime.SetFrameClock(std::make_unique<Engine::ManualFrameClock>(1.0 / 30));
        std::vector<int> added;
        for (const char* text : kScenes)
            added.push_back(runtime.scenes().AddBuildScene("Fuzz", [scene = Engine::Json::parse(text)](Engine::SceneBuilder& b) {
                problems = Engine::SceneLoader(*library).ReadScene(scene, "scenes/Fuzz.json", b);
                return problems.empty();
            }));
        return added;
    }();
    PerchFuzz::WriteFile(PerchFuzz::ScratchGame() / "data" / "Fuzz.json", data, size);
    for (const int index : indexes) {
        // A fresh library per input: the asset is read again, so no input depends on an earlier one.
        library = std::make_shared<Engine::ContentLibrary>(PerchFuzz::ScratchGame());
        problems.clear();
        const bool loaded = runtime.scenes().LoadSceneNow(index);
        for (const Engine::ContentProblem& p : problems) PerchFuzz::Require(!p.file.empty() && !p.message.empty());
        PerchFuzz::Require(loaded == problems.empty());
        if (loaded) runtime.RunFrames(4);
    }
    return 0;
}
