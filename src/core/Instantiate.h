// SPDX-License-Identifier: MIT
#pragma once

namespace Engine {

class SceneObject;

/// Copies a live object with its subtree under parent (null: a root of the active scene); references inside the
/// tree point into the copy. The copy's Awakes and OnEnables run during the call.
SceneObject& Instantiate(SceneObject& original, SceneObject* parent);

} // namespace Engine
