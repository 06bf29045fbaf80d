// SPDX-License-Identifier: MIT
#include "sound/PlayRandomSound.h"

#include "core/registry/TypeBuilder.h"
#include "platform/audio/AudioSystem.h"

#include <random>

namespace {

/// One generator for every player, so that players never pick in step. Where the picks are heard it starts from
/// the device's entropy; silent runs start from a fixed seed and so pick the same clips every time.
std::minstd_rand& Picker() {
    static std::minstd_rand picker = [] {
        const Engine::AudioSystem* audio = Engine::Service<Engine::AudioSystem>();
        return std::minstd_rand(audio && audio->heard() ? std::random_device{}() : 12345u);
    }();
    return picker;
}

} // namespace

void PlayRandomSound::Start() {
    if (playOnStart) Play();
}

void PlayRandomSound::Play() {
    Engine::AudioSource* source = audioSource.Get();
    if (!source || clips.empty()) return;
    if (DontPlayIfIsPlaying && source->isPlaying()) return;
    std::uniform_int_distribution<size_t> pick(0, clips.size() - 1);
    source->SetClip(clips[pick(Picker())]);
    if (fixedTime > 0) source->PlayScheduled(fixedTime);
    else source->Play();
}

void PlayRandomSound::Describe(Engine::TypeBuilder<PlayRandomSound>& t) {
    t.Field("audioSource", &PlayRandomSound::audioSource).Doc("The source that plays the picked clip");
    t.Field("clips", &PlayRandomSound::clips).Doc("The candidates; with none, Play does nothing");
    t.Field("DontPlayIfIsPlaying", &PlayRandomSound::DontPlayIfIsPlaying).Doc("Skip Play while the source is playing, default true");
    t.Field("fixedTime", &PlayRandomSound::fixedTime).Doc("Seconds of the audio clock at which the clip starts when above 0; otherwise (default -1) it starts at once");
    t.Field("playOnStart", &PlayRandomSound::playOnStart).Doc("Call Play at the first frame, default false");
    t.Operation<&PlayRandomSound::Play>("Play").Doc("Makes a randomly picked clip the source's clip and starts it, now or at fixedTime");
}
