// SPDX-License-Identifier: MIT
#pragma once

#include "core/frame/Runtime.h"
#include "core/registry/Json.h"
#include "core/scene/ContentLibrary.h"
#include "core/scene/ContentProblem.h"

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace Engine {

/// One game's content, owned by the runtime as a service: the build settings of build.json ({"scenes": [...],
/// "settings": {...}}), the scene files in build order and the asset library every scene of the run shares.
class GameContent : public RuntimeService {
public:
    explicit GameContent(std::filesystem::path dir);

    /// The current game's "settings" object (package identifier, keys, ad settings, layer collision matrix);
    /// an empty object when no game was loaded.
    static const Json& Settings();

    /// Reads build.json; answers its problems (none: the scene list and settings are set).
    std::vector<ContentProblem> ReadBuildSettings();
    /// Appends every scene to the build list, named after its file's stem, in build order.
    void RegisterScenes(SceneManager& scenes);

    const std::filesystem::path& directory() const { return library_.root(); }
    /// Content paths of the scene files, index 0 the home scene.
    const std::vector<std::string>& scenePaths() const { return scenes_; }
    const Json& settings() const { return settings_; }
    ContentLibrary& library() { return library_; }

private:
    ContentLibrary library_;
    std::vector<std::string> scenes_;
    Json settings_ = Json::object();
};

/// Reads dir/build.json into a GameContent service of runtime and fills its build list. Answers null after logging
/// each problem when build.json cannot be read.
GameContent* LoadGame(const std::filesystem::path& dir, Runtime& runtime);

/// Adds line, column and object names to problems whose file under dir holds their JSON pointer.
void LocateProblems(std::vector<ContentProblem>& problems, const std::filesystem::path& dir);

/// Checks one content file of the game in dir as CheckGame would (a scene, a template under templates/ or a data
/// asset under data/), creating nothing; answers its problems, located.
std::vector<ContentProblem> CheckContentFile(const std::filesystem::path& dir, const std::string& path);

/// Reads every scene of the build list and every template (templates/) and data asset (data/) of the game in dir,
/// creating nothing; answers every problem found, each once, and the warnings of the components' own checks.
std::vector<ContentProblem> CheckGame(const std::filesystem::path& dir);

} // namespace Engine
