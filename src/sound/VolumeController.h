// SPDX-License-Identifier: MIT
#pragma once

#include "core/object/Component.h"
#include "core/object/Ref.h"
#include "core/registry/TypeBuilderFwd.h"
#include "core/tween/TweenHandle.h"
#include "platform/audio/AudioSource.h"

#include <string>

class SoundLayer;
class SoundManager;

/// Keeps the audio source on its object at its own volume times the real volume of the sound layer it follows,
/// through every change of the layer tree, and fades its own volume smoothly on request. Without a SoundManager
/// at its first frame it follows no layer and plays at its own volume.
class VolumeController : public Engine::Component {
public:
    /// Lookup path of the layer to follow (starting with the basic layer's tag); one that names no layer follows
    /// the basic layer. Read at the first frame only.
    std::string layer;
    /// Seconds a fade lasts, default 0.5.
    float smooth = 0.5f;

    /// What the source plays at: the own volume times the followed layer's real volume.
    float Volume() const { return volume * BaseVolume(); }
    /// Sets the own volume and applies it to the source; a running fade overwrites it at its next update.
    void SetVolume(float value);
    /// The followed layer's real volume (1 when the controller follows none).
    float BaseVolume() const;
    /// Stops the running fade where it stands and fades the own volume from where it is to newVolume over smooth
    /// seconds of scaled time.
    void ChangeVolumeSmooth(float newVolume);

    /// Finds the audio source on this object.
    void Awake() override;
    /// Finds the layer to follow, applies the volume and starts following.
    void Start() override;
    /// Stops following the layer and the fade.
    void OnDestroy() override;

    static void Describe(Engine::TypeBuilder<VolumeController>& t);

private:
    void SoundLayer_OnVolumeChanged(float newVolume);
    void Apply();
    /// The followed layer while its manager exists, else null.
    SoundLayer* Layer() const;

    float volume = 1;
    Engine::Ref<Engine::AudioSource> source;
    Engine::TweenHandle currentTween;
    SoundLayer* soundLayer = nullptr;
    /// The manager whose tree holds soundLayer: the layer is only reached while it exists.
    Engine::Ref<SoundManager> layerOwner;
};
