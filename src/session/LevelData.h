// SPDX-License-Identifier: MIT
#pragma once

#include "core/registry/TypeBuilderFwd.h"

namespace Management {

/// One level's record in the level data asset.
struct LevelData {
    /// The worm total needed to play this level; 0 or less means none. Computed at run time by the level grid.
    int required = 0;
    /// The most worms collected in this level; restored from the preferences at run time.
    int collected = 0;

    /// The number of worms the level holds.
    int Worms() const { return worms; }

    static void Describe(Engine::TypeBuilder<LevelData>& t);

private:
    int worms = 3;
};

} // namespace Management
