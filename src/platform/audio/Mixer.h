// SPDX-License-Identifier: MIT
#pragma once

#include "core/scene/ContentProblem.h"
#include "platform/audio/MixLimiter.h"

#include <atomic>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

struct Mix_Chunk;

namespace Engine {

/// SDL_mixer, opened once for the process in one fixed sample format, so that clips decoded before a sound device
/// opens play on it unchanged. Clips are decoded through it whether or not anything is heard: without a device
/// (headless, `perch check`) it runs on SDL's dummy audio driver, which only decodes. What SDL has open is the only
/// process-wide state; a run that is heard owns a Mixer object, the device's mix (its limiter, the count of what
/// it played), through its audio service.
class Mixer {
public:
    static constexpr int kFrequency = 44100;
    static constexpr int kChannels = 2;
    /// Voices that can sound at once; a play beyond them is dropped quietly.
    static constexpr int kVoices = 32;

    /// Opens the sound device SDL picks (SDL_AUDIODRIVER chooses one) for playing, and answers its mix, which
    /// closes it when it goes; null, with a problem naming no file, when there is none (or another run holds it),
    /// and the mixer stays a decoder only.
    static std::unique_ptr<Mixer> OpenDevice(std::vector<ContentProblem>& problems);
    /// Opens the decoder if nothing is open yet; answers false, with a problem naming no file, when SDL cannot start
    /// at all.
    static bool EnsureOpen(std::vector<ContentProblem>& problems);
    /// Closes the decoder; clips decoded so far stay valid. A device closes with its Mixer.
    static void Close();

    ~Mixer();
    Mixer(const Mixer&) = delete;
    Mixer& operator=(const Mixer&) = delete;

    /// Sets the volume (0 to 1) of a playing channel, mixed at the limiter's headroom.
    void SetChannelVolume(int channel, float volume) const;
    /// The device's limiter. Read its figures only when the device is idle.
    const MixLimiter& limiter() const { return limiter_; }
    /// Seconds of sound the device has played since it opened.
    double playedSeconds() const;

    /// Decodes the bytes of a WAV or OGG file; null, with a problem naming file, when it cannot, or when its header
    /// asks for more than the sound limits allow (CheckHeader).
    static Mix_Chunk* Decode(const std::string& bytes, const std::string& file, std::vector<ContentProblem>& problems);
    /// Whether a sound file's header stays inside the sound limits (a sample rate in the range the limits name, no
    /// longer than their seconds once decoded), read before any decoding; false with a problem naming file
    /// otherwise, or when the bytes are neither a plain WAV file nor an Ogg Vorbis stream.
    static bool CheckHeader(std::string_view bytes, const std::string& file, std::vector<ContentProblem>& problems);
    /// Seconds of sound in a decoded chunk.
    static double Length(const Mix_Chunk& chunk);

private:
    Mixer();
    // On the audio thread, after the voices are mixed: the limiter brings them to their volume, and the bytes count.
    static void AfterMix(void* mixer, std::uint8_t* stream, int length);

    // Touched only by the audio thread while the device is open.
    MixLimiter limiter_{kFrequency, kChannels};
    // Bytes the device has consumed, counted on the audio thread.
    std::atomic<std::uint64_t> playedBytes_{0};
};

} // namespace Engine
