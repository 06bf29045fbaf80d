// SPDX-License-Identifier: MIT
#pragma once

#include "core/registry/ValueContexts.h"

#include <memory>
#include <unordered_map>
#include <utility>
#include <vector>

namespace Engine {

class Component;
class SceneBuilder;
class SceneObject;

/// Copies an object tree through the registry: objects with their pose and flags, components made by their type and
/// every described field copied by its value type, configured listeners with their targets. References to anything
/// inside the copied tree point into the copy; references outside it are kept. The copy is unplaced: no hook runs.
class ObjectCopier : public CopyContext {
public:
    /// A new unplaced copy of original's tree. Components of unregistered types are left out (logged).
    std::unique_ptr<SceneObject> Copy(const SceneObject& original);
    Object* Remap(Object* target) override;

private:
    SceneObject& CopyStructure(const SceneObject& src, SceneObject* parent, SceneBuilder& builder);
    void CopyContent(const Component& src, Component& dst);

    std::unordered_map<const Object*, Object*> map_;
    std::vector<std::pair<const Component*, Component*>> components_;
};

} // namespace Engine
