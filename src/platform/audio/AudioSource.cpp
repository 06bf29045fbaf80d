// SPDX-License-Identifier: MIT
#include "platform/audio/AudioSource.h"

#include "core/registry/TypeBuilder.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSystem.h"

#include <algorithm>

namespace Engine {

void AudioSource::SetVolume(float v) {
    volume_ = std::clamp(v, 0.0f, 1.0f);
    if (AudioSystem* a = Service<AudioSystem>()) a->Refresh(*this);
}

void AudioSource::SetMute(bool m) {
    mute_ = m;
    if (AudioSystem* a = Service<AudioSystem>()) a->Refresh(*this);
}

void AudioSource::Play() {
    if (AudioSystem* a = Service<AudioSystem>()) a->Play(*this);
}

void AudioSource::PlayScheduled(double time) {
    if (AudioSystem* a = Service<AudioSystem>()) a->PlayScheduled(*this, time);
}

void AudioSource::Stop() {
    if (AudioSystem* a = Service<AudioSystem>()) a->Stop(*this);
}

bool AudioSource::isPlaying() const {
    const AudioSystem* a = Service<AudioSystem>();
    return a && a->IsPlaying(*this);
}

void AudioSource::OnEnable() {
    if (playOnAwake_) Play();
}

void AudioSource::OnDisable() { Stop(); }

void AudioSource::Describe(TypeBuilder<AudioSource>& t) {
    t.Field("clip", &AudioSource::clip_);
    t.Field("volume", &AudioSource::volume_);
    t.Field("loop", &AudioSource::loop_);
    t.Field("mute", &AudioSource::mute_);
    t.Field("playOnAwake", &AudioSource::playOnAwake_);
    t.Property<&AudioSource::volume, &AudioSource::SetVolume>("Volume");
    t.Property<&AudioSource::mute, &AudioSource::SetMute>("Mute");
    t.Property("IsPlaying", &AudioSource::isPlaying);
    t.Operation<&AudioSource::Play>("Play");
    t.Operation<&AudioSource::PlayScheduled>("PlayScheduled");
    t.Operation<&AudioSource::Stop>("Stop");
}

double AudioSettings::dspTime() {
    const AudioSystem* a = Service<AudioSystem>();
    return a ? a->dspTime() : 0;
}

} // namespace Engine
