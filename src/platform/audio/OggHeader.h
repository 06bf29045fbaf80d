// SPDX-License-Identifier: MIT
#pragma once

#include "core/scene/ContentProblem.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

/// What an Ogg Vorbis file declares: its sample rate and channels in the first page, its length in samples as the
/// last page's granule position. Enough to know a clip's length without decoding it, so a silent run never
/// decodes its music, and to bound what decoding it would cost before any decoding.
struct OggHeader {
    std::uint32_t sampleRate = 0;
    std::uint8_t channels = 0;
    /// Samples per channel up to the end of the last page.
    std::uint64_t samples = 0;

    /// Seconds of sound.
    double length() const { return sampleRate ? double(samples) / sampleRate : 0; }

    /// The header of a plain Vorbis stream inside the sound limits (a rate and a length a game sound has), or
    /// nothing.
    static std::optional<OggHeader> Read(std::string_view bytes);
    /// What the header declares, judged by no limit; nothing, with a problem naming file, when the bytes are not an
    /// Ogg Vorbis stream.
    static std::optional<OggHeader> Parse(std::string_view bytes, const std::string& file,
                                          std::vector<ContentProblem>& problems);
};

} // namespace Engine
