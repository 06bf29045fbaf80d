// SPDX-License-Identifier: MIT
#pragma once

#include "core/frame/Runtime.h"
#include "core/registry/Json.h"
#include "core/scene/ContentLibrary.h"
#include "core/scene/ContentProblem.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Engine {

class ContentFileCache;

/// One game's content, owned by the runtime as a service: the build settings of build.json ({"scenes": [...],
/// "settings": {...}}), the scene files in build order and the asset library every scene of the run shares.
class GameContent : public RuntimeService {
public:
    explicit GameContent(std::filesystem::path dir);

    /// The current game's "settings" object (package identifier, keys, ad settings, layer collision matrix);
    /// an empty object when no game was loaded.
    static const Json& Settings();

    /// Reads build.json; answers its problems (none: the scene list is set). The settings are set whenever they are
    /// an object, so that checks of them run beside build.json's other problems.
    std::vector<ContentProblem> ReadBuildSettings();
    /// Appends every scene to the build list, named after its file's stem, in build order. A scene that fails to
    /// build logs its problems, located, and keeps them as lastLoadProblems().
    void RegisterScenes(SceneManager& scenes);
    /// The problems of the last scene built from this content (none when it built), for a caller that reports why a
    /// load failed as records rather than from the log.
    const std::vector<ContentProblem>& lastLoadProblems() const { return lastLoadProblems_; }

    const std::filesystem::path& directory() const { return library_.root(); }
    /// Content paths of the scene files, index 0 the home scene.
    const std::vector<std::string>& scenePaths() const { return scenes_; }
    const Json& settings() const { return settings_; }
    ContentLibrary& library() { return library_; }

private:
    ContentLibrary library_;
    std::vector<std::string> scenes_;
    Json settings_ = Json::object();
    std::vector<ContentProblem> lastLoadProblems_;
};

/// Reads dir/build.json into a GameContent service of runtime and fills its build list. Answers null, with its
/// problems located, when build.json cannot be read.
GameContent* LoadGame(const std::filesystem::path& dir, Runtime& runtime, std::vector<ContentProblem>& problems);

/// Adds line, column and object names to problems whose file under dir holds their JSON pointer.
void LocateProblems(std::vector<ContentProblem>& problems, const std::filesystem::path& dir);
/// The same with the texts of files, which holds those a check already read: none is read again.
void LocateProblems(std::vector<ContentProblem>& problems, ContentFileCache& files);

/// Checks one content file of the game in dir as CheckGame would (a scene, a template under templates/ or a data
/// asset under data/), creating nothing; answers its problems, located.
std::vector<ContentProblem> CheckContentFile(const std::filesystem::path& dir, const std::string& path);

/// A check of a whole game, after its content was read: it adds a ContentProblem for each fault it finds, named by
/// file (relative to the game folder) and JSON pointer, such as {"build.json", "/settings/physics", "expected an
/// object"} or {"scenes/Level3.json", "/objects/4", "...", true} for a warning. CheckGame locates them and prints
/// them with the content's own.
using GameCheck = std::function<void(const GameContent& game, std::vector<ContentProblem>& problems)>;

/// Rules that span the scenes of a game, which no single component's check can see (every level has a goal, the
/// level grid holds every level of the build list): CheckGame shows them each scene of the build list that loads
/// without problems, then asks what they found.
class SceneListRules {
public:
    virtual ~SceneListRules() = default;
    /// One scene of the build list, made and its references resolved; its objects end after the call.
    virtual void Scene(int buildIndex, const std::string& path, const std::vector<std::unique_ptr<SceneObject>>& roots,
                       const ContentLibrary& library) = 0;
    /// After the last scene: appends what the scenes seen break.
    virtual void Finish(const GameContent& content, std::vector<ContentProblem>& out) = 0;
};

/// Reads every scene of the build list and every template (templates/) and data asset (data/) of the game in dir,
/// creating nothing, then runs checks over it; answers every problem found, each once, and the warnings of the
/// components' own checks, of the rules and of the checks given.
std::vector<ContentProblem> CheckGame(const std::filesystem::path& dir, SceneListRules* rules = nullptr,
                                      const std::vector<GameCheck>& checks = {});
/// The same for the game in files.root(), reading each of its JSON files once, through files: the loaders, the
/// walk over the templates' placements and the places of the problems share one read of each.
std::vector<ContentProblem> CheckGame(ContentFileCache& files, SceneListRules* rules = nullptr,
                                      const std::vector<GameCheck>& checks = {});

/// Calls visit with every object entry of value that places a template ({"template": path, ...} in "objects" or
/// "children", at any depth, templates' own "object" included) and its template path. A field's template
/// reference, which Instantiate copies, holds the same key elsewhere and is left out.
void ForEachPlacement(const Json& value, const std::function<void(const Json& entry, const std::string& path)>& visit);

} // namespace Engine
