// SPDX-License-Identifier: MIT
#include "platform/audio/MixLimiter.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace Engine {

namespace {
// Limits the mix frame by frame with one gain for all channels, which keeps their balance. The
// gain carries over between calls, so consecutive buffers must come in playing order.
constexpr float kFullScale = 32768.0f;
} // namespace

MixLimiter::MixLimiter(int frequency, int channels)
    : channels_(std::max(1, channels)), recovery_(1 - std::exp(-1.0f / (kReleaseSeconds * float(std::max(1, frequency))))) {}

void MixLimiter::Process(std::int16_t* samples, std::size_t count) {
    const std::size_t frames = count / std::size_t(channels_);
    for (std::size_t f = 0; f < frames; ++f) {
        std::int16_t* frame = samples + f * std::size_t(channels_);
        int loudest = 0;
        for (int c = 0; c < channels_; ++c) loudest = std::max(loudest, std::abs(int(frame[c])));
        const float level = float(loudest) / kFullScale / kHeadroom;
        unlimited_ = std::max(unlimited_, level);
        // The gain falls at once to what keeps this frame under the ceiling, and climbs back slowly.
        if (level * gain_ > kCeiling) {
            // A loudest sample of 16384 gives a level of 16384 / 32768 / 0.25 = 2, so the gain
            // becomes 0.4455 and the sample leaves as 29196, just at the ceiling.
            gain_ = kCeiling / level;
            ++limited_;
        }
        const float scale = gain_ / kHeadroom;
        for (int c = 0; c < channels_; ++c) {
            const float out = std::clamp(std::round(float(frame[c]) * scale), -kFullScale, kFullScale - 1);
            frame[c] = std::int16_t(out);
            peak_ = std::max(peak_, std::abs(out) / kFullScale);
        }
        // Closes a fixed share of the remaining distance to 1 each frame.
        gain_ += (1 - gain_) * recovery_;
    }
}

} // namespace Engine
