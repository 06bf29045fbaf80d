// SPDX-License-Identifier: MIT
#include "sound/SoundTypes.h"

#include "core/registry/TypeRegistry.h"
#include "sound/PlayRandomSound.h"
#include "sound/SoundLayer.h"
#include "sound/SoundManager.h"
#include "sound/VolumeController.h"

namespace Sound {

// Ties four sound component classes to the names scene data gives them, so changing a string here
// cuts off the scenes written with the old one.
void RegisterSoundTypes(Engine::TypeRegistry& registry) {
    registry.Register<SoundLayer>("SoundLayer");
    registry.Register<SoundManager>("SoundManager");
    registry.Register<VolumeController>("VolumeController");
    registry.Register<PlayRandomSound>("PlayRandomSound");
}

} // namespace Sound
