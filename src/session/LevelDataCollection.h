// SPDX-License-Identifier: MIT
#pragma once

#include "session/LevelData.h"

#include <vector>

namespace Management {

/// The shared level data asset; entry n - 1 belongs to level n.
struct LevelDataCollection {
    std::vector<LevelData> levels;
    /// Sum of collected over all levels.
    int GetAllCollected() const {
        int sum = 0;
        for (const auto& l : levels) sum += l.collected;
        return sum;
    }
    static void Describe(Engine::TypeBuilder<LevelDataCollection>& t) { t.Field("levels", &LevelDataCollection::levels); }
};

} // namespace Management
