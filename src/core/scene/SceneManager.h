// SPDX-License-Identifier: MIT
#pragma once

#include "core/event/BoundEvent.h"
#include "core/scene/Scene.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class Runtime;
class SceneObject;

enum class LoadSceneMode { Single, Additive };

/// A scene just placed, as sceneLoaded tells it.
struct LoadedScene {
    const Scene* scene;
    LoadSceneMode mode;
};

/// Collects the objects of a scene being made. Objects made here exist but are not yet in any scene, so no hook
/// runs until the whole scene is placed; a builder dropped without placing leaves nothing behind.
class SceneBuilder {
public:
    /// A new object under parent, or a new root when parent is null.
    SceneObject& CreateObject(std::string name, SceneObject* parent = nullptr);
    /// Adds an already made tree as the last root.
    SceneObject& AddRoot(std::unique_ptr<SceneObject> root);
    /// Makes room for the count components about to be attached to an object made here.
    static void ReserveComponents(SceneObject& object, size_t count);
    std::vector<std::unique_ptr<SceneObject>>& roots() { return roots_; }

private:
    std::vector<std::unique_ptr<SceneObject>> roots_;
};

/// Makes a scene's objects into the builder; answers false (after logging why) when the scene cannot be made.
using SceneFactory = std::function<bool(SceneBuilder&)>;

/// Scenes by build index, the loaded scenes and the active one. Loads asked for during a frame take effect at
/// its end, in the order asked.
class SceneManager {
public:
    explicit SceneManager(Runtime& runtime) : runtime_(runtime) {}
    ~SceneManager();

    static SceneManager& Current();

    /// Appends a scene to the build list; answers its build index.
    int AddBuildScene(std::string name, SceneFactory factory);
    void ClearBuildScenes() { build_.clear(); }
    int sceneCountInBuildSettings() const { return static_cast<int>(build_.size()); }
    /// The build index of a scene by name, or -1.
    int BuildIndexOf(std::string_view name) const;
    const std::string& BuildSceneName(int index) const { return build_.at(static_cast<size_t>(index)).name; }

    /// Asks for a load at the end of this frame. Single replaces every loaded scene but the survivors'.
    void LoadScene(int buildIndex, LoadSceneMode mode = LoadSceneMode::Single);
    void LoadScene(std::string_view name, LoadSceneMode mode = LoadSceneMode::Single);
    /// Loads at once (start-up, tests); answers whether the scene was made.
    bool LoadSceneNow(int buildIndex, LoadSceneMode mode = LoadSceneMode::Single);

    /// The active scene: the last one loaded in Single mode (or a default scene made on demand).
    Scene& GetActiveScene();
    bool HasActiveScene() const { return active_ != nullptr; }
    const std::vector<std::unique_ptr<Scene>>& loadedScenes() const { return loaded_; }
    /// The scene of objects that survive scene loads.
    Scene& survivors();
    /// The survivors' scene if one was made, else null.
    const Scene* survivorsIfAny() const { return survivors_.get(); }
    /// Finds an object by path in any loaded scene, survivors included; first match.
    SceneObject* FindObject(std::string_view path) const;
    /// Moves an object's root into the survivors' scene.
    void DontDestroyOnLoad(SceneObject& object);

    /// Called after each scene is placed and its Awakes ran.
    BoundEvent<LoadedScene> sceneLoaded;
    /// Called with the build index when a load is asked for, before it takes effect at the frame's end: a chance to
    /// prepare its content while the frame goes on.
    IntEvent loadRequested;

    /// Runs the loads asked for this frame (the frame's last step).
    void ProcessRequests();
    bool HasRequests() const { return !requests_.empty(); }

private:
    struct Entry {
        std::string name;
        SceneFactory factory;
    };
    struct Request {
        int index;
        LoadSceneMode mode;
    };

    Runtime& runtime_;
    std::vector<Entry> build_;
    std::vector<Request> requests_;
    std::vector<std::unique_ptr<Scene>> loaded_;
    std::unique_ptr<Scene> survivors_;
    Scene* active_ = nullptr;
};

} // namespace Engine
