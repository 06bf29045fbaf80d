// SPDX-License-Identifier: MIT
#include "session/LevelData.h"

#include "core/registry/TypeBuilder.h"

namespace Management {

// Exposes a level's three numbers to the type registry, including the private worms, which other
// code can only read.
void LevelData::Describe(Engine::TypeBuilder<LevelData>& t) {
    t.Field("worms", &LevelData::worms);
    t.Field("required", &LevelData::required);
    t.Field("collected", &LevelData::collected);
}

} // namespace Management
