// SPDX-License-Identifier: MIT
#include "platform/audio/AudioSource.h"

#include "core/Time.h"
#include "core/registry/TypeBuilder.h"
#include "platform/audio/AudioClip.h"

#include <algorithm>

namespace Engine {

void AudioSource::SetVolume(float v) { volume_ = std::clamp(v, 0.0f, 1.0f); }
void AudioSource::SetMute(bool m) { mute_ = m; }
void AudioSource::Play() {
    playing_ = clip_ != nullptr;
    scheduledTime_ = -1;
}
void AudioSource::PlayScheduled(double time) {
    playing_ = clip_ != nullptr;
    scheduledTime_ = time;
}
void AudioSource::Stop() {
    playing_ = false;
    scheduledTime_ = -1;
}
bool AudioSource::isPlaying() const { return playing_; }
void AudioSource::Awake() {
    if (playOnAwake_) Play();
}
void AudioSource::OnDisable() { Stop(); }

void AudioSource::Describe(TypeBuilder<AudioSource>& t) {
    t.Field("clip", &AudioSource::clip_);
    t.Field("volume", &AudioSource::volume_);
    t.Field("loop", &AudioSource::loop_);
    t.Field("mute", &AudioSource::mute_);
    t.Field("playOnAwake", &AudioSource::playOnAwake_);
    t.Property("Volume", &AudioSource::volume, &AudioSource::SetVolume);
    t.Property("Mute", &AudioSource::mute, &AudioSource::SetMute);
    t.Operation("Play", &AudioSource::Play);
    t.Operation("Stop", &AudioSource::Stop);
}

double AudioSettings::dspTime() { return Time::realtimeSinceStartup(); }

} // namespace Engine
