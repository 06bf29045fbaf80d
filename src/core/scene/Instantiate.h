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

/// Makes a template's object tree the same way. An empty template makes one empty object.
SceneObject& Instantiate(const Template& original, Vector3 position, Quaternion rotation, SceneObject* parent = nullptr);

} // namespace Engine
