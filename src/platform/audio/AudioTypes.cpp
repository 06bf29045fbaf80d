// SPDX-License-Identifier: MIT
#include "platform/audio/AudioTypes.h"

#include "core/registry/TypeRegistry.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"

namespace Engine {

// Ties the scene-data names "AudioClip" and "AudioSource" to their C++ classes in the registry the
// caller passes.
void RegisterAudioTypes(TypeRegistry& registry) {
    registry.Register<AudioClip>("AudioClip");
    registry.Register<AudioSource>("AudioSource");
}

} // namespace Engine
