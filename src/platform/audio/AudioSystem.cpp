// SPDX-License-Identifier: MIT
#include "platform/audio/AudioSystem.h"

#include "core/time/Time.h"
#include "core/log/Trace.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/MixMeter.h"
#include "platform/audio/Mixer.h"

#include <SDL_mixer.h>
#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace Engine {

namespace {
// Keeps the list of voices that sound or wait, and the clock that times them. Play and
// PlayScheduled replace a source's voice, and OnInput then moves the list on each frame: it
// advances the silent clock, feeds the meter, starts due voices and drops finished ones. Voices
// end by this clock and their clip's length, so the same bookkeeping serves a sound device and a
// silent run.
float MixVolume(const AudioSource& s) { return s.mute() ? 0 : s.volume(); }
} // namespace

AudioSystem::AudioSystem(std::unique_ptr<Mixer> device)
    : device_(std::move(device)), deviceStart_(device_ ? device_->playedSeconds() : 0) {}

AudioSystem::~AudioSystem() {
    for (Voice& v : voices_) Halt(v);
}

double AudioSystem::dspTime() const { return device_ ? device_->playedSeconds() - deviceStart_ : silentClock_; }

AudioSystem::Voice* AudioSystem::Find(const AudioSource& source) {
    for (Voice& v : voices_)
        if (v.source.Get() == &source) return &v;
    return nullptr;
}

const AudioSystem::Voice* AudioSystem::Find(const AudioSource& source) const {
    return const_cast<AudioSystem*>(this)->Find(source);
}

void AudioSystem::Start(Voice& v) {
    AudioSource* s = v.source.Get();
    // Set even if no channel is found below, so the voice still lasts its clip's length.
    v.started = true;
    // Testing the device first keeps a silent run from decoding the clip here.
    if (device_ && v.clip->chunk()) {
        v.channel = Mix_PlayChannel(-1, v.clip->chunk(), v.loop ? -1 : 0);
        if (v.channel >= 0 && s) device_->SetChannelVolume(v.channel, MixVolume(*s));
    }
    if (Trace* trace = s ? Service<Trace>() : nullptr) trace->Write("audio", fmt::format("audio play {} {} volume {:.2f}", s->gameObject().Path(), v.clip->name(), s->mute() ? 0.0f : s->volume()));
}

void AudioSystem::Halt(Voice& v) {
    // The channel may already be another voice's if this one ended on the device first.
    if (v.channel >= 0 && Mix_GetChunk(v.channel) == v.clip->chunk() && Mix_Playing(v.channel)) Mix_HaltChannel(v.channel);
    v.channel = -1;
}

void AudioSystem::Play(AudioSource& source) {
    Stop(source);
    if (!source.clip()) return;
    // The voice shares the clip and copies the loop flag, so changing either on the source leaves
    // this voice as it is, and the samples outlive the playback.
    voices_.push_back({Ref<AudioSource>(&source), source.clip(), dspTime(), false, source.loop(), -1});
    Start(voices_.back());
}

void AudioSystem::PlayScheduled(AudioSource& source, double time) {
    if (time <= dspTime()) return Play(source);
    Stop(source);
    if (!source.clip()) return;
    voices_.push_back({Ref<AudioSource>(&source), source.clip(), time, false, source.loop(), -1});
}

void AudioSystem::Stop(AudioSource& source) {
    Voice* v = Find(source);
    if (!v) return;
    // Traced before the erase, which invalidates v. A voice still waiting for its time leaves no
    // stop line, as it had no play line.
    if (Trace* trace = v->started ? Service<Trace>() : nullptr) trace->Write("audio", fmt::format("audio stop {} {}", source.gameObject().Path(), v->clip->name()));
    Halt(*v);
    voices_.erase(voices_.begin() + (v - voices_.data()));
}

bool AudioSystem::IsPlaying(const AudioSource& source) const { return Find(source) != nullptr; }

void AudioSystem::Refresh(const AudioSource& source) {
    // A voice without a channel needs nothing here: Start and RenderMeter read the source's volume
    // themselves.
    if (const Voice* v = Find(source); v && v->channel >= 0 && device_)
        device_->SetChannelVolume(v->channel, MixVolume(source));
}

void AudioSystem::StartMeter() {
    if (!device_ && !meter_) meter_ = std::make_unique<MixMeter>();
}

const MixLimiter* AudioSystem::limiter() const {
    if (meter_) return &meter_->limiter();
    return device_ ? &device_->limiter() : nullptr;
}

void AudioSystem::RenderMeter(double until) {
    std::vector<MixMeter::Voice> heard;
    for (const Voice& v : voices_)
        if (const AudioSource* s = v.source.Get(); s && v.started) heard.push_back({v.clip->chunk(), v.start, v.loop, MixVolume(*s)});
    meter_->Render(heard, until);
}

void AudioSystem::OnInput() {
    if (Runtime* r = Runtime::Current()) silentClock_ += r->time().unscaledDeltaTime;
    const double now = dspTime();
    // What sounded up to now, before the voices that ended by now are let go.
    if (meter_) RenderMeter(now);
    // The index moves on only past a voice that stays, since erasing shifts the next one into its
    // place.
    for (size_t i = 0; i < voices_.size();) {
        Voice& v = voices_[i];
        if (!v.source.Get()) {
            Halt(v);
            voices_.erase(voices_.begin() + std::ptrdiff_t(i));
            continue;
        }
        if (!v.started && now >= v.start) Start(v);
        // A voice begun at 2.0 with a 0.5 second clip ends at the first frame whose clock reads
        // 2.5 or more.
        if (v.started && !v.loop && now >= v.start + v.clip->length()) {
            Halt(v);
            voices_.erase(voices_.begin() + std::ptrdiff_t(i));
            continue;
        }
        ++i;
    }
}

void AudioSystem::OnShutdown() {
    for (Voice& v : voices_) Halt(v);
    voices_.clear();
}

} // namespace Engine
