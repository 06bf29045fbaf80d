// SPDX-License-Identifier: MIT
#pragma once

#include "core/frame/Runtime.h"
#include "core/scene/SceneManager.h"
#include "core/registry/Json.h"
#include "core/scene/ContentLibrary.h"
#include "core/scene/SceneLoader.h"

#include <memory>
#include <string>
#include <vector>

namespace Engine::Testing {

/// Loads scene JSON text through the scene loader as the active scene named name, as a scene file of the game
/// would be; answers the problems (none: the scene is loaded, its Awakes and OnEnables have run).
inline std::vector<ContentProblem> LoadInlineScene(Runtime& runtime, const std::string& name, const std::string& text,
                                                   LoadSceneMode mode = LoadSceneMode::Single) {
    // The build list keeps the factory, so it owns what it reads from; a reload reads the same text again.
    auto library = std::make_shared<ContentLibrary>(std::string(PERCH_SOURCE_DIR) + "/game");
    auto problems = std::make_shared<std::vector<ContentProblem>>();
    const int index = runtime.scenes().AddBuildScene(name, [library, problems, name, scene = Json::parse(text)](SceneBuilder& b) {
        *problems = SceneLoader(*library).ReadScene(scene, name + ".json", b);
        return problems->empty();
    });
    runtime.scenes().LoadSceneNow(index, mode);
    return *problems;
}

} // namespace Engine::Testing
