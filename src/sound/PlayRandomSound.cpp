// SPDX-License-Identifier: MIT
#include "sound/PlayRandomSound.h"

void PlayRandomSound::Start() {
    if (playOnStart) Play();
}

void PlayRandomSound::Play() {
    Engine::AudioSource* source = audioSource.Get();
    if (!source || clips.empty()) return;
    if (DontPlayIfIsPlaying && source->isPlaying()) return;
    std::uniform_int_distribution<size_t> pick(0, clips.size() - 1);
    source->SetClip(clips[pick(random_)]);
    if (fixedTime > 0) source->PlayScheduled(fixedTime);
    else source->Play();
}

void PlayRandomSound::Describe(Engine::TypeBuilder<PlayRandomSound>& t) {
    t.Field("audioSource", &PlayRandomSound::audioSource);
    t.Field("clips", &PlayRandomSound::clips);
    t.Field("DontPlayIfIsPlaying", &PlayRandomSound::DontPlayIfIsPlaying);
    t.Field("fixedTime", &PlayRandomSound::fixedTime);
    t.Field("playOnStart", &PlayRandomSound::playOnStart);
    t.Operation("Play", &PlayRandomSound::Play);
}
