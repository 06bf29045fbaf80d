// SPDX-License-Identifier: MIT
#pragma once

#include "core/object/Component.h"
#include "core/registry/TypeBuilderFwd.h"

#include <cstdint>

namespace Management {

/// Loads a scene on top of the loaded ones, at creation or on request.
class LoadAdditiveScene : public Engine::Component {
public:
    /// Load sceneID when the component is made.
    bool onAwake = false;
    /// Build index of the scene to load.
    int32_t sceneID = 0;

    void Awake() override;
    void Load() { Load(sceneID); }
    void Load(int id);

    static void Describe(Engine::TypeBuilder<LoadAdditiveScene>& t);
};

} // namespace Management
