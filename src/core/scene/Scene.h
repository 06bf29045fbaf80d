// SPDX-License-Identifier: MIT
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class SceneObject;

/// A loaded scene: its build index, its name and its root objects, in order.
class Scene {
public:
    Scene(int buildIndex, std::string name) : buildIndex_(buildIndex), name_(std::move(name)) {}
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    /// -1 for scenes outside the build list (the survivors' scene, scenes made by code).
    int buildIndex() const { return buildIndex_; }
    const std::string& name() const { return name_; }
    const std::vector<std::unique_ptr<SceneObject>>& roots() const { return roots_; }
    /// A root by name, or an object by path "Root/Child"; first match.
    SceneObject* Find(std::string_view path) const;

private:
    friend class SceneObject;
    friend class Runtime;
    friend class SceneManager;

    int buildIndex_;
    std::string name_;
    std::vector<std::unique_ptr<SceneObject>> roots_;
};

} // namespace Engine
