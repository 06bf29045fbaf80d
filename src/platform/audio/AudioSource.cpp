// SPDX-License-Identifier: MIT
#include "platform/audio/AudioSource.h"

#include "core/registry/TypeBuilder.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSystem.h"

#include <algorithm>

namespace Engine {

// Holds the settings of one sound source and passes its actions to the AudioSystem service, which
// keeps the voice and the clock. Play, PlayScheduled and Stop hand over the source itself, and
// volume and mute changes call Refresh so that a sounding voice follows them. Without that service
// the settings are still stored, the actions do nothing, and the queries answer false or 0.
// Enabling and disabling the component drive the same Play and Stop.
void AudioSource::SetVolume(float v) {
    volume_ = std::clamp(v, 0.0f, 1.0f);
    // The value is stored first because Refresh reads it back from the source.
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

// Stopping drops the voice, so a source enabled again with playOnAwake starts its clip from the
// beginning instead of resuming.
void AudioSource::OnDisable() { Stop(); }

void AudioSource::Describe(TypeBuilder<AudioSource>& t) {
    t.Field("clip", &AudioSource::clip_).Doc("The sound played");
    t.Field("volume", &AudioSource::volume_).Doc("0 to 1 (values outside are clamped), default 1");
    t.Field("loop", &AudioSource::loop_).Doc("Start again at the end");
    t.Field("mute", &AudioSource::mute_).Doc("Silences the source without stopping it");
    t.Field("playOnAwake", &AudioSource::playOnAwake_).Doc("Play as soon as the object is created");
    t.Property<&AudioSource::volume, &AudioSource::SetVolume>("Volume").Doc("0 to 1 (values outside are clamped), default 1");
    t.Property<&AudioSource::mute, &AudioSource::SetMute>("Mute").Doc("Silences the source without stopping it");
    t.Property("IsPlaying", &AudioSource::isPlaying).Doc("Playing or scheduled to play");
    t.Operation<&AudioSource::Play>("Play").Doc("Starts the clip from its beginning (restarting it if playing)");
    t.Operation<&AudioSource::PlayScheduled>("PlayScheduled").Doc("Starts the clip when the audio clock (AudioSettings::dspTime) reaches time; at once if it already has");
    t.Operation<&AudioSource::Stop>("Stop").Doc("Stops the sound");
}

double AudioSettings::dspTime() {
    const AudioSystem* a = Service<AudioSystem>();
    // The clock reads 0 when no audio system runs.
    return a ? a->dspTime() : 0;
}

} // namespace Engine
