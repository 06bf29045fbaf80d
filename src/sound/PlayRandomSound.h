// SPDX-License-Identifier: MIT
#pragma once

#include "core/object/Component.h"
#include "core/object/Ref.h"
#include "core/registry/TypeBuilderFwd.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"

#include <memory>
#include <vector>

/// Plays a clip picked at random from a list on an audio source, at once or at a fixed time of the audio clock.
class PlayRandomSound : public Engine::Component {
public:
    /// The source that plays.
    Engine::Ref<Engine::AudioSource> audioSource;
    /// The candidates; with none, Play does nothing.
    std::vector<std::shared_ptr<Engine::AudioClip>> clips;
    /// Skip Play while the source is playing, default true.
    bool DontPlayIfIsPlaying = true;
    /// Seconds of the audio clock at which the clip starts when above 0; otherwise (default -1) it starts at once.
    float fixedTime = -1;
    /// Call Play at the first frame, default false.
    bool playOnStart = false;

    /// Makes a randomly picked clip the source's clip and starts it, now or at fixedTime.
    void Play();

    void Start() override;

    static void Describe(Engine::TypeBuilder<PlayRandomSound>& t);
};
