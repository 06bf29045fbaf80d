// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace Engine {

/// What a plain WAV file declares before its samples: enough to know its length without decoding it. Only files
/// the decoder reads as they are (integer or float PCM whose samples all lie inside the file) have one; anything
/// else is left for the decoder to judge.
struct WavHeader {
    std::uint32_t sampleRate = 0;
    std::uint16_t channels = 0;
    std::uint16_t bitsPerSample = 0;
    /// Bytes of samples.
    std::uint32_t dataBytes = 0;

    /// Seconds of sound.
    double length() const { return double(dataBytes / (channels * (bitsPerSample / 8u))) / sampleRate; }

    /// The header of a plain WAV file's bytes, or nothing.
    static std::optional<WavHeader> Read(std::string_view bytes);
};

} // namespace Engine
