// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace Engine {

/// What an Ogg Vorbis file declares: its sample rate and channels in the first page, its length in samples as the
/// last page's granule position. Enough to know a clip's length without decoding it, so a silent run never
/// decodes its music. Anything that does not look like a plain Vorbis stream, or claims a rate or length no game
/// sound has, is left for the decoder to judge.
struct OggHeader {
    std::uint32_t sampleRate = 0;
    std::uint8_t channels = 0;
    /// Samples per channel.
    std::uint64_t samples = 0;

    /// Seconds of sound.
    double length() const { return double(samples) / sampleRate; }

    /// The header of an Ogg Vorbis file's bytes, or nothing.
    static std::optional<OggHeader> Read(std::string_view bytes);
};

} // namespace Engine
