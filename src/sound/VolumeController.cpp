// SPDX-License-Identifier: MIT
#include "sound/VolumeController.h"

#include "core/registry/TypeBuilder.h"
#include "core/tween/Tween.h"
#include "sound/SoundLayer.h"
#include "sound/SoundManager.h"

// Holds an audio source at the controller's own volume times the real volume of a sound layer.
// Awake has to find the source before Start picks the layer, pushes the first product and
// subscribes to the layer's changes. From then on own-volume changes, fade steps and layer events
// all end in Apply, which works out the product again and ignores the value the event carries.
void VolumeController::Awake() { source = GetComponent<Engine::AudioSource>(); }

void VolumeController::Start() {
    SoundManager* manager = SoundManager::current();
    if (manager) {
        soundLayer = SoundManager::FindLayer(layer);
        if (!soundLayer) soundLayer = &manager->basicLayer;
        // soundLayer is a raw pointer into this manager's tree. Later uses must go through
        // Layer(), which gives null once the manager is gone.
        layerOwner = manager;
    }
    Apply();
    if (soundLayer) soundLayer->OnVolumeChanged.AddListener<&VolumeController::SoundLayer_OnVolumeChanged>(this);
}

void VolumeController::OnDestroy() {
    currentTween.Kill();
    if (SoundLayer* followed = Layer())
        followed->OnVolumeChanged.RemoveListener<&VolumeController::SoundLayer_OnVolumeChanged>(this);
}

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
    currentTween.Kill();
    // Each step goes through SetVolume, so under a layer at 0.5 a fade from 1 to 0 takes the
    // source from 0.5 to 0.
    currentTween = Engine::Tween::To([this] { return volume; }, [this](float v) { SetVolume(v); }, newVolume, smooth)
                       .SetLink(&gameObject());
}

void VolumeController::SoundLayer_OnVolumeChanged(float) { Apply(); }

void VolumeController::Apply() {
    if (Engine::AudioSource* s = source.Get()) s->SetVolume(Volume());
}

void VolumeController::Describe(Engine::TypeBuilder<VolumeController>& t) {
    t.Field("volume", &VolumeController::volume);
    t.Field("layer", &VolumeController::layer);
    t.Field("smooth", &VolumeController::smooth);
    t.Property<&VolumeController::Volume, &VolumeController::SetVolume>("Volume");
    t.Property("BaseVolume", &VolumeController::BaseVolume);
    t.Operation<&VolumeController::ChangeVolumeSmooth>("ChangeVolumeSmooth");
}
