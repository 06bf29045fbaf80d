// SPDX-License-Identifier: MIT
#pragma once

#include "core/object/Ref.h"
#include "core/frame/Runtime.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Engine {

class AudioClip;
class AudioSource;
class MixLimiter;
class MixMeter;

/// The voices of the audio sources and the audio clock. With a sound device open (Mixer::OpenDevice) voices sound
/// on it and the clock counts what it played; otherwise the mixer is silent and its clock advances with the frame
/// clock, so headless runs are reproducible. Either way a voice lasts its clip's length (or until stopped, when it
/// loops), and a scheduled one starts at the first frame whose clock has reached its time.
/// Each start and stop is a trace line ("audio play Bird tap volume 0.50", kind "audio").
class AudioSystem : public RuntimeService {
public:
    /// Heard: voices go to the open sound device; else silent.
    explicit AudioSystem(bool heard);
    ~AudioSystem() override;

    /// Seconds of audio played since this system started.
    double dspTime() const;
    bool heard() const { return heard_; }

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

    bool heard_;
    std::unique_ptr<MixMeter> meter_;
    double silentClock_ = 0;
    double deviceStart_ = 0;
    std::vector<Voice> voices_;
};

} // namespace Engine
