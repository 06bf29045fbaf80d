// SPDX-License-Identifier: MIT
#include "core/scene/SceneManager.h"

#include "core/log/Log.h"
#include "core/frame/Runtime.h"
#include "core/object/SceneObject.h"

namespace Engine {

// Places built object trees into live scenes and keeps the list of loaded ones. A factory fills a
// SceneBuilder with unplaced roots; LoadSceneNow moves them into a new Scene and has the runtime
// bring them to life. LoadScene just checks and queues a request, which ProcessRequests carries
// out later. Objects given to DontDestroyOnLoad move to a separate scene outside loaded_, so a
// Single load, which destroys the roots of the loaded scenes, passes them by.
SceneObject& SceneBuilder::CreateObject(std::string name, SceneObject* parent) {
    auto o = std::make_unique<SceneObject>(std::move(name));
    // Taken before the move; the object stays at its heap address whoever owns the pointer.
    SceneObject& ref = *o;
    if (parent) {
        o->parent_ = parent;
        parent->children_.push_back(std::move(o));
    } else {
        roots_.push_back(std::move(o));
    }
    return ref;
}

SceneObject& SceneBuilder::AddRoot(std::unique_ptr<SceneObject> root) {
    SceneObject& ref = *root;
    roots_.push_back(std::move(root));
    return ref;
}

void SceneBuilder::ReserveComponents(SceneObject& object, size_t count) {
    object.components_.reserve(object.components_.size() + count);
}

SceneManager::~SceneManager() = default;

SceneManager& SceneManager::Current() { return Runtime::Current()->scenes(); }

int SceneManager::AddBuildScene(std::string name, SceneFactory factory) {
    build_.push_back({std::move(name), std::move(factory)});
    return static_cast<int>(build_.size()) - 1;
}

// Names need not be unique: the first entry with the name wins.
int SceneManager::BuildIndexOf(std::string_view name) const {
    for (size_t i = 0; i < build_.size(); ++i)
        if (build_[i].name == name) return static_cast<int>(i);
    return -1;
}

void SceneManager::LoadScene(int buildIndex, LoadSceneMode mode) {
    if (buildIndex < 0 || buildIndex >= sceneCountInBuildSettings()) {
        Log::Errorf("Scene with build index {} is not in the build list", buildIndex);
        return;
    }
    requests_.push_back({buildIndex, mode});
    loadRequested.Invoke(buildIndex);
}

void SceneManager::LoadScene(std::string_view name, LoadSceneMode mode) {
    const int i = BuildIndexOf(name);
    if (i < 0) {
        Log::Errorf("Scene \"{}\" is not in the build list", name);
        return;
    }
    LoadScene(i, mode);
}

bool SceneManager::LoadSceneNow(int buildIndex, LoadSceneMode mode) {
    if (buildIndex < 0 || buildIndex >= sceneCountInBuildSettings()) {
        Log::Errorf("Scene with build index {} is not in the build list", buildIndex);
        return false;
    }
    const Entry& entry = build_[static_cast<size_t>(buildIndex)];
    SceneBuilder builder;
    // The factory runs before anything is torn down, so a failed load leaves the current scenes
    // loaded.
    if (!entry.factory(builder)) return false;

    if (mode == LoadSceneMode::Single) {
        // Old scenes go first, with their OnDisable and OnDestroy, before the new scene wakes.
        for (auto& scene : loaded_) runtime_.DestroyAllRoots(*scene);
        loaded_.clear();
        active_ = nullptr;
    }
    loaded_.push_back(std::make_unique<Scene>(buildIndex, entry.name));
    Scene& scene = *loaded_.back();
    // An additive load leaves the active scene alone, even when there is none yet.
    if (mode == LoadSceneMode::Single) active_ = &scene;

    runtime_.SuspendLifecycle();
    for (auto& root : builder.roots()) {
        root->scene_ = &scene;
        root->RefreshActive(true);
        scene.roots_.push_back(std::move(root));
    }
    runtime_.ResumeLifecycle();
    // Every object of the scene exists before the first Awake runs. Index loop: Awake may add roots.
    std::vector<Ref<SceneObject>> placed;
    for (auto& root : scene.roots_) placed.emplace_back(root.get());
    for (auto& r : placed)
        if (SceneObject* o = r.Get()) runtime_.SyncTree(*o);
    sceneLoaded.Invoke({&scene, mode});
    return true;
}

void SceneManager::ProcessRequests() {
    // Loads asked for while these run (in an Awake, say) wait for the next frame's end.
    std::vector<Request> batch = std::move(requests_);
    // A moved-from vector is not promised to be empty, hence the clear.
    requests_.clear();
    for (const Request& r : batch) LoadSceneNow(r.index, r.mode);
}

// Without an active scene, an empty one with build index -1 is made on demand, so callers get a
// valid reference even before the first load.
Scene& SceneManager::GetActiveScene() {
    if (!active_) {
        loaded_.push_back(std::make_unique<Scene>(-1, "Untitled"));
        active_ = loaded_.back().get();
    }
    return *active_;
}

Scene& SceneManager::survivors() {
    if (!survivors_) survivors_ = std::make_unique<Scene>(-1, "DontDestroyOnLoad");
    return *survivors_;
}

SceneObject* SceneManager::FindObject(std::string_view path) const {
    for (auto& s : loaded_)
        if (SceneObject* o = s->Find(path)) return o;
    if (survivors_)
        if (SceneObject* o = survivors_->Find(path)) return o;
    return nullptr;
}

// The whole tree moves: the call climbs to the topmost parent first. Nothing happens for a root
// already among the survivors or not yet in a scene.
void SceneManager::DontDestroyOnLoad(SceneObject& object) {
    SceneObject* root = &object;
    while (root->parent_) root = root->parent_;
    Scene& target = survivors();
    if (root->scene_ == &target || !root->scene_) return;
    std::unique_ptr<SceneObject> owned = root->DetachFromOwner();
    root->scene_ = &target;
    target.roots_.push_back(std::move(owned));
}

} // namespace Engine
