// SPDX-License-Identifier: MIT
#pragma once

#include "core/registry/TypeBuilderFwd.h"
#include "session/LevelData.h"

#include <vector>

namespace Management {

/// The level data asset, loaded once and shared by every scene for the run: entry n - 1 belongs to level n.
struct LevelDataCollection {
    std::vector<LevelData> levels;

    /// The sum of `collected` over all levels (0 for none).
    int GetAllCollected() const;
    /// The entry of a 0-based index, or null outside `levels`.
    LevelData* At(int index);

    static void Describe(Engine::TypeBuilder<LevelDataCollection>& t);
};

} // namespace Management
