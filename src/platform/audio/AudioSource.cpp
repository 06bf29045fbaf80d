// SPDX-License-Identifier: MIT
#include "platform/audio/AudioSource.h"

#include "core/registry/TypeBuilder.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSystem.h"

#include <algorithm>

namespace Engine {

namespace {
// Passes one source's playback calls to the AudioSystem, which holds the voices. Play and
// PlayScheduled go through System, which creates the audio system if the runtime has none;
// stopping, muting and volume changes only use an existing one. Without a current runtime these
// calls start nothing.
AudioSystem* System() {
    Runtime* r = Runtime::Current();
    return r ? &AudioSystem::Ensure(*r) : nullptr;
}
} // namespace

void AudioSource::SetVolume(float v) {
    volume_ = std::clamp(v, 0.0f, 1.0f);
    if (AudioSystem* a = AudioSystem::Current()) a->Refresh(*this);
}

void AudioSource::SetMute(bool m) {
    // volume_ is left alone, so unmuting brings back the earlier level.
    mute_ = m;
    if (AudioSystem* a = AudioSystem::Current()) a->Refresh(*this);
}

void AudioSource::Play() {
    if (AudioSystem* a = System()) a->Play(*this);
}

void AudioSource::PlayScheduled(double time) {
    if (AudioSystem* a = System()) a->PlayScheduled(*this, time);
}

void AudioSource::Stop() {
    if (AudioSystem* a = AudioSystem::Current()) a->Stop(*this);
}

bool AudioSource::isPlaying() const {
    const AudioSystem* a = AudioSystem::Current();
    return a && a->IsPlaying(*this);
}

void AudioSource::OnEnable() {
    if (playOnAwake_) Play();
}

// This drops a scheduled start as well as a sounding voice.
void AudioSource::OnDisable() { Stop(); }

void AudioSource::Describe(TypeBuilder<AudioSource>& t) {
    t.Field("clip", &AudioSource::clip_);
    t.Field("volume", &AudioSource::volume_);
    t.Field("loop", &AudioSource::loop_);
    t.Field("mute", &AudioSource::mute_);
    t.Field("playOnAwake", &AudioSource::playOnAwake_);
    // The fields above write the members directly; these properties go through the setters, so a
    // sounding voice changes at once.
    t.Property<&AudioSource::volume, &AudioSource::SetVolume>("Volume");
    t.Property<&AudioSource::mute, &AudioSource::SetMute>("Mute");
    t.Property("IsPlaying", &AudioSource::isPlaying);
    t.Operation<&AudioSource::Play>("Play");
    t.Operation<&AudioSource::PlayScheduled>("PlayScheduled");
    t.Operation<&AudioSource::Stop>("Stop");
}

double AudioSettings::dspTime() {
    if (AudioSystem* a = AudioSystem::Current()) return a->dspTime();
    Runtime* r = Runtime::Current();
    // Asking for the time creates the audio system, so its clock runs from then on. Without a
    // runtime the answer is 0.
    return r ? AudioSystem::Ensure(*r).dspTime() : 0;
}

} // namespace Engine
