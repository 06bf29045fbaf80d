// SPDX-License-Identifier: MIT
#pragma once

#include <memory>
#include <string>

namespace Engine {

class SceneObject;

/// A template asset: one object tree read from a template file ({"object": {...}}), kept unplaced as the prototype
/// every Instantiate copies. No hook ever runs on the prototype. Shared by every field that names the file.
class Template {
public:
    Template();
    Template(std::string path, std::unique_ptr<SceneObject> prototype);
    ~Template();
    Template(const Template&) = delete;
    Template& operator=(const Template&) = delete;

    /// The content path it was loaded from ("templates/Pointer.json").
    const std::string& path() const { return path_; }
    /// The unplaced tree; null for an empty template.
    const SceneObject* prototype() const { return prototype_.get(); }

private:
    std::string path_;
    std::unique_ptr<SceneObject> prototype_;
};

} // namespace Engine
