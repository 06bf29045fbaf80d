// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <cstdint>

namespace Engine {

/// Keeps the game's mix below full scale. Voices are mixed at kHeadroom of their volume, so that up to four at
/// full scale add up without saturating; the limiter then raises the mix back to its volume under a gain that drops
/// at once wherever the result would pass kCeiling and recovers over kReleaseSeconds. A hit, a lose jingle and the
/// music at once come out loud and whole instead of clipped.
class MixLimiter {
public:
    /// The fraction of its volume at which each voice is mixed: -12 dB.
    static constexpr float kHeadroom = 0.25f;
    /// The loudest the output gets, as a fraction of full scale: -1 dB.
    static constexpr float kCeiling = 0.891f;
    /// Seconds for the gain to recover most of the way (1 - 1/e) after a peak.
    static constexpr float kReleaseSeconds = 0.15f;

    MixLimiter(int frequency, int channels);

    /// Limits interleaved 16-bit samples, mixed at kHeadroom, in place.
    void Process(std::int16_t* samples, std::size_t count);

    /// The loudest output sample so far, as a fraction of full scale.
    float peak() const { return peak_; }
    /// The loudest the mix would have been at its volume without the limiter, as a fraction of full scale.
    float unlimitedPeak() const { return unlimited_; }
    /// Frames (one sample per channel) whose gain was turned down.
    std::uint64_t limitedFrames() const { return limited_; }

private:
    int channels_;
    float recovery_;
    float gain_ = 1;
    float peak_ = 0;
    float unlimited_ = 0;
    std::uint64_t limited_ = 0;
};

} // namespace Engine
