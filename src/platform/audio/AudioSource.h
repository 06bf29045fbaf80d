// SPDX-License-Identifier: MIT
#pragma once

#include "core/object/Component.h"

#include <memory>

namespace Engine {

class AudioClip;
template <class T>
class TypeBuilder;

/// Plays an audio clip at a volume; in a window through the sound device, headless on a silent mixer whose clock
/// follows the frame clock (perch run --trace shows each start and stop). Its voice is the AudioSystem's.
class AudioSource : public Component {
public:
    const std::shared_ptr<AudioClip>& clip() const { return clip_; }
    void SetClip(std::shared_ptr<AudioClip> c) { clip_ = std::move(c); }
    /// 0 to 1 (values outside are clamped), default 1.
    float volume() const { return volume_; }
    void SetVolume(float v);
    bool loop() const { return loop_; }
    void SetLoop(bool l) { loop_ = l; }
    bool mute() const { return mute_; }
    void SetMute(bool m);
    bool playOnAwake() const { return playOnAwake_; }
    void SetPlayOnAwake(bool p) { playOnAwake_ = p; }

    /// Starts the clip from its beginning (restarting it if playing).
    void Play();
    /// Starts the clip when the audio clock (AudioSettings::dspTime) reaches time; at once if it already has.
    void PlayScheduled(double time);
    void Stop();
    /// Playing or scheduled to play.
    bool isPlaying() const;

    /// With playOnAwake the clip starts whenever the source becomes live, so a source enabled later plays then.
    void OnEnable() override;
    void OnDisable() override;

    static void Describe(TypeBuilder<AudioSource>& t);

private:
    std::shared_ptr<AudioClip> clip_;
    float volume_ = 1;
    bool loop_ = false;
    bool mute_ = false;
    bool playOnAwake_ = false;
};

/// The audio clock.
class AudioSettings {
public:
    /// Seconds of audio played since the audio system started.
    static double dspTime();
};

} // namespace Engine
