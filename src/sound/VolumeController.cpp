// SPDX-License-Identifier: MIT
#include "sound/VolumeController.h"

#include "core/registry/TypeBuilder.h"
#include "core/tween/Tween.h"
#include "sound/SoundLayer.h"
#include "sound/SoundManager.h"

// Keeps an audio source at this component's own volume times the real volume of one sound layer.
// Awake finds the source, Start picks the layer and listens to it, and from then on own volume
// changes, fades and layer changes end in Apply, which sets the source's volume.
void VolumeController::Awake() { source = GetComponent<Engine::AudioSource>(); }

void VolumeController::Start() {
    SoundManager* manager = SoundManager::current();
    if (manager) {
        soundLayer = SoundManager::FindLayer(layer);
        if (!soundLayer) soundLayer = &manager->basicLayer;
        layerOwner = manager;
    }
    // The listener hears of later changes only, so the volume in force now is applied here.
    Apply();
    if (soundLayer) soundLayer->OnVolumeChanged.AddListener<&VolumeController::SoundLayer_OnVolumeChanged>(this);
}

void VolumeController::OnDestroy() {
    currentTween.Kill();
    if (SoundLayer* followed = Layer())
        followed->OnVolumeChanged.RemoveListener<&VolumeController::SoundLayer_OnVolumeChanged>(this);
}

// soundLayer points into the manager's own tree, so it is used only while layerOwner still finds
// that manager.
SoundLayer* VolumeController::Layer() const { return layerOwner.Get() ? soundLayer : nullptr; }

float VolumeController::BaseVolume() const {
    const SoundLayer* followed = Layer();
    return followed ? followed->RealVolume() : 1.0f;
}

void VolumeController::SetVolume(float value) {
    volume = value;
    Apply();
}

void VolumeController::ChangeVolumeSmooth(float newVolume) {
    // Two running fades would both write volume; the killed one leaves it where it stood, and the
    // new one starts from there.
    currentTween.Kill();
    currentTween = Engine::Tween::To([this] { return volume; }, [this](float v) { SetVolume(v); }, newVolume, smooth)
                       .SetLink(&gameObject());
}

// The passed value is not needed: a layer stores its new volumes before telling its listeners, so
// Apply reads the current product, for example 0.6 * 0.5 = 0.3.
void VolumeController::SoundLayer_OnVolumeChanged(float) { Apply(); }

void VolumeController::Apply() {
    if (Engine::AudioSource* s = source.Get()) s->SetVolume(Volume());
}

void VolumeController::Describe(Engine::TypeBuilder<VolumeController>& t) {
    t.Field("volume", &VolumeController::volume).Doc("0 to 1 (values outside are clamped), default 1");
    t.Field("layer", &VolumeController::layer).Doc("Lookup path of the layer to follow (starting with the basic layer's tag); one that names no layer follows the basic layer");
    t.Field("smooth", &VolumeController::smooth).Doc("Seconds a fade lasts, default 0.5");
    t.Property<&VolumeController::Volume, &VolumeController::SetVolume>("Volume").Doc("What the source plays at: the own volume times the followed layer's real volume");
    t.Property("BaseVolume", &VolumeController::BaseVolume).Doc("What the source plays at: the own volume times the followed layer's real volume");
    t.Operation<&VolumeController::ChangeVolumeSmooth>("ChangeVolumeSmooth").Doc("Stops the running fade where it stands and fades the own volume from where it is to newVolume over smooth seconds of scaled time");
}
