// SPDX-License-Identifier: MIT
// libFuzzer target: arbitrary bytes read as a scene file of the game under game/, through the same parse and load as
// a scene of the build list. Any crash, sanitizer report or broken promise (a faulty scene that leaves objects, a
// problem that names no file) aborts.
#include "core/frame/Runtime.h"
#include "core/prefs/PreferencesService.h"
#include "core/registry/Json.h"
#include "core/scene/SceneManager.h"
#include "core/registry/TypeRegistry.h"
#include "core/scene/AssetLoaders.h"
#include "core/scene/ContentLibrary.h"
#include "core/scene/SceneLoader.h"
#include "GameTypes.h"

#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool registered = [] {
        Perch::RegisterGameTypes(Engine::TypeRegistry::Global(), Engine::AssetLoaders::Global());
        return true;
    }();
    static Engine::Runtime runtime;
    static Engine::PreferencesService& preferences = runtime.Provide(std::make_unique<Engine::PreferencesService>());
    (void)registered;
    (void)preferences;

    const std::string file = "scenes/Fuzz.json";
    std::vector<Engine::ContentProblem> problems;
    const std::optional<Engine::Json> scene = Engine::ContentLibrary::ParseJson(
        std::string_view(reinterpret_cast<const char*>(data), size), file, problems);
    if (!scene) {
        if (problems.empty()) std::abort();
        return 0;
    }
    // A fresh library per input: templates and data assets are read again, so no input depends on an earlier one.
    Engine::ContentLibrary library(PERCH_GAME_DIR);
    Engine::SceneBuilder builder;
    Engine::SceneLoader loader(library);
    problems = loader.ReadScene(*scene, file, builder);
    if (!problems.empty() && !builder.roots().empty()) std::abort();
    for (const Engine::ContentProblem& p : problems)
        if (p.file.empty()) std::abort();
    return 0;
}
