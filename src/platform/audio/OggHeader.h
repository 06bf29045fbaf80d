// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Engine {

/// What an Ogg Vorbis file declares before its samples: its first page's identification header (channels and
/// sample rate) and its last page's position (samples in all). Enough to bound what decoding it would cost.
struct OggHeader {
    std::uint32_t sampleRate = 0;
    std::uint8_t channels = 0;
    /// Samples per channel up to the end of the last page.
    std::uint64_t samples = 0;

    /// Seconds of sound.
    double length() const { return sampleRate ? double(samples) / sampleRate : 0; }

    /// The header of an Ogg Vorbis file's bytes, or nothing with error set ("not an Ogg Vorbis stream").
    static std::optional<OggHeader> Read(std::string_view bytes, std::string& error);
};

} // namespace Engine
