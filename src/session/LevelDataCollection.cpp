// SPDX-License-Identifier: MIT
#include "session/LevelDataCollection.h"

#include "core/registry/TypeBuilder.h"

namespace Management {

// Sums and looks up the per-level records. At rejects a negative index before the cast to size_t
// would make it huge, and returns a pointer into the vector, which resizing levels can invalidate.
int LevelDataCollection::GetAllCollected() const {
    int total = 0;
    for (const LevelData& l : levels) total += l.collected;
    return total;
}

LevelData* LevelDataCollection::At(int index) {
    if (index < 0 || static_cast<size_t>(index) >= levels.size()) return nullptr;
    return &levels[static_cast<size_t>(index)];
}

void LevelDataCollection::Describe(Engine::TypeBuilder<LevelDataCollection>& t) { t.Field("levels", &LevelDataCollection::levels).Doc("One entry per level, entry n - 1 for level n: its worm count"); }

} // namespace Management
