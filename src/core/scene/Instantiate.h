// SPDX-License-Identifier: MIT
#pragma once

#include "core/math/Quaternion.h"
#include "core/math/Vector3.h"

namespace Engine {

class SceneObject;
class Template;

/// Copies a live object's tree at a world position and rotation, under parent or at the active scene's root.
/// References inside the tree point into the copy. Its Awake and OnEnable run during the call, its Start before
/// its first Update.
SceneObject& Instantiate(const SceneObject& original, Vector3 position, Quaternion rotation, SceneObject* parent = nullptr);

/// Copies a live object's tree under parent (null: a root of the active scene) keeping its local pose.
SceneObject& Instantiate(const SceneObject& original, SceneObject* parent);
SceneObject& Instantiate(const Template& original, SceneObject* parent);

/// Makes a template's object tree the same way. An empty template makes one empty object.
SceneObject& Instantiate(const Template& original, Vector3 position, Quaternion rotation, SceneObject* parent = nullptr);

} // namespace Engine
