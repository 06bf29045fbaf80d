// SPDX-License-Identifier: MIT
#pragma once

#include "core/registry/JsonFwd.h"

namespace Engine {

class ContentLibrary;
class SceneManager;

/// Every object of every loaded scene, survivors last, depth first: {"objects": [{"scene", "path", "active",
/// "activeInHierarchy", "position", "rotation", "scale" (world; rotation as Euler degrees), "components": [{"type",
/// "enabled", "fields", "properties", "events"}]}]}. References are written as in scene data, by path; assets by
/// their content path when library knows it.
Json DumpObjects(const SceneManager& scenes, const ContentLibrary* library = nullptr);

} // namespace Engine
