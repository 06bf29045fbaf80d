// SPDX-License-Identifier: MIT
#include "core/scene/Template.h"

#include "core/object/SceneObject.h"

namespace Engine {

// Creates and destroys the owned tree where SceneObject is complete, as unique_ptr needs to delete
// it.
Template::Template() = default;
Template::Template(std::string path, std::unique_ptr<SceneObject> prototype)
    : path_(std::move(path)), prototype_(std::move(prototype)) {}
Template::~Template() = default;

} // namespace Engine
