// SPDX-License-Identifier: MIT
#include "core/scene/Scene.h"

#include "core/object/SceneObject.h"

namespace Engine {

// Looks a path up among the root objects and hands the part after the first slash to the matching
// root.
Scene::~Scene() = default;

SceneObject* Scene::Find(std::string_view path) const {
    const auto slash = path.find('/');
    const std::string_view first = path.substr(0, slash);
    if (first.ends_with(']')) {
        SceneObject* root = SceneObject::Pick(roots_, first);
        if (!root || slash == std::string_view::npos) return root;
        return root->FindChild(path.substr(slash + 1));
    }
    for (auto& r : roots_) {
        if (r->name() != first) continue;
        if (slash == std::string_view::npos) return r.get();
        // Roots may share a name: for "A/B", a first A without a B is passed over and the next A
        // is tried.
        if (SceneObject* o = r->FindChild(path.substr(slash + 1))) return o;
    }
    return nullptr;
}

} // namespace Engine
