// SPDX-License-Identifier: MIT
#pragma once

#include "core/scene/ContentProblem.h"

#include <string>
#include <string_view>
#include <vector>

struct Mix_Chunk;

namespace Engine {

class MixLimiter;

/// SDL_mixer, opened once for the process in one fixed sample format, so that clips decoded before a sound device
/// opens play on it unchanged. Clips are decoded through it whether or not anything is heard: without a device
/// (headless, `perch check`) it runs on SDL's dummy audio driver, which only decodes.
class Mixer {
public:
    static constexpr int kFrequency = 44100;
    static constexpr int kChannels = 2;
    /// Voices that can sound at once; a play beyond them is dropped quietly.
    static constexpr int kVoices = 32;

    /// Opens the sound device SDL picks (SDL_AUDIODRIVER chooses one) for playing; answers false, with a problem
    /// naming no file, when there is none, and the mixer stays a decoder only.
    static bool OpenDevice(std::vector<ContentProblem>& problems);
    /// Opens the decoder if nothing is open yet; answers false, with a problem naming no file, when SDL cannot start
    /// at all.
    static bool EnsureOpen(std::vector<ContentProblem>& problems);
    /// Whether the open mixer plays on a device someone can hear.
    static bool playing();
    /// Sets the volume (0 to 1) of a playing channel, mixed at the limiter's headroom.
    static void SetChannelVolume(int channel, float volume);
    /// The sound device's limiter while one is open, else null. Read its figures only when the device is idle.
    static const MixLimiter* limiter();
    /// Closes the mixer; clips decoded so far stay valid.
    static void Close();

    /// Seconds of sound the device has played since it opened; 0 without a device.
    static double playedSeconds();

    /// Decodes the bytes of a WAV or OGG file; null, with a problem naming file, when it cannot, or when its header
    /// asks for more than the sound limits allow (CheckHeader).
    static Mix_Chunk* Decode(const std::string& bytes, const std::string& file, std::vector<ContentProblem>& problems);
    /// Whether a sound file's header stays inside the sound limits (a sample rate in the range the limits name, no
    /// longer than their seconds once decoded), read before any decoding; false with a problem naming file
    /// otherwise, or when the bytes are neither a plain WAV file nor an Ogg Vorbis stream.
    static bool CheckHeader(std::string_view bytes, const std::string& file, std::vector<ContentProblem>& problems);
    /// Seconds of sound in a decoded chunk.
    static double Length(const Mix_Chunk& chunk);
};

} // namespace Engine
