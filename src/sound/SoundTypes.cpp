// SPDX-License-Identifier: MIT
#include "sound/SoundTypes.h"

#include "core/registry/TypeRegistry.h"

namespace Sound {

void RegisterSoundTypes(Engine::TypeRegistry& registry) {}

} // namespace Sound
