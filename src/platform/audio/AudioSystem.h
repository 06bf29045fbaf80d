// SPDX-License-Identifier: MIT
#pragma once

#include "core/object/Ref.h"
#include "core/frame/Runtime.h"
#include "platform/audio/Mixer.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Engine {

class AudioClip;
class AudioSource;
class MixMeter;

/// The voices of the audio sources and the audio clock. Given the sound device's mix (Mixer::OpenDevice), which it
/// then owns, voices sound on it and the clock counts what it played; otherwise the run is silent and its clock
/// advances with the frame clock, so headless runs are reproducible. Either way a voice lasts its clip's length (or
/// until stopped, when it loops), and a scheduled one starts at the first frame whose clock has reached its time.
/// Each start and stop is a trace line ("audio play Bird tap volume 0.50", kind "audio").
class AudioSystem : public RuntimeService {
public:
    /// Heard when given the sound device's mix: voices go to the device, which closes with this system; else silent.
    explicit AudioSystem(std::unique_ptr<Mixer> device = nullptr);
    ~AudioSystem() override;

    /// Seconds of audio played since this system started.
    double dspTime() const;
    bool heard() const { return device_ != nullptr; }

    void Play(AudioSource& source);
    void PlayScheduled(AudioSource& source, double time);
    void Stop(AudioSource& source);
    bool IsPlaying(const AudioSource& source) const;
    /// The source's volume or mute changed.
    void Refresh(const AudioSource& source);
    /// Voices sounding or waiting.
    size_t voiceCount() const { return voices_.size(); }

    /// From now on a silent system mixes its voices through a meter (decoding their clips), to tell how loud the
    /// game gets; a heard one asks the device's limiter.
    void StartMeter();
    /// The limiter of the meter or of the sound device, or null when neither runs.
    const MixLimiter* limiter() const;

    /// Advances the silent clock, starts due scheduled voices and ends finished ones.
    void OnInput() override;
    void OnShutdown() override;

private:
    struct Voice {
        Ref<AudioSource> source;
        std::shared_ptr<AudioClip> clip;
        double start = 0;
        bool started = false;
        bool loop = false;
        int channel = -1;
    };

    void Start(Voice& v);
    void Halt(Voice& v);
    Voice* Find(const AudioSource& source);
    const Voice* Find(const AudioSource& source) const;

    void RenderMeter(double until);

    std::unique_ptr<Mixer> device_;
    std::unique_ptr<MixMeter> meter_;
    double silentClock_ = 0;
    double deviceStart_ = 0;
    std::vector<Voice> voices_;
};

} // namespace Engine
