// SPDX-License-Identifier: MIT
#include "sound/SoundLayer.h"

#include "core/prefs/Preferences.h"
#include "core/registry/TypeBuilder.h"

void SoundLayer::SetVolume(float value) {
    volume = value;
    Engine::Preferences::SetFloat(Key(), volume);
    OnVolumeChanged.Invoke(baseVolume * volume);
}

void SoundLayer::SetBaseVolume(float value) {
    baseVolume = value;
    OnVolumeChanged.Invoke(volume * value);
}

void SoundLayer::Init(SoundLayer& baseLayer) {
    path = baseLayer.path + "/" + tag;
    // Parent and child live and die together in one tree, so the child needs no handle of its own.
    baseLayer.OnVolumeChanged.AddListener(nullptr, [this](float v) { Layer_OnBaseVolumeChanged(v); });
    SetVolume(Engine::Preferences::GetFloat(Key()));
    baseVolume = baseLayer.baseVolume * baseLayer.volume;
    OnVolumeChanged.Invoke(baseVolume * volume);
}

void SoundLayer::InitSubLayers() {
    for (SoundLayer& sub : soundLayers) {
        sub.Init(*this);
        sub.InitSubLayers();
    }
}

SoundLayer::Match SoundLayer::MatchPath(std::string_view layer, std::string_view& rest) const {
    if (!layer.starts_with(tag)) return Match::None;
    if (layer.size() == tag.size()) return Match::This;
    // A tag that is only the start of a longer name (Music in Musical) is not on the path.
    if (layer[tag.size()] != '/') return Match::None;
    rest = layer.substr(tag.size() + 1);
    return Match::Below;
}

void SoundLayer::Find(const std::string& layer, SoundLayer*& result) {
    // The rest of a path is looked up again on this same layer, once per sub-layer. Every such lookup writes the
    // same answer, so one stands for them all, and a loop stands for the recursion: a long path stays linear.
    std::string_view left = layer;
    for (std::string_view rest;; left = rest) {
        const Match m = MatchPath(left, rest);
        if (m == Match::This) result = this;
        if (m != Match::Below || soundLayers.empty()) return;
    }
}

void SoundLayer::ChangeVolume(float value, const std::string& layer) {
    std::string_view rest;
    switch (MatchPath(layer, rest)) {
    case Match::This: SetVolume(value); break;
    case Match::Below: ChangeSoundLayers(value, std::string(rest)); break;
    case Match::None: break;
    }
}

void SoundLayer::ChangeSoundLayers(float value, const std::string& layer) {
    for (SoundLayer& sub : soundLayers) sub.ChangeVolume(value, layer);
}

void SoundLayer::Layer_OnBaseVolumeChanged(float newVolume) {
    baseVolume = newVolume;
    OnVolumeChanged.Invoke(volume * newVolume);
}

void SoundLayer::Describe(Engine::TypeBuilder<SoundLayer>& t) {
    t.Field("tag", &SoundLayer::tag).Doc("The layer's name: one step of a layer path");
    t.Field("volume", &SoundLayer::volume).Doc("0 to 1 (values outside are clamped), default 1");
    t.Field("soundLayers", &SoundLayer::soundLayers).Doc("The sub-layers, in order; the list must not change once the tree is set up");
}
