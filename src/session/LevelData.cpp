// SPDX-License-Identifier: MIT
#include "session/LevelData.h"

#include "core/registry/TypeBuilder.h"

namespace Management {

// Registers a level record's fields, including the private worms, for which the struct has a
// getter but no setter; a record that sets none keeps the default of 3.
void LevelData::Describe(Engine::TypeBuilder<LevelData>& t) {
    t.Field("worms", &LevelData::worms).Doc("The number of worms the level holds");
    t.Field("required", &LevelData::required).Doc("The worm total needed to play this level; 0 or less means none. Computed at run time by the level grid");
    t.Field("collected", &LevelData::collected).Doc("The most worms collected in this level; restored from the preferences at run time");
}

} // namespace Management
