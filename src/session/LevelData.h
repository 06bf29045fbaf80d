// SPDX-License-Identifier: MIT
#pragma once

#include "core/registry/TypeBuilder.h"

namespace Management {

/// One level's record in the level data asset.
struct LevelData {
    /// Worms the level holds, default 3.
    int Worms() const { return worms; }
    /// Worm total needed to play the level; 0 or less: none.
    int required = 0;
    /// Most worms collected in the level.
    int collected = 0;
    int worms = 3;
    static void Describe(Engine::TypeBuilder<LevelData>& t) {
        t.Field("worms", &LevelData::worms);
        t.Field("required", &LevelData::required);
        t.Field("collected", &LevelData::collected);
    }
};

} // namespace Management
